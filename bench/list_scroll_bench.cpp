// The client's own work per frame while a finger scrolls a 200-row list: layout and the draw list (no GPU).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/widgets/long_list.h"

namespace {

void ScrollingList200Rows(benchmark::State& state) {
    testing_support::WidgetWorld world;
    world.Open();
    engine::ScrollList list = testing_support::BuildLongList(world);
    world.Frame();
    world.Frame();
    for (float y : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {  // every row once through, so each glyph is in the atlas
        list.view->SetNormalizedPosition({0, y});
        world.Frame();
    }
    list.view->SetNormalizedPosition({0, 1});
    world.Frame();

    std::vector<double> times;
    glm::vec2 at = world.PixelOf(list.view->Owner());
    world.Send(platform::InputKind::PointerDown, at);
    world.Frame();
    int step = 0;
    for (auto _ : state) {
        at.y += (step++ / 100) % 2 == 0 ? -14.0f : 14.0f;
        world.Send(platform::InputKind::PointerMove, at);
        const auto start = std::chrono::steady_clock::now();
        world.Frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["median_ms"] = times[times.size() / 2];
}
BENCHMARK(ScrollingList200Rows)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
