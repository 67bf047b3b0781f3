// The castle city as the budgets see it: every plot built, sites, glows and a dust burst going, drawn offscreen at
// each quality. An idle frame (flags, smoke, sails, water and the glows moving) allocates nothing, and a frame
// takes at most 100 draw calls, shadows included.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "art/city/city_models.h"
#include "engine/base/heap_counter.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "platform/driver_leaks.h"
#include "platform/offscreen_frame.h"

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

class CityFrameTest : public testing_gpu::OffscreenFrameTest {};

TEST_P(CityFrameTest, AnIdleFrameOfTheFullCityAllocatesNothingAndStaysWithinTheDrawCallBudget) {
    Load("city", BuildFullCity, art::CityLight());

    const std::int64_t idle = IdleAllocations();
    if (engine::HeapCounting()) EXPECT_EQ(idle, 0) << "allocations in five idle frames";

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
