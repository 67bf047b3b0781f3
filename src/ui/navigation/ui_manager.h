#pragma once
// The gameplay scene's main menu screens, indexed by UIScreen, and the switch between the castle view and the
// kingdom view. Mail and the barracks answer through hooks that their features fill.

#include <functional>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "ui/navigation/ui_screen.h"

namespace engine {
class Object;
}

namespace ui {

class UIManager final : public engine::Component {
public:
    struct Hooks {
        std::function<void()> refreshInboxData, refreshSavedData, refreshSentData;
        std::function<void()> closeMailPopUpPanel;
        std::function<void()> closeBarrackSystem;
    };
    static Hooks& hooks();

    static inline engine::Handle<UIManager> instance;

    EnumData::ViewState currentViewState = EnumData::ViewState::CastleView;
    engine::Handle<engine::Object> kingdomViewObject;
    engine::Handle<engine::Object> castleViewObject;
    std::vector<engine::Handle<engine::Object>> uIscreens;  // exactly in UIScreen order

    void Awake() override { instance = engine::Handle<UIManager>(*this); }

    void OpenScreenByEnum(EnumData::UIScreen uiScreenEnum);
    void CloseScreenByEnum(EnumData::UIScreen uiScreenEnum);
    void OpenGamePlayMenu();
    void ToggleKingdomView();
    void DisableKingdomView();
    void CloseAllMenu();
    void OpenMailMenu();
    void OpenMailInboxMenu();
    void OpenMailSavedMenu();
    void OpenMailSentMenu();
    void OpenMailReportMenu();
    void OpenMailSystemMenu();
    void CloseMailInboxMenu();
    void CloseMailSystemMenu();
    void CloseMailSentMenu();
    void CloseMailSavedMenu();
    void CloseMailReportMenu();
    void OpenAllianceMemberScreen();
    void OpenCommentScreen();
    void OpenAllianceViewScreen();
    void CloseAllianceViewScreen();
    void OpenReceivedInvites();
    void OpenSentInvites();
    void CloseMyAllianceScreen();
    void CloseAllianceScreen();
    void OpenItemMenu();
    void OpenPlayerProfile();
    void OpenAllianceMenu();
    void OpenQuestMenu();
    void OpenTroopAttackMenu();
    void OpenReportScoutingMenu();
    void CloseReportScoutingMenu();
    void OpenReportAttackMenu();
    void CloseReportAttackMenu();
    void CloseBarrackSystem();
    void CloseAllianceMemberScreen() {}
    void CloseCommentScreen() {}

    // Whether a screen is up now: for tests and the back key.
    bool IsOpen(EnumData::UIScreen screen) const;

private:
    void Show(EnumData::UIScreen screen, bool shown);
};

}  // namespace ui
