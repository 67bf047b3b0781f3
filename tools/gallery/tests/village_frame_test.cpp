// The village as the budgets see it: drawn offscreen at each quality, an idle frame (nothing changing but the
// flags and smoke) allocates nothing and takes at most 100 draw calls, shadows included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "art/vista/village.h"
#include "engine/base/heap_counter.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "platform/driver_leaks.h"
#include "platform/gpu/gpu.h"
#include "platform/system/clock.h"
#include "platform/window/window.h"

namespace {

class VillageFrameTest : public ::testing::TestWithParam<engine::RenderQuality> {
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
            GTEST_SKIP() << "no OpenGL ES 3.0 here, so the village is not drawn: " << error.what();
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

TEST_P(VillageFrameTest, AnIdleFrameAllocatesNothingAndStaysWithinTheDrawCallBudget) {
    engine = std::make_unique<engine::Engine>(clock);
    renderer = std::make_unique<engine::Renderer>(*gpu);
    renderer->SetQuality(GetParam());
    renderer->Light() = art::VillageLight();
    renderer->SetDrawableSize({720, 1280});
    renderer->AttachTo(*engine);
    engine->GetWorld().RegisterScene(0, "village", art::BuildVillage);
    const auto load = engine->GetWorld().LoadScene(0);
    for (int i = 0; i < 6; ++i) {  // loads, wakes, and uploads what it shows
        clock.Advance(1.0 / 60.0);
        engine->RunFrame();
    }
    ASSERT_TRUE(load->IsDone());

    {
        engine::HeapScope probe;  // proves that the counter counts
        std::vector<int> reserved;
        reserved.reserve(16);
        asm volatile("" : : "g"(reserved.data()) : "memory");
        if (engine::HeapCounting()) ASSERT_EQ(probe.Allocations(), 1) << "the allocation counter is not in place";
    }
    engine::HeapScope idle;
    for (int i = 0; i < 5; ++i) {
        clock.Advance(1.0 / 60.0);
        engine->RunFrame();
    }
    if (engine::HeapCounting()) EXPECT_EQ(idle.Allocations(), 0) << "allocations in five idle frames";

    const engine::RenderStats stats = renderer->Stats();
    EXPECT_LE(stats.drawCalls, 100);
    EXPECT_GT(stats.visibleRenderers, 50);
    if (GetParam() == engine::RenderQuality::Low) {
        EXPECT_EQ(stats.shadowDrawCalls, 0);
    } else {
        EXPECT_GT(stats.shadowDrawCalls, 0);
    }
    RecordProperty("draw_calls", stats.drawCalls);
    std::printf("village at %s quality: %d draw calls (%d for shadows), %lld triangles\n",
                GetParam() == engine::RenderQuality::Low      ? "low"
                : GetParam() == engine::RenderQuality::Medium ? "medium"
                                                              : "high",
                stats.drawCalls, stats.shadowDrawCalls, static_cast<long long>(stats.triangles));
}

INSTANTIATE_TEST_SUITE_P(EachQuality, VillageFrameTest,
                         ::testing::Values(engine::RenderQuality::Low, engine::RenderQuality::Medium,
                                           engine::RenderQuality::High));

}  // namespace
