// The tile popup's content for each kind of element, and the operations behind its buttons.
#include <string>
#include <utility>
#include <vector>

#include "city/buildings/building_manager.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/text/shn_converter.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/kingdom/kingdom_requests.h"
#include "world/map_input/kingdom_info.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_input/map_operation_hooks.h"
#include "world/peace_shield/peace_shield_requests.h"
#include "world/teleport/teleport_requests.h"

namespace world {
namespace {

using Icon = KingdomPopUpButtonIcons;

// Without a popup manager the message is dropped, so callers can't rely on the player having seen
// it.
void Info(std::string_view message) {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, "OK");
}

// What a button says while the feature behind it has not come to the map.
constexpr std::string_view kNoMarches = "Marches can't set out from the map yet.";
constexpr std::string_view kNoAllianceHelp = "Alliance help can't be sent from the map yet.";
constexpr std::string_view kNoProfiles = "Player profiles can't be opened from the map yet.";
constexpr std::string_view kNoMail = "Mail can't be written from the map yet.";

// An unset hook counts as "not a member". The castle is then treated as a stranger's, so SetPopup
// offers attack and rally instead of donations.
bool InOwnAlliance(const std::string& user_id) {
    const auto& inAlliance = progression::FeatureLinks::Get().inAlliance;
    const auto& member = MapOperationHooks::Get().IfMemberExistsInAlliance;
    return inAlliance && inAlliance() && member && member(user_id);
}

// The popup's content while SetPopup gathers it. `enabled` covers the whole popup: when false, all
// its buttons are shown but can't be pressed.
struct Content {
    KingdomPopUpDataUnit unit;
    bool enabled = true;
    void Add(Icon icon, std::function<void()> action) {
        // The icon and the action at the same index belong together, so buttons are added only
        // through here; the count follows the list. Two calls leave two icons, two actions and
        // `noOfButtons` 2.
        unit.buttonNames.push_back(icon);
        unit.onOKButtonPressed.push_back(std::move(action));
        unit.noOfButtons = static_cast<std::int32_t>(unit.buttonNames.size());
    }
};

// The rally checks, in order; the first that fails says why. Passing, the hall of war shows its modifiers.
bool RallyRefused(const std::string& owner) {
    // Returns true when the rally must not go on, after telling the player why. An unset alliance
    // hook refuses just as being in no alliance does.
    const auto& inAlliance = progression::FeatureLinks::Get().inAlliance;
    if (!inAlliance || !inAlliance()) {
        Info("Join an alliance before you start to rally");
        return true;
    }
    // A city that is not loaded counts as one without the hall. This test also guards the use of
    // `city` further down.
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    if (city == nullptr || !city->IsBuildingAvailable(EnumData::Buildings::HallOfWar)) {
        Info("Build a hall of war first to start rally");
        return true;
    }
    if (InOwnAlliance(owner)) {
        Info("That is your alliance member please dont be so cruel");
        return true;
    }
    // Only the first hall's plot is used. An empty list or an unset hook skips the modifiers but
    // does not refuse the rally.
    const std::vector<std::string> halls = city->GetPlotIDListForBuildingID("HallOfWar");
    const auto& modifiers = MapOperationHooks::Get().SetModPanelText;
    if (!halls.empty() && modifiers) modifiers(halls.front());
    return false;
}

}  // namespace

// Fills the popup for one element: heading and touched cell first, then buttons by the element's
// kind. The actions run later, at the press, and most of them read `elementRecentlyTouched`
// instead of `element`, so both must describe the same tile.
void KingdomInputUI::SetPopup(const KingdomElementsDataUnit* element) {
    Content content;
    content.unit.popUpHeading = KingdomObjectHandler::GetElementNameFromKingdomCoord(element);
    // The touched cell is shown, not the element's centre: a touch at 12, 7 reads "X : 12,     Y :
    // 7" even on an element several cells wide.
    content.unit.selectedCordinates =
        "X : " + std::to_string(touchCoordinates.x) + ",     Y : " + std::to_string(touchCoordinates.y);
    const KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet();
    const std::string& me = core::DashboardManager::instance().logIn_id;
    // An operation, and for those that open the set-out screen the switch to it.
    auto bind = [this](void (KingdomInputUI::*operation)(), bool setOut = false) {
        // The operation runs before the screens change, so the target is recorded and the troops
        // are asked for by the time the set-out screen appears.
        return engine::BindTo(*this, [this, operation, setOut] {
            (this->*operation)();
            if (setOut) OnAttackScreenDisplayOprations();
        });
    };
    // Without an element the popup still opens with its heading and cell, but has no buttons.
    if (element != nullptr) {
        switch (element->objectType) {
            case KingdomObjectType::UserCastle: {
                // The player's own castle is recognised by its place, not by user id: the cell
                // under `myCastle` must equal the touched cell. Without a map handler no castle
                // counts as own.
                const bool own = map != nullptr && GetCoordinateByPosition(map->myCastle) == touchCoordinates;
                if (own) {
                    content.Add(Icon::ActivatePeaceShieldButtonIcon, bind(&KingdomInputUI::ActivatePeaceShield));
                    // The button can be pressed only while the shield is turned off; in any other
                    // state it is shown disabled.
                    content.enabled = element->userkingdomdata.userdetail.peach_sheild_status ==
                                      static_cast<std::int32_t>(EnumData::PeaceShieldState::IsTurnedOff);
                } else if (InOwnAlliance(element->userkingdomdata.user_id)) {
                    content.Add(Icon::ScoutButtonIcon, bind(&KingdomInputUI::ScoutOtherUser));
                    content.Add(Icon::TroopDonationButtonIcon, [] {
                        // The hook is looked up at the press, not when the popup is built, so one
                        // installed in between is used.
                        const auto& help = MapOperationHooks::Get().TroopHelp;
                        help ? help() : Info(kNoAllianceHelp);
                    });
                    content.Add(Icon::ResourceDonationButtonIcon, [] {
                        const auto& help = MapOperationHooks::Get().ResourceHelp;
                        help ? help() : Info(kNoAllianceHelp);
                    });
                } else {
                    content.Add(Icon::AttackButtonIcon, bind(&KingdomInputUI::OpenCastleAttackScreen, true));
                    content.Add(Icon::ScoutButtonIcon, bind(&KingdomInputUI::ScoutOtherUser));
                    content.Add(Icon::RallyButtonIcon,
                                engine::BindTo(*this, [this, owner = element->userkingdomdata.user_id] {
                                    // Checked at the press, so an alliance joined or a hall built
                                    // while the popup was open counts. A refusal returns before
                                    // the target is written, leaving KingdomInfo and the screens
                                    // as they were. `owner` is a copy, so it does not depend on
                                    // the row.
                                    if (RallyRefused(owner)) return;
                                    OpenRallyAttackScreen();
                                    OnAttackScreenDisplayOprations();
                                }));
                }
                if (!own) {
                    // Added for allies and strangers alike, after their own buttons. The id is
                    // copied, since the row may be gone by the time of the press.
                    content.Add(Icon::PlayerProfileButtonIcon, [user = element->userkingdomdata.user_id] {
                        const auto& profile = MapOperationHooks::Get().PopulateOtherUserProfileScreen;
                        profile ? profile(user) : Info(kNoProfiles);
                    });
                    // Mail goes to a player: a castle that no one holds gets none.
                    if (const std::string& name = element->userkingdomdata.userdetail.username;
                        !name.empty() && element->userkingdomdata.HasLord() &&
                        element->userkingdomdata.user_id != element->_id) {
                        // HasLord compares the owner with `kingdom_view_id`, which reads as empty
                        // when the answer lacks it; the comparison with the element's own id
                        // covers that case. With user_id "k9", an empty view id and _id "k9",
                        // HasLord is true, yet no mail button is added.
                        content.Add(Icon::MailButtonIcon, [name] {
                            const auto& compose = MapOperationHooks::Get().ComposeMail;
                            compose ? compose(name) : Info(kNoMail);
                        });
                    }
                }
                break;
            }
            case KingdomObjectType::Encampment: {
                const marches::EncampmentAttackData& occupant = element->encampmentbyuserdetail.attackinfo;
                content.unit.description = "OCCUPANT: " + occupant.username;
                // An encampment answer without an occupant has an empty id. Without the first test
                // it would match an empty login id and offer the troop buttons of an occupant.
                if (!occupant._id.empty() && occupant._id == me) {
                    content.Add(Icon::SendTroopsButtonIcon, bind(&KingdomInputUI::OpenCaptureEncampmentScreen, true));
                    content.Add(Icon::RecallTroopsButtonIcon, bind(&KingdomInputUI::RecallTroops));
                } else {
                    content.Add(Icon::AttackButtonIcon, bind(&KingdomInputUI::OpenCaptureEncampmentScreen, true));
                }
                break;
            }
            case KingdomObjectType::Monsters:
                content.Add(Icon::AttackButtonIcon, bind(&KingdomInputUI::OpenMonsterAttackScreen, true));
                break;
            case KingdomObjectType::ResourceTile:
                content.unit.description = "Quantity: " + ui::SHNConverter::GetShorthandNotation(
                                                              element->resourcetilekingdomsdata.total_resource);
                content.Add(Icon::AttackButtonIcon, bind(&KingdomInputUI::OpenResourceTileScreen, true));
                break;
            case KingdomObjectType::DragonPillarPrefab:
                content.unit.description = "Centre Battles COMING SOON..";
                // The action is empty but must be there, as each icon needs its action at the same
                // index; the button is disabled anyway.
                content.Add(Icon::AttackButtonIcon, [] {});
                content.enabled = false;
                break;
            // Kinds without a case of their own count as ground. Teleport and encampment share one
            // condition: the cell must lie in the kingdom, and the element must be a big area or
            // of kind Trees. A ForestTree element that is no big area shows both buttons disabled.
            default:
                content.Add(Icon::TeleportButtonIcon, bind(&KingdomInputUI::Teleport));
                content.Add(Icon::SetEncampmentButtonIcon, bind(&KingdomInputUI::SetEncampment, true));
                content.enabled = IsInKingdomCordinares(touchCoordinates.x, touchCoordinates.y) &&
                                  (element->isBigArea || element->objectType == KingdomObjectType::Trees);
                break;
        }
    }
    KingdomPopUpOprations* popup = kingdomPopUpOprationsInstance.TryGet();
    if (popup == nullptr) {
        engine::LogError("KingdomInputUI: the map has no tile popup to open");
        return;
    }
    // `content.unit` is moved from here, so the buttons are reached through the record the popup
    // returns. `content.enabled` is not part of the move and can still be read.
    KingdomPopUpDataUnit& shown = popup->LoadKingdomPopUp(std::move(content.unit));
    if (content.enabled) return;
    for (const auto& button : shown.popUpButtons) {
        if (engine::Button* off = button.TryGet()) off->SetInteractable(false);
    }
}

// Leaves `actionType` alone, as scouting is none of the castle marches. Without a KingdomInfo
// nothing is written and no scouting starts.
void KingdomInputUI::ScoutOtherUser() {
    KingdomInfo* info = KingdomInfo::instance.TryGet();
    if (info == nullptr) return;
    info->recentEnemyUserID = elementRecentlyTouched.userkingdomdata.user_id;
    info->recentEnemyUserName = elementRecentlyTouched.userkingdomdata.userdetail.username;
    info->currentAttackTarget = KingdomObjectType::UserCastle;
    const auto& scout = MapOperationHooks::Get().ScoutingEnemy;
    scout ? scout() : Info(kNoMarches);
}

namespace {

// Leaves the set-out screen's buttons as `buttons` and fetches its troops; says so when marches are not here.
void SetOut(const SetOutButtons& buttons) {
    // An unset OpenTroops is reported here. OnAttackScreenDisplayOprations tests the same hook, so
    // the message and the unchanged map go together.
    const auto& open = MapOperationHooks::Get().OpenTroops;
    open ? open(buttons) : Info(kNoMarches);
}

// Writes all four castle fields together, so owner, name and purpose always come from the same
// tap. The monster and resource fields keep their earlier values, which is why readers must look
// at `currentAttackTarget` first.
void TargetCastle(KingdomInfo& info, const KingdomElementsDataUnit& element, ActionType action) {
    info.recentEnemyUserID = element.userkingdomdata.user_id;
    info.recentEnemyUserName = element.userkingdomdata.userdetail.username;
    info.currentAttackTarget = KingdomObjectType::UserCastle;
    info.actionType = action;
}

}  // namespace

// The target is written before SetOut, so whatever the OpenTroops hook runs already finds the new
// one. The other operations that open the troops keep this order.
void KingdomInputUI::OpenCastleAttackScreen() {
    if (KingdomInfo* info = KingdomInfo::instance.TryGet()) {
        TargetCastle(*info, elementRecentlyTouched, ActionType::CastleAttack);
    }
    SetOut({.setOut = true, .setOutLabel = "Attack"});
}

void KingdomInputUI::OpenRallyAttackScreen() {
    if (KingdomInfo* info = KingdomInfo::instance.TryGet()) {
        TargetCastle(*info, elementRecentlyTouched, ActionType::CastleRally);
    }
    SetOut({.rally = true});
}

void KingdomInputUI::OpenResourceTileScreen() {
    if (KingdomInfo* info = KingdomInfo::instance.TryGet()) {
        // The tile is recorded by the display name the placement gave it, not by an id.
        info->recentResourceTile = elementRecentlyTouched.customElementName;
        info->currentAttackTarget = KingdomObjectType::ResourceTile;
    }
    SetOut({.setOut = true, .setOutLabel = "Grab"});
}

void KingdomInputUI::OpenMonsterAttackScreen() {
    if (KingdomInfo* info = KingdomInfo::instance.TryGet()) {
        // The id comes from the nested monster record, while the name is the one the placement
        // wrote into the row.
        info->recentMonsterAttackId = elementRecentlyTouched.monsterkingdomsdata.kingdom_view_id;
        info->recentMonsterAttackLevel = elementRecentlyTouched.monsterkingdomsdata.level;
        info->recentMonsterAttackName = elementRecentlyTouched.customElementName;
        info->currentAttackTarget = KingdomObjectType::Monsters;
    }
    SetOut({.setOut = true, .setOutLabel = "Attack"});
}

void KingdomInputUI::OpenCaptureEncampmentScreen() {
    // Only the kind of target is recorded; no encampment id is kept in KingdomInfo.
    if (KingdomInfo* info = KingdomInfo::instance.TryGet()) info->currentAttackTarget = KingdomObjectType::Encampment;
    SetOut({.setOut = true, .setOutLabel = "Capture"});
}

// Records the same kind of target as a capture; only the button's label, "Send" instead of
// "Capture", sets the two apart here.
void KingdomInputUI::SetEncampment() {
    if (KingdomInfo* info = KingdomInfo::instance.TryGet()) info->currentAttackTarget = KingdomObjectType::Encampment;
    SetOut({.setOut = true, .setOutLabel = "Send"});
}

// Takes nothing from the touched tile: the enemy's id and name stay as an earlier operation left
// them. It does not switch screens itself, and SetPopup binds no button to it.
void KingdomInputUI::JoinRally() {
    if (KingdomInfo* info = KingdomInfo::instance.TryGet()) {
        info->currentAttackTarget = KingdomObjectType::UserCastle;
        info->actionType = ActionType::JoinRally;
    }
    SetOut({.joinRally = true});
}

void KingdomInputUI::RecallTroops() {
    const auto& recall = MapOperationHooks::Get().CallBackTroopsEncampment;
    recall ? recall(elementRecentlyTouched._id) : Info(kNoMarches);
}

// The tile is named by the caller, not taken from the last touch, so this works for a march whose
// tile is not selected. An empty id stops here and is only logged; the player sees no message.
void KingdomInputUI::WithdrawArmyFromResourceTile(const std::string& kingdom_view_id) {
    if (kingdom_view_id.empty()) {
        engine::LogError("KingdomInputUI: a gathering march names no tile to withdraw from");
        return;
    }
    const auto& withdraw = MapOperationHooks::Get().WithdrawResourceTileTroops;
    withdraw ? withdraw(kingdom_view_id) : Info(kNoMarches);
}

void KingdomInputUI::Teleport() {
    const auto& areas = KingdomRequests::kingdomBigAreasData;
    // The kingdom's id is taken from the first big area, so until that answer has come with at
    // least one row a press does nothing.
    if (!areas || areas->data.empty()) return;
    TeleportRequests::AdvancedTeleportPlayer(touchCoordinates, areas->data.front().kingdom_id, elementRecentlyTouched);
}

void KingdomInputUI::ActivatePeaceShield() {
    // Sent before the shop is looked for, so a missing shop skips only the voucher screen, not the
    // request.
    PeaceShieldRequests::ActivatePeaceShield(peaceShieldTime);
    progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    if (shop == nullptr || !shop->openScreenForVoucher) {
        engine::LogError("KingdomInputUI: the shop that sells the peace shield is not there");
        return;
    }
    shop->openScreenForVoucher("War", "Shop", "PeaceSheild", {});
}

void KingdomInputUI::OnAttackScreenDisplayOprations() {
    // Without the set-out screen the map stays, and the operation has said why.
    engine::Object* setOut = attackAndRallyScreen.TryGet();
    if (setOut == nullptr || !MapOperationHooks::Get().OpenTroops) return;
    // The map is hidden only after the set-out screen is known to exist and has been shown, so the
    // player is not left without a screen.
    setOut->SetActive(true);
    if (engine::Object* map = kingdomViewScreen.TryGet()) map->SetActive(false);
}

}  // namespace world
