// Setting out: the troops, the hero and the target's own values gathered, the peace shield warned of where the
// target asks for it, and the target's request sent.
#include <string_view>

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_numbers.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "city/buildings/building_manager.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "marches/set_out/set_out_links.h"
#include "marches/set_out/set_out_send.h"
#include "marches/set_out/troop_attack_set_out.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_input/kingdom_info.h"
#include "world/map_input/kingdom_input_ui.h"

namespace marches {
namespace {

// Without a popup manager the message is dropped and the caller carries on.
void Info(std::string_view message) {
    if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, "OK");
}

// Falls back to cell (0, 0) when there is no map.
glm::ivec2 OwnCell() {
    const world::KingdomObjectHandler* map = world::KingdomObjectHandler::instance.TryGet();
    return map != nullptr ? world::KingdomInputUI::GetCoordinateByPosition(map->myCastle) : glm::ivec2(0);
}

// Whether the encampment on the touched cell is held, and by someone else.
bool HeldByAnother(glm::ivec2 cell) {
    world::KingdomObjectHandler* map = world::KingdomObjectHandler::instance.TryGet();
    const world::KingdomElementsDataUnit* element = map != nullptr ? map->GetElementObjectAtPosition(cell) : nullptr;
    // A cell with no element counts as not held, so it brings up no shield warning.
    if (element == nullptr) return false;
    const std::string& holder = element->encampmentbyuserdetail.attackinfo._id;
    // An empty holder id means nobody holds it, and the player's own id is not another's.
    return !holder.empty() && holder != core::DashboardManager::instance().logIn_id;
}

// The hero goes when the toggle asks for it and the hero is free; otherwise the player hears why, and the march
// goes without.
void AddHero(const SetOutRule& rule, bool wanted, SetOutSend& send) {
    // A rule that takes no hero ends here quietly, without the popup, even if the toggle is on.
    if (!rule.hero || !wanted) return;
    const army::HeroManager* heroes = army::HeroManager::instance.TryGet();
    const army::Hero* hero = heroes != nullptr ? heroes->selectedHero.TryGet() : nullptr;
    // A hero that is missing, busy or without current data leaves the hero fields of the request
    // as they were. The popup does not stop the march.
    if (hero == nullptr || !hero->isAvailable || hero->currentData == nullptr) {
        Info(rule.noHero);
        return;
    }
    send.user_hero_id = hero->currentData->data._id;
    send.hero_stat_key = hero->currentData->data.herostatdata.stats_key;
    // The hero's own record supplies the key when its current data carries none.
    if (send.hero_stat_key.empty()) send.hero_stat_key = hero->data.stats_key;
}

}  // namespace

// Returns true once the rally's part of the request is filled, and false when this press must not
// send. The false returns all come before the first write to send, so a refused press leaves it
// untouched. The panel's visibility is the only memory of the first press, and OpenTroops hides
// the panel again on opening.
bool TroopAttackSetOut::StartRally(SetOutSend& send) {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    if (city == nullptr || !city->IsBuildingAvailable(EnumData::Buildings::HallOfWar)) {
        Info("Build a hall of war first to start rally");
        return false;
    }
    if (engine::Label* shortest = minRallyStartTimeText.TryGet()) {
        shortest->SetText(std::to_string(ShortestRallyStart(minRallyStartTime, effects)) + " sec");
    }
    engine::Object* panel = inputRallyTimePanel.TryGet();
    // With no panel at all, the press counts as the second one and goes straight to the field.
    if (panel != nullptr && !panel->ActiveSelf()) {
        // The first press asks for the time; the second sends.
        panel->SetActive(true);
        return false;
    }
    const engine::InputField* field = rallyStartTimeField.TryGet();
    if (field == nullptr) return false;
    // Puts a number outside the limits right in the field itself, so the text has to be read again
    // afterwards. With the default minimum of 300, a typed "100" becomes "300" and 300 seconds are
    // sent. Text that is no number stays as it is and is turned away by the parse below.
    RallyTimeImputField(field->Text());
    const std::optional<std::int32_t> seconds = army::ParseWhole<std::int32_t>(field->Text());
    if (!seconds) {
        engine::Log("Could not parse your value");
        return false;
    }
    const world::KingdomInfo* info = world::KingdomInfo::instance.TryGet();
    send.rally_start_time = *seconds;
    if (info != nullptr) {
        send.other_user_id = info->recentEnemyUserID;
        send.other_username = info->recentEnemyUserName;
    }
    send.alliance_id = SetOutLinks::Get().AllianceId();
    send.alliance_name = SetOutLinks::Get().AllianceName();
    send.ownerCell = OwnCell();
    return true;
}

// Builds one request from the rows, the map and the hero, then sends it or asks about the shield
// first. The order matters: checks that can stop the march come before the hero is added, so the
// player is not told of a missing hero for a march that is not going.
void TroopAttackSetOut::SetOutTroops() {
    // Read once and used throughout, so the rule, the troops and the request all speak of the same
    // target.
    const SetOutTarget target = CurrentTarget();
    if (target == SetOutTarget::None) {
        engine::LogWarning("set-out: the map names no target this screen sends to");
        return;
    }
    const SetOutRule& rule = RuleOf(target);
    SetOutSend send;
    send.target = target;
    // Comes before the troops are collected, so the first press of a rally can open the time panel
    // even when the selection would be refused.
    if (target == SetOutTarget::CastleRally && !StartRally(send)) return;

    std::vector<SetOutTroop> rows;
    rows.reserve(attackObjects.size());
    for (const auto& row : attackObjects) {
        const army::TroopPanelReferenceHolder* live = row.TryGet();
        // A row whose panel is gone is skipped, while a live row without a kind is passed on with
        // empty ids for CollectTroops to judge.
        if (live == nullptr) continue;
        const army::TroopDataUnit* kind = live->troopDataUnit.get();
        rows.push_back({kind != nullptr ? kind->troopID : std::string(),
                        kind != nullptr ? kind->trainedTroopsID : std::string(), live->mTroopCountSelected});
    }
    CollectedTroops collected = CollectTroops(rows, target);
    // A refusal text means nothing is sent; the player sees the text and the screen stays as it
    // is.
    if (!collected.refusal.empty()) {
        Info(collected.refusal);
        return;
    }
    send.troops = std::move(collected.troops);

    const world::KingdomInfo* info = world::KingdomInfo::instance.TryGet();
    const world::KingdomInputUI* input = world::KingdomInputUI::instance.TryGet();
    switch (target) {
        case SetOutTarget::CastleAttack:
            if (info != nullptr) send.other_user_id = info->recentEnemyUserID;
            break;
        case SetOutTarget::JoinRally:
            send.rally_id = SetOutLinks::Get().RallyId();
            break;
        case SetOutTarget::Encampment:
            if (input != nullptr) {
                const auto kind = input->elementRecentlyTouched.objectType;
                // The touched object's id is taken for these two kinds alone. For another kind the
                // id keeps its default and the cell tells where the march goes.
                if (kind == world::KingdomObjectType::Encampment || kind == world::KingdomObjectType::Trees) {
                    send.kingdom_view_id = input->elementRecentlyTouched._id;
                }
                // HeldByAnother reads this cell further down, so it must be set before the shield
                // is looked at.
                send.cell = input->touchCoordinates;
            }
            send.kingdom_id = core::DashboardManager::instance().kingdomID;
            break;
        case SetOutTarget::Monster:
            if (info != nullptr) {
                send.kingdom_view_id = info->recentMonsterAttackId;
                send.level = info->recentMonsterAttackLevel;
            }
            break;
        case SetOutTarget::ResourceTile:
            if (input != nullptr) send.kingdom_view_id = input->elementRecentlyTouched._id;
            break;
        // StartRally has already filled the rally's fields, and None has returned at the top.
        case SetOutTarget::CastleRally:
        case SetOutTarget::None:
            break;
    }
    AddHero(rule, isHeroTogglerOn(), send);

    bool warn = false;
    switch (rule.shield) {
        case ShieldWarning::Never:
            break;
        case ShieldWarning::WhenUp:
            warn = isPeaceShieldOn();
            break;
        // The own shield is tested first, so the map is not searched for the holder while the
        // shield is down.
        case ShieldWarning::WhenUpAndHeldByAnother:
            warn = isPeaceShieldOn() && HeldByAnother(send.cell);
            break;
    }
    ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups();
    // Sends at once when there is nothing to warn of, or no popup manager to ask through.
    if (!warn || popups == nullptr) {
        Send(send);
        return;
    }
    // The request moves into the callback because this function returns before the player answers.
    // What goes out on Continue is therefore the selection as it stood at the press, whatever
    // changes on the screen meanwhile.
    popups->LoadConfirmPopUp(rule.shieldText, "Continue", "Cancel",
                             engine::BindTo(*this, [this, send = std::move(send)] { Send(send); }));
}

}  // namespace marches
