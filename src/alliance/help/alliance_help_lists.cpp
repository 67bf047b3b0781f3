// The two lists of the own alliance that the reload queue and the start-up load (open help requests, claimable
// gifts), and what a claimed gift grants.
#include <algorithm>

#include "alliance/help/alliance_help.h"
#include "alliance/help/help_api.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "progression/gift/gift_system_manager.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/sound/sound_manager.h"

namespace alliance {
namespace {

AllianceManagerDeux* Hub() { return AllianceManagerDeux::instance.TryGet(); }

// The running work behind a request: the first record the request has, in the server's order.
const HelpRunningWork* RunningWork(const AllAllianceTimerHelpUnit& request) {
    // The order of this list decides which record wins when several are present. With
    // userbuildingsdata absent and both troopstrainsdata and userresearchesdata set,
    // troopstrainsdata is returned. The state is not looked at here; the caller tests it.
    for (const auto* work : {&request.userbuildingsdata, &request.troopstrainsdata, &request.troopshealdata,
                             &request.userresearchesdata}) {
        // The first star reaches the optional, the second its value. The pointer returned points
        // into the request, so it is valid only as long as that request is.
        if (work->has_value()) return &**work;
    }
    return nullptr;
}

}  // namespace

void AllianceHelp::GetAllianceTimerHelp(std::function<void()> onLoaded) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    const engine::Handle<AllianceHelp> self(*this);
    // The list is taken in before onLoaded runs, so the callback can rely on the new bars. It also
    // runs when the answer could not be read, which lets a waiting queue go on.
    hub->responseData = [self, onLoaded = std::move(onLoaded)](const std::string& answer) {
        if (AllianceHelp* help = self.TryGet()) help->OnAllianceTimerHelp(answer);
        if (onLoaded) onLoaded();
    };
    hub->GetData(engine::WithQuery(APIConst::GET_ALLIANCE_HELP_REQUESTS(),
                                   {{"alliance_id", hub->ownAllianceUIData.alliance_id}}));
}

void AllianceHelp::OnAllianceTimerHelp(const std::string& answer) {
    // Read into a local record first, so that a failed read leaves the stored list and the bars of
    // the last load untouched.
    AllAllianceTimerHelp read;
    if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
        engine::LogWarning("alliance: the help requests can't be read ({}); the bars stay", result.error);
        return;
    }
    allalliancetimerHelp = std::move(read);
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return;
    // The bars of the last load go first, so that a request no longer listed leaves no bar behind.
    for (const std::string& id : timerIDList) {
        // A bar may have run out or been helped since the last load, so its id is checked before
        // it is deleted.
        if (timers->ContainsTimerID(id)) timers->DeleteTimerWithID(id);
    }
    timerIDList.clear();
    const std::string& me = core::DashboardManager::instance().logIn_id;
    for (const AllAllianceTimerHelpUnit& request : allalliancetimerHelp.data) {
        // The player's own request is no bar to help, and its id is the player's own timer: deleting it at the
        // next load would end that timer.
        if (request.user_id == me) continue;
        const HelpRunningWork* work = RunningWork(request);
        // A request without a work record, or with a state other than 1, gets no bar.
        if (work != nullptr && work->state == 1) {
            timers->AddTimerMaster(GetTimerHelpTimerDataUnit(
                work->total_time, work->execution_time, request.userdetails.username, request.timer_id, request._id));
        }
        // The id is kept even when no new timer was made, for instance because a push had already
        // made one. The next load then removes that bar too if the request is no longer listed.
        timerIDList.push_back(request.timer_id);
    }
    RefreshAllianceHelp();
}

void AllianceHelp::GetAllAlliancesGiftTimer(std::function<void()> onLoaded) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    const engine::Handle<AllianceHelp> self(*this);
    // Same order as for the help list: first the bars, then the callback, whether or not the
    // answer could be read.
    hub->responseData = [self, onLoaded = std::move(onLoaded)](const std::string& answer) {
        if (AllianceHelp* help = self.TryGet()) help->OnAllianceGifts(answer);
        if (onLoaded) onLoaded();
    };
    hub->GetData(
        engine::WithQuery(APIConst::GET_ALLIANCE_GIFTS(), {{"alliance_id", hub->ownAllianceUIData.alliance_id}}));
}

void AllianceHelp::OnAllianceGifts(const std::string& answer) {
    AllianceGiftSystemData read;
    if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
        engine::LogWarning("alliance: the gifts can't be read ({}); the bars stay", result.error);
        return;
    }
    allAllianceGiftSystemData = std::move(read);
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return;
    // Earlier gift bars are not removed first. A gift whose id already runs keeps its bar, because
    // GetAllianceGiftTimerDataUnit makes no second timer for it.
    for (const AllianceGiftSystemDataUnit& gift : allAllianceGiftSystemData.data) {
        timers->AddTimerMaster(GetAllianceGiftTimerDataUnit(gift.total_time, gift.execution_time, gift._id,
                                                            allAllianceGiftSystemData.message));
    }
}

// Grants the entries, shows the rewards and then removes the bar. An unreadable answer returns
// before any of this, so the bar remains.
void AllianceHelp::OnGiftClaimed(const std::string& gift_id, const std::string& answer) {
    CollectAllianceGiftResponse read;
    if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
        engine::LogWarning("alliance: the claimed gift can't be read ({}); nothing is granted", result.error);
        return;
    }
    collectAllianceGiftResponse = std::move(read);
    engine::Log("alliance: the gift grants {} entries", collectAllianceGiftResponse.data.size());
    auto* shop = progression::ShopManagerDeux::instance.TryGet();
    auto* gifts = progression::GiftSystemManager::instance.TryGet();
    // The gift manager gets the raw answer text, not the parsed record.
    if (gifts != nullptr) gifts->collectAllianceGiftResponse = answer;
    for (const CollectAllianceGiftUnitResponse& entry : collectAllianceGiftResponse.data) {
        progression::ShopItemScript* row = nullptr;
        if (shop != nullptr) {
            if (const auto offer = shop->packDataDic.find(entry.shop_id); offer != shop->packDataDic.end())
                row = offer->second.TryGet();
        }
        // Covers a missing shop as well as an unknown id, so past this point shop is not null.
        // Only this entry is skipped; the others are still granted.
        if (row == nullptr) {
            engine::LogError("collectAllianceGiftResponse -- false shopId: {}", entry.shop_id);
            continue;
        }
        // The shop grants one unit per call, while the reward screen gets one row per entry: a
        // quantity of 3 makes three calls and a single row marked "3".
        for (std::int32_t unit = 0; unit < entry.quantity; ++unit) shop->OnPurchasedElement(*row);
        if (gifts != nullptr) gifts->AddRewardRow(*row, std::to_string(entry.quantity));
    }
    if (gifts != nullptr) {
        // Over the screen the claim came from, which was built after the popup.
        if (engine::Object* popup = gifts->viewGiftRewardsScreen.TryGet()) popup->SetAsLastSibling();
        // Shown only after the loop, when the reward rows have been added.
        gifts->ShowRewards();
    }
    // The bar may have run out while the claim was under way.
    if (auto* timers = core::TimeManager::instance.TryGet(); timers != nullptr && timers->ContainsTimerID(gift_id))
        timers->DeleteTimerWithID(gift_id);
    if (auto* sound = core::MakeSingleton::Sound()) sound->PlaySound(art::AllGameAudioNames::ClaimGiftRewardSound);
}

}  // namespace alliance
