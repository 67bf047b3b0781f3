// The effects a plot carries: built hidden; the dust burst says how long it lasts and takes a start colour; the
// boost glow takes any tint and keeps its rings' softness from the bright inner edge outwards.
#include <gtest/gtest.h>

#include "art/city/city_models.h"
#include "art/city/city_scene_fixture.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_sprite.h"

namespace {

class CityEffectsTest : public city_testing::CitySceneTest {};

TEST_F(CityEffectsTest, EachEffectIsBuiltHiddenUnderItsPlot) {
    engine::Object& plot = root->AddChild("urban_1");
    for (engine::Object* effect :
         {&art::BuildConstructionSite(plot), &art::BuildDestructionBurst(plot), &art::BuildBoostGlow(plot)}) {
        EXPECT_EQ(effect->Parent(), &plot);
        EXPECT_FALSE(effect->ActiveSelf()) << effect->Name();
    }
}

TEST_F(CityEffectsTest, TheBurstLastsAsLongAsItSaysInTheColourItIsGiven) {
    engine::Object& burst = art::BuildDestructionBurst(root->AddChild("rural_1"));
    auto& particles = burst.Require<engine::ParticleSystem>();
    EXPECT_GT(particles.Duration(), 1.0f);
    EXPECT_LT(particles.Duration(), 5.0f);
    particles.settings.startColor = {0.9f, 0.2f, 0.1f, 1.0f};
    burst.SetActive(true);
    particles.Play();
    EXPECT_GT(particles.LiveCount(), 0);
    for (float t = 0.0f; t < particles.Duration() + 0.1f; t += 1.0f / 60.0f) Frame();
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(CityEffectsTest, TheGlowTakesItsTintOnEveryRingAndStaysSoft) {
    engine::Object& glow = art::BuildBoostGlow(root->AddChild("rural_2"));
    const glm::vec3 green{0.3f, 0.9f, 0.3f};
    art::SetBoostGlowTint(glow, green);
    art::SetBoostGlowTint(glow, green);  // twice: the softness is the glow's own, not read back from the last tint
    std::vector<float> alphas;
    for (const auto& component : glow.Components()) {
        if (const auto* ring = dynamic_cast<const engine::WorldRing*>(component.get())) {
            EXPECT_EQ(glm::vec3(ring->color), green);
            alphas.push_back(ring->color.a);
        }
    }
    ASSERT_GE(alphas.size(), 2u);
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LT(alphas[i], alphas[i - 1]);
}

}  // namespace
