// The village as the budgets see it: drawn offscreen at each quality, an idle frame (nothing changing but the
// flags and smoke) allocates nothing and takes at most 100 draw calls, shadows included.
#include <gtest/gtest.h>

#include <vector>

#include "art/vista/village.h"
#include "engine/base/heap_counter.h"
#include "platform/driver_leaks.h"
#include "platform/offscreen_frame.h"

namespace {

class VillageFrameTest : public testing_gpu::OffscreenFrameTest {};

TEST_P(VillageFrameTest, AnIdleFrameAllocatesNothingAndStaysWithinTheDrawCallBudget) {
    Load("village", art::BuildVillage, art::VillageLight());

    {
        engine::HeapScope probe;  // proves that the counter counts
        std::vector<int> reserved;
        reserved.reserve(16);
        asm volatile("" : : "g"(reserved.data()) : "memory");
        if (engine::HeapCounting()) ASSERT_EQ(probe.Allocations(), 1) << "the allocation counter is not in place";
    }
    const std::int64_t idle = IdleAllocations();
    if (engine::HeapCounting()) EXPECT_EQ(idle, 0) << "allocations in five idle frames";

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
