/*
 * Sends the hospital's requests through the shared DashboardManager and hands each JSON answer,
 * unparsed, to the HospitalManagerDeux that is live when it arrives. The callbacks capture the
 * plot id and heal type by value, not the argument objects, so a caller may drop those once the
 * call returns.
 */
#include "army/hospital/hospital_requests.h"

#include "army/hospital/hospital_api.h"
#include "army/hospital/hospital_manager_deux.h"
#include "city/buildings/building_table.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"

namespace army {
namespace {

// Looked up afresh in each answer callback rather than captured, since the hospital may go away
// between a request and its answer; the answer is then dropped.
HospitalManagerDeux* Hospital() { return HospitalManagerDeux::instance.TryGet(); }

}  // namespace

// The building's main_id is part of the URL, so a plot with no placed building is logged and no
// request goes out.
void HospitalRequests::GetInjuredTroopsInHospital(const city::PlotData& buildingData) {
    if (!buildingData.placedBuildingInfo) {
        engine::LogError("HospitalRequests: no hospital stands on {}", buildingData.PlotId());
        return;
    }
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetRequest(APIConst::GET_HOSPITALIZED_TROOPS_URL(buildingData.placedBuildingInfo->main_id),
                        pipeline.logInToken, APIConst::TOKEN_HEADER,
                        [plot = buildingData.PlotId()](const std::string& json) {
                            if (HospitalManagerDeux* hospital = Hospital()) {
                                hospital->OnGetResponseForHospitalisedData(json, plot);
                            }
                        });
}

void HospitalRequests::HealTroopsAPIHit(const HealRootObject& healRootObject) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    // The header name comes before the token here, the reverse of the order in the GetRequest
    // calls.
    pipeline.SendRequestRawOld(APIConst::SCHEDULE_FOR_HEAL_URL(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                               engine::WriteJson(healRootObject),
                               [plot = healRootObject.plot_id, type = healRootObject.type](const std::string& json) {
                                   if (HospitalManagerDeux* hospital = Hospital()) {
                                       hospital->OnHealingStarted(json, plot, type);
                                   }
                               });
}

void HospitalRequests::GetOnGoingTroopHealingData() {
    // Lowered before the request goes out, so that true left by an earlier fetch cannot pass for
    // this one's answer.
    troopActiveHealingDataGetSetDone = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetRequest(APIConst::GET_ACTIVE_HEALING_DATA_URL(), pipeline.logInToken, APIConst::TOKEN_HEADER,
                        [](const std::string& json) {
                            if (HospitalManagerDeux* hospital = Hospital()) hospital->OnGoinHealings(json);
                            // Raised only after OnGoinHealings has returned, and also when no
                            // hospital is live, so a poller does not wait on a missing hospital.
                            troopActiveHealingDataGetSetDone = true;
                        });
}

}  // namespace army
