/*
 * Raises a shield from a shop item and turns the server's answer into a countdown.
 * ActivatePeaceShield leaves RaiseShield with the shop as the action for the chosen item;
 * RaiseShield posts the item and handles the answer. The start-up fetch takes a shorter path, and
 * both paths meet in onCreatePeaceShield, which builds the timer and records the own shield as up.
 */
#include "world/peace_shield/peace_shield_requests.h"

#include <any>
#include <memory>

#include "core/frame/game_manager.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/sound/sound_manager.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/peace_shield/peace_shield_api.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace world {
namespace {

// The shop's choice: sends the shield with the chosen item and, once the server raised it, takes the item off.
void RaiseShield(const core::SpeedUpData& chosen) {
    // The pointer form of any_cast gives null instead of throwing when packData holds another
    // type, so a wrong payload ends in the logged return below.
    const auto* picked = std::any_cast<engine::Handle<progression::ShopItemScript>>(&chosen.packData);
    progression::ShopItemScript* row = picked != nullptr ? picked->TryGet() : nullptr;
    core::GameManager* game = core::GameManager::instance.TryGet();
    if (row == nullptr || game == nullptr) {
        engine::LogError("peace shield: the chosen item or the game is gone; no shield is raised");
        return;
    }
    // The callback keeps a handle and not the row's pointer, because the row may be gone by the
    // time the answer comes.
    const engine::Handle<progression::ShopItemScript> item(*row);
    game->responseData = engine::BindTo(*game, [item](const std::string& answer) {
        const auto shield = PeacheShieldData::RootObject::parse(answer);
        // A refusal stops here: no item is taken off, no countdown starts and the ambience stays
        // as it was.
        if (!shield.success) return;
        if (progression::ShopItemScript* used = item.TryGet()) {
            if (auto* shop = progression::ShopManagerDeux::instance.TryGet()) shop->OnItemUsed(*used, 1);
        } else {
            engine::LogError("peace shield: the used item's row is gone; the shield is up, the count stays");
        }
        if (auto* ambience = PeaceShieldManager::instance.TryGet()) ambience->PeaceShieldOn();
        if (auto* map = KingdomObjectHandler::instance.TryGet()) map->UpdateResources();
        PeaceShieldRequests::onCreatePeaceShield(shield);
        if (auto* sound = core::MakeSingleton::Sound())
            sound->PlaySound(art::AllGameAudioNames::ActivatePieceShieldSound);
    });
    // The item's quantity becomes the shield's total_time, sent as text. The callback above is set
    // before this call, so it is in place when the answer arrives.
    game->PostData(APIConst::TURNPEACESHIELD_ON(), {{"total_time", std::to_string(row->itemDataUnit.quantity)},
                                                    {"shop_id", row->itemDataUnit.shop_id},
                                                    {"type", "use"}});
}

}  // namespace

void PeaceShieldRequests::ActivatePeaceShield(int time) {
    (void)time;
    using progression::ShopItemScript;
    ShopItemScript::fromTimer = true;
    // A fresh record drops whatever an earlier choice left behind before the type is set.
    ShopItemScript::speedUpData = core::SpeedUpData{};
    ShopItemScript::speedUpData.type = "PeaceSheild";
    ShopItemScript::targetSpeedUp = RaiseShield;
}

void PeaceShieldRequests::getRunningPeaceShield() {
    // Lowered before the request, so that a poller can't take an earlier fetch's true for this
    // one.
    getsetDone = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetRequest(APIConst::GET_RUNNING_PEACE_SHIELD(), pipeline.logInToken, APIConst::TOKEN_HEADER,
                        [](const std::string& answer) {
                            onCreatePeaceShield(PeacheShieldData::RootObject::parse(answer));
                            // Raised last and also when no shield runs: whoever sees it true finds
                            // the answer already handled.
                            getsetDone = true;
                        });
}

void PeaceShieldRequests::onCreatePeaceShield(const PeacheShieldData::RootObject& data) {
    const PeacheShieldData::Data& shield = data.data;
    if (shield._id.empty()) return;  // no shield runs
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    if (time == nullptr) return;
    auto timer = std::make_shared<core::TimerDataUnit>();
    // The timer gets the whole length and the part already run, not the rest: 3600 seconds with
    // 600 gone is stored as 3600 and 600, not as 3000.
    timer->timeDuration = shield.total_time;
    timer->executedTime = shield.execution_time;
    timer->timerDicID = shield._id;
    timer->uiData = "Peace Shield in On";
    timer->nodeToExpand = time->attackParentTimerUINode;  // the list it stands in opens, so that it is seen
    if (engine::Object* list = time->attackParentTimerHolder.TryGet(); list != nullptr && time->ProgressBar) {
        timer->timerToDestroy = time->ProgressBar(*list);
    } else {
        engine::LogError("peace shield: no timer list to show the shield's countdown in");
    }
    time->AddTimerMaster(timer);
    if (auto* ambience = PeaceShieldManager::instance.TryGet()) ambience->SetOwnShieldUp(true);
}

}  // namespace world
