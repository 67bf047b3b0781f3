// The data screens: one shown at a time, chosen by position or by tag.
#include <gtest/gtest.h>

#include <string>

#include "core/frame/identity.h"
#include "core/screens/screen_manager.h"
#include "engine/base/log.h"
#include "engine/net/engine_loop.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace {

class ScreenManagerTest : public ::testing::Test {
protected:
    ScreenManagerTest() {
        // Clears faults counted before this point, so that the check in the destructor speaks for
        // this test alone.
        engine::ResetFaultCount();
        engine::Scene& scene = loop.engine.GetWorld().ActiveScene();
        manager = &scene.CreateRoot("ScreenManager").AddComponent<core::ScreenManager>();
        // The order here fixes the positions used below: Profile is 0, Hero is 1 and Gear is 2.
        // Every object is switched off, so no screen is shown at the start.
        for (const char* tag : {"Profile", "Hero", "Gear"}) {
            engine::Object& object = scene.CreateRoot(tag);
            auto& screen = object.AddComponent<core::BaseScreen>();
            screen.SCREEN_TAG = tag;
            object.SetActive(false);
            manager->screens.emplace_back(screen);
        }
        loop.Frame();
    }
    ~ScreenManagerTest() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // The tags of the screens shown, and of the current one.
    std::string Shown() const {
        // The part before the bar comes from the objects' active flags and the part after it from
        // currentScreen, so the two can disagree: after closeScreen the text is "| Profile". Each
        // entry is dereferenced, so all the screens must still exist.
        std::string shown;
        for (const auto& screen : manager->screens) {
            if (screen->Owner().ActiveSelf()) shown += screen->SCREEN_TAG + " ";
        }
        const core::BaseScreen* current = manager->currentScreen.TryGet();
        return shown + "| " + (current != nullptr ? current->SCREEN_TAG : "none");
    }

    net_test::EngineLoop loop;
    core::ScreenManager* manager = nullptr;
};

TEST_F(ScreenManagerTest, OneScreenAtATimeByPositionOrTag) {
    EXPECT_EQ(Shown(), "| none");
    // The explicit std::size_t selects the overload that takes a position; a string selects the
    // one that takes a tag.
    manager->openScreen(std::size_t{1});
    EXPECT_EQ(Shown(), "Hero | Hero");
    manager->openScreen("Gear");
    EXPECT_EQ(Shown(), "Gear | Gear");
    manager->openScreen("Nowhere");
    EXPECT_EQ(Shown(), "Gear | Gear") << "an unknown tag leaves the open screen open";
    manager->openScreen(std::size_t{3});
    EXPECT_EQ(Shown(), "| none") << "one past the last: the current one closes and none is current";
    manager->openScreen("Nowhere");
    EXPECT_EQ(Shown(), "| none");
    manager->openScreen(std::size_t{0});
    // Closing hides the screen but leaves it current, unlike opening one past the last, which
    // clears both.
    manager->closeScreen();
    EXPECT_EQ(Shown(), "| Profile");
    manager->openScreen("Hero");
    EXPECT_EQ(Shown(), "Hero | Hero");

    // A screen whose object has gone is passed over.
    engine::Destroy(manager->screens[1]->Owner());
    // Lets the destruction take effect before the list is searched again.
    loop.Frame();
    // Gear stands behind the destroyed entry, so the search by tag has to get past position 1 to
    // reach position 2.
    manager->openScreen("Gear");
    EXPECT_EQ(manager->currentScreen->SCREEN_TAG, "Gear");
    // The destroyed screen keeps its place in the list. Had the list closed up, position 1 would
    // now be Gear; instead no screen is current.
    manager->openScreen(std::size_t{1});
    EXPECT_EQ(manager->currentScreen.TryGet(), nullptr);
}

}  // namespace
