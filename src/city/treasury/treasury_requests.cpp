/*
 * Sends the treasury's fetch and deposit through the dashboard pipeline and passes the raw JSON
 * answers to the treasury, which does the parsing.
 */
#include "city/treasury/treasury_requests.h"

#include "city/resources/resource_manager.h"
#include "city/treasury/treasury_api.h"
#include "city/treasury/treasury_manager_deux.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"

namespace city {

void TreasuryRequests::GetTreasuryDataFromMainServer() {
    // Cleared before the request goes out, so that a poller can't take the result of an earlier
    // fetch for this one.
    goldActiveTreasuryDataGetSetDone = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetRequest(APIConst::GET_TREASURY_DATA_URL(), pipeline.logInToken, APIConst::TOKEN_HEADER,
                        [](const std::string& json) {
                            if (TreasuryManagerDeux* treasury = TreasuryManagerDeux::instance.TryGet()) {
                                treasury->OnGetOnGoingTreasuryInvesting(json);
                            }
                            // Set after the treasury has handled the answer, so a poller that sees
                            // it finds the deposit already shown. It is set even without a
                            // treasury, or the start-up sequence would go on waiting.
                            goldActiveTreasuryDataGetSetDone = true;
                        });
}

void TreasuryRequests::SetGoldToInvestAPIHit(const std::string& building_id, const std::string& plot_id,
                                             const std::string& amount, std::int64_t time) {
    if (const ResourceManager* resources = ResourceManager::instance.TryGet()) {
        engine::Log("Gold Prior to Invest: {}", resources->goldValue);
    }
    TreasuryManagerDeux* treasury = TreasuryManagerDeux::instance.TryGet();
    if (treasury == nullptr) return;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMaster(
        APIConst::SCHEDULE_FOR_TREASURY_URL(), APIConst::TOKEN_HEADER, pipeline.logInToken,
        {{"plot_id", plot_id}, {"building_id", building_id}, {"total_time", std::to_string(time)}, {"amount", amount}},
        [owner = engine::Handle<TreasuryManagerDeux>(*treasury), plot_id](const std::string& json) {
            // The plot id is captured by value, since the caller's string may be gone when the
            // answer arrives; the handle drops the answer if the treasury is gone.
            if (TreasuryManagerDeux* live = owner.TryGet()) live->OnGoldInvested(json, plot_id);
        });
}

}  // namespace city
