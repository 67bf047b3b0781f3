// The ally walks into the Barracks: the castle camera flies into the hall, a type board takes it to the tier
// wall, a window opens the training screen on its tier's kind, and three steps back bring the city's view back
// exactly as it was. The Wall goes straight to the trap wall, and back from there leads out at once.
#include <gmock/gmock.h>

#include <chrono>

#include "army/barracks/barrack_system.h"
#include "army/barracks/barrack_ui_manager.h"
#include "army/barracks/window_open_to_character.h"
#include "army/troops/troop_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "support/journey.h"
#include "support/screen_registry.h"

namespace {

using State = EnumData::CameraStateBarrack;

const bool kBarracksScreens = [] {
    const std::string ally = "ally@varnholt.test";
    support::RegisterTappedScreen("barracks hall", ally, {"Barracks", "EnterBarracks"});
    support::RegisterTappedScreen("wall traps", ally, {"Wall", "VisitWall"});
    return true;
}();

class BarracksJourney : public support::Journey {
protected:
    army::BarrackSystem& System() { return army::BarrackSystem::instance.Get(); }
    State Now() { return System().barrackManager->camState; }
    engine::Camera& Camera() { return System().myTroopCam.Get(); }
    // Plays on until the camera's move has ended.
    void Settle() {
        player.PlayUntil([this] { return !System().barrackManager->camTransitioning; }, "the camera's move");
    }
};

TEST_F(BarracksJourney, InfantryThroughTheTierWallToTrainingAndBackOutToTheCityAsItWas) {
    player.Login("ally@varnholt.test", "varnholt");
    const engine::Object* cityParent = Camera().Owner().Parent();
    const glm::vec3 cityPlace = Camera().Owner().LocalPosition();
    const float cityView = Camera().fieldOfView;

    player.Tap("Barracks", "EnterBarracks");
    EXPECT_EQ(Now(), State::BarrackScene);
    EXPECT_EQ(Camera().fieldOfView, 65.0f);
    EXPECT_NE(Camera().Owner().Parent(), cityParent);

    player.Tap("Infantry");
    Advance(std::chrono::seconds(3));
    Settle();
    EXPECT_EQ(Now(), State::TroopSelectionWall);
    ASSERT_FALSE(System().windows.empty());
    EXPECT_EQ(System().windows.front()->myOpeningID, "infantry_peasants");

    player.Tap("TierWindow1");
    EXPECT_EQ(Now(), State::TroopTrainingScreen);
    EXPECT_EQ(Camera().projection, engine::Projection::Orthographic);
    ASSERT_NE(army::TroopManager::instance->troopDataUnitSelected, nullptr);
    EXPECT_EQ(army::TroopManager::instance->troopDataUnitSelected->troopID, "infantry_peasants");
    EXPECT_TRUE(army::TroopManager::instance->trainingScreen->ActiveInHierarchy());

    player.Tap("Back");
    EXPECT_EQ(Now(), State::TroopSelectionWall);
    EXPECT_EQ(Camera().projection, engine::Projection::Perspective);
    EXPECT_FALSE(army::TroopManager::instance->trainingScreen->ActiveInHierarchy());

    player.Tap("BarracksBack");
    Advance(std::chrono::seconds(3));
    Settle();
    EXPECT_EQ(Now(), State::BarrackScene);

    player.Tap("BarracksBack");
    EXPECT_EQ(Camera().Owner().Parent(), cityParent);
    EXPECT_EQ(Camera().Owner().LocalPosition(), cityPlace);
    EXPECT_EQ(Camera().fieldOfView, cityView);
}

TEST_F(BarracksJourney, TheWallGoesStraightToItsTrapsAndBackLeadsOutAtOnce) {
    player.Login("ally@varnholt.test", "varnholt");
    const engine::Object* cityParent = Camera().Owner().Parent();

    player.Tap("Wall", "VisitWall");
    EXPECT_EQ(Now(), State::TroopSelectionWall);
    EXPECT_EQ(Camera().fieldOfView, 100.0f);
    ASSERT_EQ(System().windows.size(), 4u);
    EXPECT_EQ(System().windows[3]->myOpeningID, "traps_knights");

    player.Tap("BarracksBack");
    EXPECT_EQ(Camera().Owner().Parent(), cityParent);
}

}  // namespace
