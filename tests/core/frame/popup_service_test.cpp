// The popup service that every message goes through: what each show replaces, which action a press runs, and
// where the sort orders stand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/net/engine_loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/popups/popup_service_layout.h"

namespace {

class PopupServiceTest : public ::testing::Test {
protected:
    PopupServiceTest() {
        engine::ResetFaultCount();
        popups = &ui::BuildPopupService(loop.engine.GetWorld().KeptScene().CreateRoot("[Persistent]"));
        loop.Frame();
    }
    ~PopupServiceTest() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // Makes an action that writes its name to ran, so a test can see which actions ran, in what
    // order and how often. It holds this, so it must not be called after the fixture has gone.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { ran.push_back(what); };
    }
    int PopupOrder() const { return popups->popUpCanvas->sortOrder; }
    int ProgressOrder() const { return popups->circularProgressScreenCanvas->sortOrder; }
    bool Backdrop() const { return popups->popUpScreen->ActiveInHierarchy(); }

    net_test::EngineLoop loop;
    ui::PopUpAndProgressScreenManager* popups = nullptr;
    std::vector<std::string> ran;
};

TEST_F(PopupServiceTest, OnlyTheTwoPartInfoPopupIgnoresAnEmptyMessage) {
    popups->ToggleCircularProgressScreen(true, 10);
    // Called without an action, an empty message is dropped: the circle stays and no popup opens.
    // With an action given, as below, the same empty message does open a popup, whose button can
    // then run that action.
    popups->LoadInfoPopUp("", "OK");
    EXPECT_TRUE(popups->ProgressShown()) << "nothing at all changes";
    EXPECT_FALSE(popups->InfoShown());

    popups->LoadInfoPopUp("", "Reload", Note("reload"));
    EXPECT_TRUE(popups->InfoShown());
    EXPECT_FALSE(popups->ProgressShown()) << "a popup hides the circle";
    EXPECT_EQ(popups->infoPopUpText->Text(), "");
    popups->infoButton->Click();
    EXPECT_THAT(ran, testing::ElementsAre("reload"));
    EXPECT_FALSE(popups->InfoShown());
    EXPECT_FALSE(Backdrop());
}

// No queue: the last popup wins with its own actions, and each kind hides the other.
TEST_F(PopupServiceTest, ANewPopupReplacesTheOldOneAndItsActions) {
    popups->LoadInfoPopUp("first", "Reload", Note("first"));
    popups->LoadInfoPopUp("second", "OK", Note("second"));
    EXPECT_EQ(popups->infoPopUpText->Text(), "second");
    EXPECT_EQ(popups->infoButtonText->Text(), "OK");
    popups->infoButton->Click();
    EXPECT_THAT(ran, testing::ElementsAre("second"));

    ran.clear();
    popups->LoadInfoPopUp("info", "OK", Note("info"));
    popups->LoadConfirmPopUp("sure?", "Yes", "No", Note("yes"), Note("no"));
    EXPECT_TRUE(popups->ConfirmShown());
    EXPECT_FALSE(popups->InfoShown());
    // The declining action is left out here. Pressing the negative button must then run nothing;
    // if the service kept the earlier action, "no" would turn up in ran.
    popups->LoadConfirmPopUp("really?", "Leave", "Stay", Note("leave"));
    popups->confirmNegetiveButton->Click();
    EXPECT_TRUE(ran.empty()) << "the last confirm has no declining action, and the earlier one's is gone";
    EXPECT_FALSE(popups->ConfirmShown());
    EXPECT_FALSE(Backdrop());

    popups->LoadConfirmPopUp("sure?", "Yes", "No", Note("yes"), Note("no"));
    // The other direction: an info popup closes an open confirm popup, and neither of that popup's
    // two actions runs.
    popups->LoadInfoPopUp("after", "OK", Note("after"));
    EXPECT_FALSE(popups->ConfirmShown());
    popups->infoButton->Click();
    EXPECT_THAT(ran, testing::ElementsAre("after"));

    ran.clear();
    popups->LoadConfirmPopUp("sure?", "Yes", "No", Note("yes"), Note("no"));
    popups->confirmPositiveButton->Click();
    EXPECT_THAT(ran, testing::ElementsAre("yes"));
}

TEST_F(PopupServiceTest, AnActionMayOpenTheNextPopup) {
    // The action shows a new popup while the press is still being handled. The service has to
    // close the old popup before it runs the action, and must not clear the stored action
    // afterwards, or the second press would find nothing to run.
    popups->LoadInfoPopUp("one", "OK", [this] { popups->LoadInfoPopUp("two", "OK", Note("two")); });
    popups->infoButton->Click();
    EXPECT_TRUE(popups->InfoShown()) << "the old popup closed before the action ran";
    EXPECT_EQ(popups->infoPopUpText->Text(), "two");
    popups->infoButton->Click();
    EXPECT_THAT(ran, testing::ElementsAre("two"));

    popups->LoadConfirmPopUp("sure?", "Yes", "No", [this] { popups->LoadConfirmPopUp("next?", "A", "B", Note("a")); });
    popups->confirmPositiveButton->Click();
    EXPECT_TRUE(popups->ConfirmShown());
    EXPECT_EQ(popups->confirmPopUpText->Text(), "next?");
}

TEST_F(PopupServiceTest, OnlyTheInfoButtonBringsThePopupsBackTo22) {
    // The order set here outlasts a confirm popup and the showing of an info popup; pressing the
    // info button puts it back to 22. A caller that raises the order for a confirm popup therefore
    // has to lower it itself.
    popups->ChangePopUpScreenSortingOrder(400);
    popups->LoadConfirmPopUp("sure?", "Yes", "No", Note("yes"));
    popups->confirmPositiveButton->Click();
    EXPECT_EQ(PopupOrder(), 400) << "the confirm buttons leave the order alone";
    popups->LoadInfoPopUp("done", "OK", {});
    EXPECT_EQ(PopupOrder(), 400);
    popups->infoButton->Click();
    EXPECT_EQ(PopupOrder(), 22);

    popups->ToggleCircularProgressScreen(true, 400);
    EXPECT_EQ(ProgressOrder(), 400);
    // The circle has a canvas and an order of its own, and the number passed counts even when
    // hiding: 400 becomes 22 because this call says so.
    popups->ToggleCircularProgressScreen(false, 22);
    EXPECT_EQ(ProgressOrder(), 22) << "a hide sets the order too";
    EXPECT_FALSE(popups->ProgressShown());
}

TEST_F(PopupServiceTest, MessagesAreDrawnLiterallyUnlessTheCallerAsks) {
    popups->LoadInfoPopUp("<b>Refused</b>", "OK");
    EXPECT_FALSE(popups->infoPopUpText->style.markup);
    EXPECT_EQ(popups->infoPopUpText->Text(), "<b>Refused</b>");
    // Markup is chosen per popup. The next call without the allowance has to switch the style off
    // again, or a text from a player would be drawn with its tags applied.
    popups->LoadConfirmPopUp("<b>Note: </b>teleport?", "Yes", "No", {}, ui::TextMarkup::Allowed);
    EXPECT_TRUE(popups->confirmPopUpText->style.markup);
    popups->LoadConfirmPopUp("<i>from a player</i>", "Yes", "No", {});
    EXPECT_FALSE(popups->confirmPopUpText->style.markup) << "the allowance lasts one popup";

    // A new status in the confirm popup's text: nothing else moves.
    popups->confirmNegetiveButton->Click();
    // The popup was closed first, so the test can tell that a new status changes the text without
    // opening the popup or the backdrop, and that its tags stay literal.
    popups->ChangeConfirmInfoMessageStatus("<b>Connecting</b>");
    EXPECT_EQ(popups->confirmPopUpText->Text(), "<b>Connecting</b>");
    EXPECT_FALSE(popups->confirmPopUpText->style.markup);
    EXPECT_FALSE(popups->ConfirmShown());
    EXPECT_FALSE(Backdrop());
}

}  // namespace
