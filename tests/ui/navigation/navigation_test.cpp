// Screen switches, the two views and the row templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/net/engine_loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_factory.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_manager.h"
#include "ui/navigation/ui_node.h"

namespace {

// Checks which objects are visible after a screen switch, and what the row pool creates and
// destroys. Objects are made as roots of the loop's active scene and handed to a UINode, a
// UIManager or an ObjectPool, whose calls are then followed by reading ActiveSelf, IsOpen or the
// parent's children. Showing and hiding take effect at once, while destroying needs a frame of the
// loop. The fault count is cleared when a test starts and must still be zero when it ends.
class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() : scene(loop.engine.GetWorld().ActiveScene()) { engine::ResetFaultCount(); }
    // Checked in the destructor, so it covers a whole test, including one that returned early on a
    // failed ASSERT.
    ~NavigationTest() override { EXPECT_EQ(engine::FaultCount(), 0); }
    engine::Object& Make(std::string name) { return scene.CreateRoot(std::move(name)); }

    // Has to stay above scene: members are set up in the order they are declared, and the
    // reference is taken from this loop's world.
    net_test::EngineLoop loop;
    engine::Scene& scene;
};

TEST_F(NavigationTest, ANodeShowsItsListThenHidesTheOther) {
    engine::Object& shown = Make("Shown");
    engine::Object& both = Make("Both");
    engine::Object& hidden = Make("Hidden");
    shown.SetActive(false);
    auto& node = Make("Node").AddComponent<ui::UINode>();
    // Enabling runs first and disabling second, which decides the outcome for an object in both
    // lists.
    node.objects2Enable = {shown, both};
    node.objects2Disable = {both, hidden};
    node.GoNextNode();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(both.ActiveSelf()) << "in both lists, it ends hidden";
    EXPECT_FALSE(hidden.ActiveSelf());

    // Alpha mode: opacity and touches only; an object without a group is skipped.
    auto& first = Make("First").AddComponent<engine::CanvasGroup>();
    auto& second = Make("Second").AddComponent<engine::CanvasGroup>();
    engine::Object& plain = Make("Plain");
    node.isInAlphaSwitchMode = true;
    // The second group is in both lists here too and ends at opacity 0 without touches. The plain
    // object has no group, and its active flag is left as it was.
    node.objects2Enable = {first.Owner(), second.Owner(), plain};
    node.objects2Disable = {second.Owner()};
    node.GoNextNode();
    EXPECT_EQ(first.alpha, 1.0f);
    EXPECT_TRUE(first.blocksTouches);
    EXPECT_EQ(second.alpha, 0.0f);
    EXPECT_FALSE(second.blocksTouches);
    EXPECT_TRUE(plain.ActiveSelf());
}

TEST_F(NavigationTest, TheViewToggleClosesEveryMenuAndSwapsTheRoots) {
    auto& manager = Make("UIManager").AddComponent<ui::UIManager>();
    engine::Object& castle = Make("Castle");
    engine::Object& kingdom = Make("Kingdom");
    manager.castleViewObject = castle;
    manager.kingdomViewObject = kingdom;
    // The list is indexed by the UIScreen value, so it needs one entry for each value, in order.
    for (int i = 0; i < EnumData::kUIScreenCount; ++i)
        manager.uIscreens.emplace_back(Make("Screen" + std::to_string(i)));
    manager.OpenScreenByEnum(EnumData::UIScreen::ChatScreen);
    manager.OpenMailMenu();
    // The chat screen closes here as well, although CloseAllMenu by itself leaves it open, as the
    // table of menu operations below shows.
    manager.ToggleKingdomView();
    EXPECT_EQ(manager.currentViewState, EnumData::ViewState::KingdomView);
    EXPECT_TRUE(kingdom.ActiveSelf());
    EXPECT_FALSE(castle.ActiveSelf());
    EXPECT_FALSE(manager.IsOpen(EnumData::UIScreen::ChatScreen));
    EXPECT_FALSE(manager.IsOpen(EnumData::UIScreen::MailMenu));
    manager.OpenQuestMenu();
    manager.ToggleKingdomView();
    EXPECT_EQ(manager.currentViewState, EnumData::ViewState::CastleView);
    EXPECT_TRUE(castle.ActiveSelf());
    EXPECT_FALSE(kingdom.ActiveSelf());
    EXPECT_FALSE(manager.IsOpen(EnumData::UIScreen::QuestsMenu));

    // With three entries left, the chat screen's value lies past the end. The call must not count
    // as a fault, which the fixture's destructor checks.
    manager.uIscreens.resize(3);
    manager.OpenScreenByEnum(EnumData::UIScreen::ChatScreen);  // past the list: logged, nothing happens
}

TEST_F(NavigationTest, APoolMakesAFreshRowEachTimeAndReturningDestroysIt) {
    auto& pool = Make("Pool").AddComponent<ui::ObjectPool>();
    engine::Object& list = Make("List");
    pool.Pool.push_back(
        {"MailRow", [](engine::Object& parent) -> engine::Object& { return parent.AddChild("x"); }, 4, list});
    // Has no maker and is never asked for; it is there for its size of 6.
    pool.Pool.push_back({"Other", {}, 6, list});
    engine::Object* first = pool.GetObjectFromPool("MailRow");
    // Index 0 is the same entry as the name above, yet a new object comes back: rows are not
    // shared or reused.
    engine::Object* second = pool.GetObjectFromPool(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The maker called its child x, so it is the pool that gives the row the entry's name.
    EXPECT_EQ(first->Name(), "MailRow");
    EXPECT_EQ(first->Parent(), &list);
    EXPECT_EQ(pool.GetObjectFromPool("Missing"), nullptr);
    EXPECT_EQ(pool.GetObjectFromPool(7), nullptr);
    // The sum of the sizes written in the entries, 4 + 6, and not the number of rows made so far,
    // which is two.
    EXPECT_EQ(pool.GetTotalPoolSize(), 10);
    // The handle is taken while the row is alive, because after the frame below the pointer itself
    // can no longer be asked anything.
    engine::Handle<engine::Object> gone(*first);
    ui::ObjectPool::ReturnObjectToPool(*first);
    loop.Frame();
    EXPECT_FALSE(gone.Alive());
    // Only the returned row is gone; the second one is still under the list.
    EXPECT_EQ(list.ChildCount(), 1u);
}

// Each menu operation: which screens are open after it, from a given set of open ones.
TEST_F(NavigationTest, EachMenuOperationOpensAndClosesItsScreens) {
    using S = EnumData::UIScreen;
    auto& manager = Make("UIManager").AddComponent<ui::UIManager>();
    for (int i = 0; i < EnumData::kUIScreenCount; ++i)
        manager.uIscreens.emplace_back(Make("Screen" + std::to_string(i)));
    std::vector<std::string> heard;
    // The hooks are shared by all managers and not owned by this one, so what is set here outlives
    // the test unless it is cleared.
    ui::UIManager::Hooks& hooks = ui::UIManager::hooks();
    hooks.refreshInboxData = [&] { heard.push_back("inbox"); };
    hooks.refreshSentData = [&] { heard.push_back("sent"); };
    hooks.refreshSavedData = [&] { heard.push_back("saved"); };
    // Notes whether the inbox is still open when the call comes. That pins the order in
    // CloseMailInboxMenu: the hook runs first and the screen closes after it.
    hooks.closeMailPopUpPanel = [&] {
        heard.push_back(manager.IsOpen(S::MailInboxScreen) ? "close while inbox open" : "close");
    };
    struct Case {
        void (ui::UIManager::*operation)();
        std::vector<S> before;
        std::vector<S> after;
        // Left out in most rows, which makes it empty and means that the operation must call no
        // hook at all.
        std::vector<std::string> hooks;
    };
    // Screens that an operation does not concern are put in the before lists on purpose:
    // CloseAllMenu and OpenMailMenu keep the chat open, while CloseMyAllianceScreen closes it too.
    const Case cases[] = {
        {&ui::UIManager::CloseAllMenu,
         {S::QuestsMenu, S::MailMenu, S::AllianceJoinCreateMenu, S::MyAllianceMenu, S::ChatScreen},
         {S::ChatScreen}},
        {&ui::UIManager::OpenMailMenu, {S::QuestsMenu, S::ChatScreen}, {S::MailMenu, S::ChatScreen}},
        {&ui::UIManager::OpenMailInboxMenu, {}, {S::MailInboxScreen}, {"inbox"}},
        {&ui::UIManager::OpenMailSentMenu, {}, {S::MailSentScreen}, {"sent"}},
        {&ui::UIManager::OpenMailSavedMenu, {}, {S::MailSavedScreen}, {"saved"}},
        {&ui::UIManager::CloseMailInboxMenu, {S::MailInboxScreen}, {}, {"close while inbox open"}},
        {&ui::UIManager::CloseMailSentMenu, {S::MailSentScreen}, {}, {"close"}},
        {&ui::UIManager::CloseMailReportMenu, {S::MailReportScreen}, {}},
        {&ui::UIManager::OpenAllianceMemberScreen,
         {S::AllianceViewScreen, S::MyAllianceMenu},
         {S::AllianceMemberScreen}},
        {&ui::UIManager::OpenCommentScreen, {S::AllianceViewScreen, S::MyAllianceMenu}, {S::AllianceCommentScreen}},
        {&ui::UIManager::OpenReceivedInvites, {S::AllianceMenuSentInvite}, {S::AllianceMenuReceivedInvite}},
        {&ui::UIManager::OpenSentInvites, {S::AllianceMenuReceivedInvite}, {S::AllianceMenuSentInvite}},
        {&ui::UIManager::CloseMyAllianceScreen, {S::MyAllianceMenu, S::ChatScreen}, {}},
        {&ui::UIManager::CloseAllianceScreen, {S::AllianceJoinCreateMenu, S::AllianceInviteMenu, S::QuestsMenu}, {}},
        {&ui::UIManager::OpenTroopAttackMenu, {}, {S::AttackScreen}},
        {&ui::UIManager::OpenAllianceMenu, {}, {S::AllianceJoinCreateMenu}},
        {&ui::UIManager::CloseReportScoutingMenu, {S::ScoutingReportSystem}, {}},
        {&ui::UIManager::CloseAllianceMemberScreen, {S::AllianceMemberScreen}, {S::AllianceMemberScreen}},
        {&ui::UIManager::CloseCommentScreen, {S::AllianceCommentScreen}, {S::AllianceCommentScreen}},
    };
    for (const Case& c : cases) {
        // New objects start active and the last case leaves its own screens open, so everything is
        // hidden before the case's own set is opened.
        for (auto& screen : manager.uIscreens) screen->SetActive(false);
        for (S screen : c.before) manager.OpenScreenByEnum(screen);
        // Cleared after the set-up, so only calls made by the operation itself are compared.
        heard.clear();
        (manager.*c.operation)();
        std::vector<S> open;
        for (int i = 0; i < EnumData::kUIScreenCount; ++i) {
            if (manager.IsOpen(static_cast<S>(i))) open.push_back(static_cast<S>(i));
        }
        std::vector<S> expected = c.after;
        // The scan above collects open screens in rising enum order, while the table lists them
        // freely; sorting makes the two comparable.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(open, expected) << "case " << (&c - cases);
        EXPECT_EQ(heard, c.hooks) << "case " << (&c - cases);
    }
    // The hooks hold references to heard and manager, which end with this test, so they must not
    // stay set for later ones.
    hooks = {};
}

}  // namespace
