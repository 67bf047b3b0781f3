// The city as BuildCity leaves it: the plots in plan order, each named by its id at its place and turn, showing
// an empty plot unless it is special; the castle camera on its own object, looking down at the town.
#include <gtest/gtest.h>

#include <cmath>

#include "art/city/city_models.h"
#include "art/city/city_scene_fixture.h"
#include "engine/render/camera.h"

namespace {

class CityViewTest : public city_testing::CitySceneTest {};

TEST_F(CityViewTest, ThePlotsStandInPlanOrderWhereThePlanPutsThem) {
    const art::CityView city = art::BuildCity(*scene);
    const std::vector<art::CityPlot>& plan = art::CityPlots();
    ASSERT_EQ(city.plots.size(), plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const engine::Object& plot = *city.plots[i];
        EXPECT_EQ(plot.Name(), plan[i].id);
        EXPECT_FLOAT_EQ(plot.LocalPosition().x, plan[i].x);
        EXPECT_FLOAT_EQ(plot.LocalPosition().z, plan[i].z);
        EXPECT_NEAR(std::remainder(plot.LocalEulerAngles().y - plan[i].yaw, 360.0f), 0.0f, 0.01f) << plan[i].id;
        EXPECT_EQ(plot.Find("Empty Plot") != nullptr, plan[i].kind != art::PlotKind::Special) << plan[i].id;
    }
}

TEST_F(CityViewTest, TheCastleCameraLooksDownAtTheTownFromItsOwnObject) {
    const art::CityView city = art::BuildCity(*scene);
    ASSERT_TRUE(city.camera);
    const engine::Object& object = city.camera->Owner();
    EXPECT_EQ(object.Name(), "Castle Camera");
    EXPECT_EQ(object.Parent(), nullptr) << "the camera rigs move it on its own";
    EXPECT_FLOAT_EQ(city.camera->fieldOfView, 26.0f);
    EXPECT_NEAR(object.LocalEulerAngles().x, 42.0f, 0.01f);
    EXPECT_NEAR(glm::length(object.WorldPosition()), 180.0f, 0.01f);
    city.camera->SetScreenSize({1080, 1920});
    const glm::vec3 town = city.camera->WorldToScreen({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(town.x, 540.0f, 1.0f);
    EXPECT_NEAR(town.y, 960.0f, 1.0f);
}

}  // namespace
