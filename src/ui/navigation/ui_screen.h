/*
 * Gives the menu screens and the two views fixed numbers, and lists their names for the JSON
 * macro. The screen numbers double as positions in UIManager's table, so the enum, the count and
 * the macro list have to change together.
 */
#pragma once
// The main menu screens by index, and which of the two views the player stands in.

#include "engine/json/json_fields.h"

namespace EnumData {

enum class ViewState { CastleView = 0, KingdomView = 1 };
VH_JSON_ENUM(ViewState, CastleView, KingdomView)

enum class UIScreen {
    // UIManager casts the value straight to an index: MailMenu = 6 opens uIscreens[6]. Inserting a
    // screen in the middle would shift every later one against that table.
    UrbanBuildingMenu = 0,
    RuralBuildingMenu = 1,
    BuildingDescriptionMenu = 2,
    ProfileScreenMenu = 3,
    QuestsMenu = 4,
    ItemMenu = 5,
    MailMenu = 6,
    MyAllianceMenu = 7,
    AllianceJoinCreateMenu = 8,
    AllianceMenuJoin = 9,
    AllianceMenuCreate = 10,
    AllianceInviteMenu = 11,
    AllianceMenuSentInvite = 12,
    AllianceMenuReceivedInvite = 13,
    AllianceViewScreen = 14,
    AllianceMemberScreen = 15,
    AllianceApplicantScreen = 16,
    BuidlingModifierScreen = 17,
    BuildingUpgradeScreen = 18,
    MailInboxScreen = 19,
    MailReportScreen = 20,
    MailSavedScreen = 21,
    MailSystemScreen = 22,
    MailSentScreen = 23,
    AttackScreen = 24,
    ScoutingReportSystem = 25,
    AttackReportSystem = 26,
    AllianceCommentScreen = 27,
    ChatScreen = 28,
};
// One more than the last value, ChatScreen = 28.
inline constexpr int kUIScreenCount = 29;
// Nothing ties this list to the enum above, so a new screen has to be added in both.
VH_JSON_ENUM(UIScreen, UrbanBuildingMenu, RuralBuildingMenu, BuildingDescriptionMenu, ProfileScreenMenu, QuestsMenu,
             ItemMenu, MailMenu, MyAllianceMenu, AllianceJoinCreateMenu, AllianceMenuJoin, AllianceMenuCreate,
             AllianceInviteMenu, AllianceMenuSentInvite, AllianceMenuReceivedInvite, AllianceViewScreen,
             AllianceMemberScreen, AllianceApplicantScreen, BuidlingModifierScreen, BuildingUpgradeScreen,
             MailInboxScreen, MailReportScreen, MailSavedScreen, MailSystemScreen, MailSentScreen, AttackScreen,
             ScoutingReportSystem, AttackReportSystem, AllianceCommentScreen, ChatScreen)

}  // namespace EnumData
