// A particle system set off by Play(): its burst appears at once, it emits for its duration, reports how long it
// lasts, and is gone by then; an endless one keeps going.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_fixture.h"
#include "engine/render/world_quads.h"

namespace {

// Steps a particle system by hand, without engine frames, and checks how many particles live, when
// emission stops and what colour the quads get. MakeSystem adds the component with emission
// switched off, so a test starts it with Play(), and Run then advances it in ticks of a sixtieth
// of a second. The colour test passes a camera and a quad list straight to EmitQuads, with no
// renderer in between.
class ParticleBurstTest : public testing_scene::SceneTest {
protected:
    engine::ParticleSystem& MakeSystem(const engine::ParticleSettings& settings) {
        auto& particles = Make("Dust").AddComponent<engine::ParticleSystem>(settings, 5);
        particles.emitting = false;
        return particles;
    }
    static void Run(engine::ParticleSystem& particles, float seconds) {
        // Whole ticks only, so the simulated time is rounded up: 0.02 seconds takes two ticks.
        // Checks need some slack around an exact moment.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) particles.Simulate(1.0f / 60.0f);
    }
};

TEST_F(ParticleBurstTest, PlayReleasesTheBurstEmitsForItsDurationAndIsGoneWhenItSaysSo) {
    engine::ParticleSettings settings = engine::ParticleSettings::Dust();
    settings.capacity = 64;
    settings.burst = 12;
    settings.rate = 20.0f;
    settings.duration = 1.0f;
    settings.lifetime = 0.5f;
    engine::ParticleSystem& particles = MakeSystem(settings);
    EXPECT_FALSE(particles.IsAlive());
    // Longer than the 1.0 second of emission, because particles born at its end still have their
    // lifetime to run.
    EXPECT_FLOAT_EQ(particles.Duration(), 1.6f);

    particles.Play();
    EXPECT_EQ(particles.LiveCount(), 12);
    Run(particles, 0.9f);
    EXPECT_TRUE(particles.emitting);
    // 0.9 + 0.2 = 1.1 seconds is just past the duration of 1.0. Particles born shortly before the
    // stop have about half a second to live, so some must remain.
    Run(particles, 0.2f);
    EXPECT_FALSE(particles.emitting) << "it stops emitting once its duration is over";
    EXPECT_GT(particles.LiveCount(), 0);
    // 1.1 seconds have been simulated, so 1.6 - 1.1 = 0.5 are left; the extra 0.05 allows for the
    // ticks.
    Run(particles, particles.Duration() - 1.1f + 0.05f);
    EXPECT_FALSE(particles.IsAlive()) << "the last particle is gone by the duration it reports";

    particles.Play();  // again, from the start
    EXPECT_EQ(particles.LiveCount(), 12);
    EXPECT_TRUE(particles.emitting);
}

TEST_F(ParticleBurstTest, ABurstBeyondTheCapacityFillsThePoolAndAnEndlessSystemKeepsGoing) {
    engine::ParticleSettings settings = engine::ParticleSettings::Smoke();
    settings.capacity = 8;
    settings.burst = 20;
    engine::ParticleSystem& particles = MakeSystem(settings);
    // Zero is what an endless system reports, so it cannot be read as "already over": this one
    // still emits after 30 seconds.
    EXPECT_FLOAT_EQ(particles.Duration(), 0.0f);
    particles.Play();
    EXPECT_EQ(particles.LiveCount(), 8);
    Run(particles, 30.0f);
    EXPECT_TRUE(particles.emitting);
    EXPECT_GT(particles.LiveCount(), 0);
}

TEST_F(ParticleBurstTest, AGivenMaterialColoursEveryParticleWhichStillFadesByItsOwnAlpha) {
    engine::ParticleSettings settings = engine::ParticleSettings::Smoke();
    // Equal start and end colours, with no fade-in, keep the colour independent of a particle's
    // age, so it can be compared exactly.
    settings.startColor = settings.endColor = {0.2f, 0.2f, 0.2f, 1.0f};
    settings.burst = 1;
    settings.fadeIn = 0.0f;
    engine::ParticleSystem& particles = MakeSystem(settings);
    particles.Play();
    auto light = std::make_shared<engine::Material>();
    light->color = {1.0f, 0.9f, 0.8f, 0.5f};
    particles.material = light;
    engine::Camera& camera = Make("Eye", {0.0f, 0.0f, 10.0f}).AddComponent<engine::Camera>();
    engine::WorldQuads quads;
    particles.EmitQuads(quads, camera);
    ASSERT_FALSE(quads.vertices.empty());
    // The particle's own alpha is 1 here, so the material's 0.5 comes through unchanged, and the
    // particle's grey does not show at all.
    EXPECT_EQ(quads.vertices[0].color, engine::PackColor({1.0f, 0.9f, 0.8f, 0.5f}));
    particles.material = nullptr;
    // Without this, vertices[0] could still be the quad coloured by the material.
    quads.Clear();
    particles.EmitQuads(quads, camera);
    EXPECT_EQ(quads.vertices[0].color, engine::PackColor({0.2f, 0.2f, 0.2f, 1.0f})) << "without one, its own colour";
}

}  // namespace
