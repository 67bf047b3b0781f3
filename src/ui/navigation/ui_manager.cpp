/*
 * Shows and hides the gameplay scene's screens by switching their objects on or off. Nearly every
 * open or close call ends in Show, which turns the enumerator into an index into uIscreens. The
 * castle and kingdom views are kept apart from that table and follow currentViewState. Work that
 * belongs to mail or the barracks is passed on through the shared hooks, which may be empty.
 */
#include "ui/navigation/ui_manager.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace ui {
namespace {

using Screen = EnumData::UIScreen;

// Calling an empty std::function throws, so a hook nobody has filled is skipped.
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

// A handle that is unset or whose object is gone is passed over silently.
void SetShown(const engine::Handle<engine::Object>& handle, bool shown) {
    if (engine::Object* object = handle.TryGet()) object->SetActive(shown);
}

}  // namespace

// One set for the whole program, built on first use, so hooks can be filled before any UIManager
// exists.
UIManager::Hooks& UIManager::hooks() {
    static Hooks registered;
    return registered;
}

void UIManager::Show(Screen screen, bool shown) {
    const auto index = static_cast<std::size_t>(screen);
    // The cast to an unsigned type sends a negative value far past the end, so this one test
    // covers both sides.
    if (index >= uIscreens.size()) {
        engine::LogWarning("screens: no screen at {}", index);
        return;
    }
    SetShown(uIscreens[index], shown);
}

// An index past the table or a dead handle counts as closed, without the warning Show would log.
bool UIManager::IsOpen(Screen screen) const {
    const auto index = static_cast<std::size_t>(screen);
    const engine::Object* object = index < uIscreens.size() ? uIscreens[index].TryGet() : nullptr;
    return object != nullptr && object->ActiveInHierarchy();
}

void UIManager::OpenScreenByEnum(Screen uiScreenEnum) { Show(uiScreenEnum, true); }
void UIManager::CloseScreenByEnum(Screen uiScreenEnum) { Show(uiScreenEnum, false); }

// Back to the bare scene: hides the whole table, then shows the one view that currentViewState
// names.
void UIManager::OpenGamePlayMenu() {
    for (const auto& screen : uIscreens) SetShown(screen, false);
    const bool kingdom = currentViewState == EnumData::ViewState::KingdomView;
    SetShown(kingdomViewObject, kingdom);
    SetShown(castleViewObject, !kingdom);
}

void UIManager::ToggleKingdomView() {
    // This closes the screens but still shows the old view, because the state has not changed yet.
    // The lines below then swap the views: from CastleView, toKingdom is true, the castle is
    // hidden, the kingdom shown, and the state becomes KingdomView.
    OpenGamePlayMenu();
    const bool toKingdom = currentViewState == EnumData::ViewState::CastleView;
    SetShown(castleViewObject, !toKingdom);
    SetShown(kingdomViewObject, toKingdom);
    currentViewState = toKingdom ? EnumData::ViewState::KingdomView : EnumData::ViewState::CastleView;
}

// currentViewState is left alone, so while it says KingdomView the next OpenGamePlayMenu shows the
// view again.
void UIManager::DisableKingdomView() { SetShown(kingdomViewObject, false); }

// Closes just these four menus; the mail sub-screens, the item menu and the rest stay as they are.
void UIManager::CloseAllMenu() {
    for (Screen screen :
         {Screen::QuestsMenu, Screen::MailMenu, Screen::AllianceJoinCreateMenu, Screen::MyAllianceMenu}) {
        Show(screen, false);
    }
}

void UIManager::OpenMailMenu() {
    CloseAllMenu();
    Show(Screen::MailMenu, true);
}

void UIManager::OpenMailInboxMenu() {
    Show(Screen::MailInboxScreen, true);
    // The screen is made active before its refresh hook runs; the saved and sent lists keep the
    // same order.
    Call(hooks().refreshInboxData);
}

void UIManager::OpenMailSavedMenu() {
    Show(Screen::MailSavedScreen, true);
    Call(hooks().refreshSavedData);
}

void UIManager::OpenMailSentMenu() {
    Show(Screen::MailSentScreen, true);
    Call(hooks().refreshSentData);
}

void UIManager::OpenMailReportMenu() { Show(Screen::MailReportScreen, true); }
void UIManager::OpenMailSystemMenu() { Show(Screen::MailSystemScreen, true); }

void UIManager::CloseMailInboxMenu() {
    // The mail pop-up is closed through its hook as well, since hiding this screen touches only
    // the screen's own object.
    Call(hooks().closeMailPopUpPanel);
    Show(Screen::MailInboxScreen, false);
}

void UIManager::CloseMailSystemMenu() {
    Call(hooks().closeMailPopUpPanel);
    Show(Screen::MailSystemScreen, false);
}

void UIManager::CloseMailSentMenu() {
    Call(hooks().closeMailPopUpPanel);
    Show(Screen::MailSentScreen, false);
}

void UIManager::CloseMailSavedMenu() {
    Call(hooks().closeMailPopUpPanel);
    Show(Screen::MailSavedScreen, false);
}

void UIManager::CloseMailReportMenu() { Show(Screen::MailReportScreen, false); }

void UIManager::OpenAllianceMemberScreen() {
    Show(Screen::AllianceViewScreen, false);
    Show(Screen::MyAllianceMenu, false);
    Show(Screen::AllianceMemberScreen, true);
}

void UIManager::OpenCommentScreen() {
    Show(Screen::AllianceViewScreen, false);
    Show(Screen::MyAllianceMenu, false);
    Show(Screen::AllianceCommentScreen, true);
}

void UIManager::OpenAllianceViewScreen() { Show(Screen::AllianceViewScreen, true); }
void UIManager::CloseAllianceViewScreen() { Show(Screen::AllianceViewScreen, false); }

void UIManager::OpenReceivedInvites() {
    Show(Screen::AllianceMenuSentInvite, false);
    Show(Screen::AllianceMenuReceivedInvite, true);
}

void UIManager::OpenSentInvites() {
    Show(Screen::AllianceMenuReceivedInvite, false);
    Show(Screen::AllianceMenuSentInvite, true);
}

void UIManager::CloseMyAllianceScreen() {
    Show(Screen::MyAllianceMenu, false);
    // This hides every other screen in the table too and brings the current view back.
    OpenGamePlayMenu();
}

void UIManager::CloseAllianceScreen() {
    Show(Screen::AllianceJoinCreateMenu, false);
    Show(Screen::MyAllianceMenu, false);
    Show(Screen::AllianceInviteMenu, false);
    OpenGamePlayMenu();
}

void UIManager::OpenItemMenu() { Show(Screen::ItemMenu, true); }
void UIManager::OpenPlayerProfile() { Show(Screen::ProfileScreenMenu, true); }
void UIManager::OpenAllianceMenu() { Show(Screen::AllianceJoinCreateMenu, true); }
void UIManager::OpenQuestMenu() { Show(Screen::QuestsMenu, true); }
void UIManager::OpenTroopAttackMenu() { Show(Screen::AttackScreen, true); }
void UIManager::OpenReportScoutingMenu() { Show(Screen::ScoutingReportSystem, true); }
void UIManager::CloseReportScoutingMenu() { Show(Screen::ScoutingReportSystem, false); }
void UIManager::OpenReportAttackMenu() { Show(Screen::AttackReportSystem, true); }
void UIManager::CloseReportAttackMenu() { Show(Screen::AttackReportSystem, false); }
void UIManager::CloseBarrackSystem() { Call(hooks().closeBarrackSystem); }

}  // namespace ui
