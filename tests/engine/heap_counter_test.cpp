/*
 * Checks that a settled engine runs its frames without touching the heap, with fifty ticking
 * objects that each run a looping task. HeapScope counts from where it is created, so the setup
 * and a few frames with the tasks running must come before the measured scope. One known
 * allocation first proves that the counter counts at all.
 */
#include "engine/base/heap_counter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/system/clock.h"

namespace {

class Ticker : public engine::Component {
public:
    Ticker() : Component(engine::kUpdatePhase | engine::kLateUpdatePhase) {}
    void Update() override { ++ticks; }
    // At 60 frames a second the wait lasts about 15 frames, so the 120 measured frames cover
    // several wake-ups of each task and not just waiting.
    engine::Task Loop() {
        while (true) co_await engine::Seconds(0.25);
    }
    int ticks = 0;
};

TEST(HeapCounter, AnIdleFrameOfObjectsAndTasksAllocatesNothing) {
    if (!engine::HeapCounting()) GTEST_SKIP() << "the sanitizers own operator new";
    {
        engine::HeapScope scope;
        auto made = std::make_unique<int>(1);
        asm volatile("" : : "g"(made.get()) : "memory");  // keep the compiler from eliding the allocation
        EXPECT_EQ(scope.Allocations(), 1);
    }
    platform::SteppedClock clock;
    engine::Engine engine(clock);
    engine.GetWorld().RegisterScene(0, "idle", [](engine::Scene& scene) {
        for (int i = 0; i < 50; ++i) scene.CreateRoot("object").AddComponent<Ticker>();
    });
    engine.GetWorld().LoadScene(0);
    for (int i = 0; i < 3; ++i) {
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    }
    for (std::size_t i = 0; i < engine.GetWorld().ActiveScene().RootCount(); ++i) {
        auto& ticker = engine.GetWorld().ActiveScene().Root(i).Require<Ticker>();
        ticker.StartTask(ticker.Loop());
    }
    // Lets the tasks start and reach their first wait, so that what this allocates is not counted
    // below.
    for (int i = 0; i < 3; ++i) {
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    }
    engine::HeapScope idle;
    for (int i = 0; i < 120; ++i) {
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    }
    EXPECT_EQ(idle.Allocations(), 0);
}

}  // namespace
