// The first-generation building managers: a plot's level is replaced rather than added to, the highest level
// counts, and hiding the panel undoes what showing it did.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "army/barracks/move_model_new.h"
#include "city/buildings/legacy/barrack_manager.h"
#include "city/buildings/legacy/farm_manager.h"
#include "city/buildings/legacy/wall_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"

namespace {

// Runs the farm, wall and barracks managers on a small widget tree, feeding them levels by plot
// and reading back the highest one. Each manager keeps its own plot dictionary, but the wall and
// the barracks share one model rotator, so deleting through either ends the same turn. The wall
// also holds a camera, whose rotation it has to know before its panel is shown, which makes the
// set-up order matter.
class LegacyManagersTest : public ::testing::Test, protected testing_support::WidgetWorld {
protected:
    void SetUp() override { Open(); }
    // Faults counted by the engine fail a test even when its own expectations passed.
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }
};

TEST_F(LegacyManagersTest, APlotKeepsOneLevelTheHighestCountsAndDeletingHidesThePanel) {
    engine::Object& holder = screen->AddChild("Farm Manager");
    auto& farm = holder.AddComponent<city::legacy::FarmManager>();
    farm.buildings = EnumData::Buildings::Farm;
    farm.foodProductionRate = 1200;
    farm.foodProductionRateText = engine::MakeLabel(holder, "");
    engine::Object& panel = holder.AddChild("Panel");
    farm.UIElement = panel;
    Frame();

    EXPECT_EQ(farm.GetMaxLevelOfThisBuildingavailable(), -1);
    farm.SetModifyingParametersOnbuildingAdd("rural_1", 3, false);
    farm.SetModifyingParametersOnbuildingAdd("rural_2", 2, true);
    // The second level for rural_1 takes the place of the 3, so two plots stay on record and the
    // highest level goes from 3 to 5.
    farm.SetModifyingParametersOnbuildingAdd("rural_1", 5, false);
    ASSERT_EQ(farm.buildingLevelAtPlotDic.size(), 2u);
    EXPECT_EQ(farm.buildingLevelAtPlotDic.at("rural_1").level, 5);
    EXPECT_EQ(farm.buildingLevelAtPlotDic.at("rural_1").buildings, EnumData::Buildings::Farm);
    EXPECT_EQ(farm.GetMaxLevelOfThisBuildingavailable(), 5);
    EXPECT_EQ(farm.foodProductionRateText->Text(), "1200");

    farm.ActivateUIelement();
    EXPECT_TRUE(panel.ActiveSelf());
    farm.SetModifyingParametersOnbuildingDelete("rural_1", 5);
    // A plot that was never added is ignored: the 2 on rural_2 remains the highest.
    farm.SetModifyingParametersOnbuildingDelete("nowhere", 1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(farm.GetMaxLevelOfThisBuildingavailable(), 2);
    farm.SetModifyingParametersOnbuildingDelete("rural_2", 2);
    EXPECT_EQ(farm.GetMaxLevelOfThisBuildingavailable(), -1);
}

TEST_F(LegacyManagersTest, DeletingEndsTheModelsTurnAndTheWallGivesTheCameraBackItsRotation) {
    engine::Object& model = screen->AddChild("Model");
    auto& rotator = model.AddComponent<army::MoveModelNew>();
    engine::Object& camera = screen->AddChild("Camera Holder");
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    // The turn is applied before the wall wakes, so 30 degrees is the rotation it has to restore
    // later.
    camera.SetLocalRotation(turned);

    // Set up hidden, as a scene is, so the wall reads its camera when it wakes.
    engine::Object& wallHolder = screen->AddChild("Wall Manager");
    wallHolder.SetActive(false);
    auto& wall = wallHolder.AddComponent<city::legacy::WallManager>();
    wall.camTrans = camera;
    wall.moveModelNewScript = rotator;
    wall.trapTroopCapacity = 250.0f;
    engine::Object& barracksHolder = screen->AddChild("Barrack Manager");
    auto& barracks = barracksHolder.AddComponent<city::legacy::BarrackManager>();
    barracks.moveModelNewScript = rotator;
    wallHolder.SetActive(true);
    Frame();
    EXPECT_EQ(city::legacy::WallManager::instance.TryGet(), &wall);
    EXPECT_FLOAT_EQ(wall.TrapTroopCapacity(), 250.0f);

    wall.ActivateUIelement();
    // Showing the panel brings the camera to no rotation at all, which makes the later return to
    // 30 degrees visible.
    EXPECT_NEAR(glm::angle(camera.LocalRotation()), 0.0f, 1e-5f);
    // Set by hand, so the false after the deletion can only come from the manager.
    rotator.touchDetectionstarted = true;
    wall.SetModifyingParametersOnbuildingAdd("wall", 4, true);
    wall.SetModifyingParametersOnbuildingDelete("wall", 4);
    EXPECT_FALSE(rotator.touchDetectionstarted);
    // A rotation times the inverse of an equal one is the identity, so an angle near 0 means the
    // camera is back where it was.
    EXPECT_NEAR(glm::angle(camera.LocalRotation() * glm::inverse(turned)), 0.0f, 1e-5f);

    // Set again because the wall's deletion has already cleared the shared flag.
    rotator.touchDetectionstarted = true;
    barracks.SetModifyingParametersOnbuildingAdd("urban_1", 2, true);
    barracks.SetModifyingParametersOnbuildingDelete("urban_1", 2);
    EXPECT_FALSE(rotator.touchDetectionstarted);
    EXPECT_EQ(barracks.GetMaxLevelOfThisBuildingavailable(), -1);
}

}  // namespace
