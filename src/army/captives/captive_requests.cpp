/*
 * Sends the captives' requests and routes each answer to whatever holds the captive. A list answer
 * goes as raw JSON to a handler of CaptiveHeroes, while a pardon or execution answer is parsed
 * here and passed to the prison or altar. An execution passes through the shop's voucher and a
 * confirmation first, so its request leaves only after YES. Managers are looked up again when an
 * answer arrives, since they may be gone by then.
 */
#include "army/captives/captive_requests.h"

#include "army/captives/altar.h"
#include "army/captives/captive_api.h"
#include "army/captives/captive_heroes.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace army {
namespace {

using CharachterData::CapturedHeroDataUnit;
using CharachterData::PardonHeroResponse;

// A list fetch: the answer goes to the captives' manager, then the start-up queue may go on.
void FetchList(std::string_view type, void (CaptiveHeroes::*onAnswer)(const std::string&)) {
    // Lowered before sending, so the queue cannot take the previous list's true for this one's.
    // The three lists share this flag and must be fetched one after another.
    CaptiveRequests::getsetDone = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetRequest(APIConst::GET_ALL_CAPTURED_HEROS_URL(type), pipeline.logInToken, APIConst::TOKEN_HEADER,
                        [onAnswer](const std::string& json) {
                            if (CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet()) (captives->*onAnswer)(json);
                            // Raised after the handler, so the list has been handed over before
                            // the queue moves on, and raised even without a manager, or the queue
                            // would keep waiting.
                            CaptiveRequests::getsetDone = true;
                        });
}

// Finds the building by the answer's `time_id`. A captive keeps its id when it moves from prison
// to altar, so a move during the request does not lose it.
void OnPardoned(const std::string& json) {
    PardonHeroResponse answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("captives: an unreadable pardon answer; skipped");
        return;
    }
    const CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet();
    if (captives == nullptr) return;
    // The countdown row stays until the server's "herotreturninformation" clears it.
    if (Prison* prison = captives->FindPrison(); prison != nullptr && prison->Find(answer.time_id) != nullptr) {
        prison->onPardon(answer);
    } else if (Altar* altar = captives->FindAltar(); altar != nullptr && altar->Find(answer.time_id) != nullptr) {
        altar->onPardon(answer);
    } else {
        engine::Log("captives: the pardoned {} is held nowhere", answer.time_id);
    }
}

// The id comes from the request, not from the answer. Unlike after a pardon, the countdown is
// deleted here at once.
void OnExecuted(const std::string& json, const std::string& captiveId) {
    PardonHeroResponse answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("captives: an unreadable execution answer; skipped");
        return;
    }
    CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet();
    if (captives == nullptr) return;
    if (Altar* altar = captives->FindAltar()) altar->onPardon(answer);
    if (core::TimeManager* time = core::TimeManager::instance.TryGet()) time->DeleteTimerWithID(captiveId);
    captives->OnAltarBoost();
}

void SendExecute(const CapturedHeroDataUnit& hero, const std::string& shopId, const char* type,
                 const engine::Handle<progression::ShopItemScript>& owned) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMaster(
        APIConst::EXECUTE_HERO_URL(), APIConst::TOKEN_HEADER, pipeline.logInToken,
        {{"timer_id", hero._id}, {"other_user_id", hero.other_user_id}, {"shop_id", shopId}, {"type", type}},
        [captiveId = hero._id, owned](const std::string& json) {
            // The voucher used is gone from the inventory, as after any use.
            progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
            // The handle yields null when the row has gone since the request, or when the voucher
            // was bought with "buynuse"; the inventory step is then skipped.
            if (progression::ShopItemScript* row = owned.TryGet(); row && shop) {
                shop->OnItemUsed(*row, 1);
            }
            OnExecuted(json, captiveId);
        });
}

}  // namespace

void CaptiveRequests::GetAllCapturedPrisonersInYourPrisonTimers() { FetchList("Prison", &CaptiveHeroes::OnPrisonList); }

void CaptiveRequests::GetAllHeroesToBeExecutedInAltarTimers() { FetchList("Altar", &CaptiveHeroes::OnAltarList); }

void CaptiveRequests::GetAllPardoningData() { FetchList("Pardoning", &CaptiveHeroes::OnPardonList); }

void CaptiveRequests::PardonHero(const CapturedHeroDataUnit& hero) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMaster(APIConst::PARDON_HERO_URL(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                               {{"timer_id", hero._id}, {"other_user_id", hero.other_user_id}}, &OnPardoned);
}

void CaptiveRequests::ExecuteHero(const CapturedHeroDataUnit& hero) {
    progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    // `useVoucher` can be unset, so it is tested together with the shop before the call.
    if (shop == nullptr || !shop->useVoucher) {
        engine::LogError("captives: no shop to pay the execution of {}", hero._id);
        return;
    }
    // The first callback receives a voucher the player owns, the second a shop offer. Both copy
    // the hero, because YES may come after the caller's reference has ended.
    shop->useVoucher(
        "Other", "Shop", "ExecuteHero",
        [hero](progression::ShopItemScript& owned) {
            const engine::Handle<progression::ShopItemScript> row(owned);
            ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups();
            if (popups == nullptr) return;
            popups->LoadConfirmPopUp(
                "Do you want to use: " + owned.itemDataUnit.name, "YES", "NO",
                [hero, row, shopId = owned.itemDataUnit.shop_id] { SendExecute(hero, shopId, "use", row); });
        },
        [hero](progression::ShopItemScript& offer) {
            ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups();
            if (popups == nullptr) return;
            // An offer is named by its pack's `_id`, an owned voucher by its `shop_id`; both are
            // sent as "shop_id".
            const progression::ShopPackDataUnit& pack = offer.shopPackDataUnit;
            popups->LoadConfirmPopUp(
                "Do you want to buy: " + pack.name + " (" + std::to_string(pack.price) + ")", "YES", "NO",
                [hero, shopId = offer.shopPackDataUnit._id] { SendExecute(hero, shopId, "buynuse", {}); });
        });
}

}  // namespace army
