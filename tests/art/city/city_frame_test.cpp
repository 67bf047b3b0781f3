// The castle city as the budgets see it: every plot built, sites, glows and a dust burst going, drawn offscreen at
// each quality. An idle frame (flags, smoke, sails, water and the glows moving) allocates nothing, and a frame
// takes at most 100 draw calls, shadows included.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "art/city/city_models.h"
#include "engine/base/heap_counter.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/driver_leaks.h"
#include "platform/gpu/gpu.h"
#include "platform/system/clock.h"
#include "platform/window/window.h"

namespace {

// Every plot built: each kind of building once or more, three sites, three glows and a burst of dust.
void BuildFullCity(engine::Scene& scene) {
    const art::CityView city = art::BuildCity(scene);
    const std::vector<std::string_view> names = art::BuildingNames();
    const std::vector<art::CityPlot>& plan = art::CityPlots();
    for (std::size_t i = 0; i < plan.size(); ++i) {
        engine::Object& plot = *city.plots[i];
        if (i % 15 == 4) {
            art::BuildConstructionSite(plot).SetActive(true);
            continue;
        }
        const std::string_view building = plan[i].preplaced.empty() ? names[i % 18] : plan[i].preplaced;
        art::BuildBuildingModel(plot, building);
        if (i % 15 == 7) art::BuildBoostGlow(plot).SetActive(true);
    }
    engine::Object& burst = art::BuildDestructionBurst(*city.plots.front());
    burst.SetActive(true);
    burst.Require<engine::ParticleSystem>().Play();
}

class CityFrameTest : public ::testing::TestWithParam<engine::RenderQuality> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            platform::WindowSettings settings;
            settings.hidden = true;
            settings.vsync = false;
            window = platform::Window::Open(settings);
            gpu = platform::CreateGlesGpu();
            testing_gpu::PinLoadedLibraries();
        } catch (const std::exception& error) {
            GTEST_SKIP() << "no OpenGL ES 3.0 here, so the city is not drawn: " << error.what();
        }
    }
    void TearDown() override {
        renderer.reset();  // leaves the engine's draw hook, so it goes first
        engine.reset();
        gpu.reset();
        window.reset();
    }

    platform::SteppedClock clock;
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Gpu> gpu;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
};

TEST_P(CityFrameTest, AnIdleFrameOfTheFullCityAllocatesNothingAndStaysWithinTheDrawCallBudget) {
    engine = std::make_unique<engine::Engine>(clock);
    renderer = std::make_unique<engine::Renderer>(*gpu);
    renderer->SetQuality(GetParam());
    renderer->Light() = art::CityLight();
    renderer->SetDrawableSize({720, 1280});
    renderer->AttachTo(*engine);
    engine->GetWorld().RegisterScene(0, "city", BuildFullCity);
    const auto load = engine->GetWorld().LoadScene(0);
    for (int i = 0; i < 6; ++i) {  // loads, wakes, and uploads what it shows
        clock.Advance(1.0 / 60.0);
        engine->RunFrame();
    }
    ASSERT_TRUE(load->IsDone());

    engine::HeapScope idle;
    for (int i = 0; i < 5; ++i) {
        clock.Advance(1.0 / 60.0);
        engine->RunFrame();
    }
    if (engine::HeapCounting()) EXPECT_EQ(idle.Allocations(), 0) << "allocations in five idle frames";

    const engine::RenderStats stats = renderer->Stats();
    EXPECT_LE(stats.drawCalls, 100);
    EXPECT_GT(stats.visibleRenderers, 60);
    std::printf("city at quality %d: %d draw calls (%d for shadows), %lld triangles, %.3f ms to prepare\n",
                int(GetParam()), stats.drawCalls, stats.shadowDrawCalls, static_cast<long long>(stats.triangles),
                stats.prepareMilliseconds);
}

INSTANTIATE_TEST_SUITE_P(EachQuality, CityFrameTest,
                         ::testing::Values(engine::RenderQuality::Low, engine::RenderQuality::Medium,
                                           engine::RenderQuality::High));

}  // namespace
