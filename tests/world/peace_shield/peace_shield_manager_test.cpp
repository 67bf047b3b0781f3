// The castle view's shield ambience shows one state at a time, and the player's own shield state follows the
// shield, not the map's pooled castles.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/render_registry.h"
#include "engine/render/scene_light.h"
#include "engine/widgets/widget_fixture.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace {

class PeaceShieldManagerTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::RenderRegistry::Get().SetLight(&light);
        engine::Object& managers = engine::CreateObject("Managers");
        managers.SetActive(false);  // filled first, as the scene does, then woken
        ambience = &managers.AddComponent<world::PeaceShieldManager>();
        ambience->waterMaterial = water;
        on = &Mood("Dome");
        attacked = &Mood("Braziers");
        ambience->waterDirColorPeaceShieldOn = {{0.8f, 0.9f, 1.0f}, {0.2f, 0.6f, 1.0f, 0.45f}, *on};
        ambience->waterDirColorOnBeingAttacked = {{1.0f, 0.7f, 0.5f}, {0.5f, 0.1f, 0.1f, 0.5f}, *attacked};
        managers.SetActive(true);
    }
    void TearDown() override {
        engine::RenderRegistry::Get().SetLight(nullptr);
        WidgetTest::TearDown();
    }
    engine::Object& Mood(const char* name) {
        engine::Object& object = engine::CreateObject(name);
        object.SetActive(false);
        return object;
    }

    engine::SceneLight light;
    std::shared_ptr<engine::Material> water = std::make_shared<engine::Material>();
    world::PeaceShieldManager* ambience = nullptr;
    engine::Object* on = nullptr;
    engine::Object* attacked = nullptr;
};

TEST_F(PeaceShieldManagerTest, EachStateSetsTheWaterAndTheSunAndShowsItsObjectAlone) {
    // Waking applies the off state: the city as built.
    EXPECT_EQ(water->color.a, 0.0f);
    EXPECT_EQ(light.sunColor, engine::SceneLight{}.sunColor);
    EXPECT_FALSE(world::PeaceShieldManager::OwnShieldUp());

    ambience->PeaceShieldOn();
    EXPECT_EQ(water->color, glm::vec4(0.2f, 0.6f, 1.0f, 0.45f));
    EXPECT_EQ(light.sunColor, glm::vec3(0.8f, 0.9f, 1.0f));
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_TRUE(world::PeaceShieldManager::OwnShieldUp());

    // Being attacked changes the mood, not the shield.
    ambience->OnBeingAttacked();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(attacked->ActiveSelf());
    EXPECT_TRUE(world::PeaceShieldManager::OwnShieldUp());

    ambience->PeaceShieldOff();
    EXPECT_FALSE(attacked->ActiveSelf());
    EXPECT_EQ(light.sunColor, engine::SceneLight{}.sunColor);
    EXPECT_FALSE(world::PeaceShieldManager::OwnShieldUp());

    // A shield restored at start-up counts before the map shows the castle.
    ambience->SetOwnShieldUp(true);
    EXPECT_TRUE(world::PeaceShieldManager::OwnShieldUp());
}

}  // namespace
