// The city at its fullest, played frame by frame: a building on every plot and fifty constructions counting
// down, flags, smoke and the glows moving. The figure is the client's own work in a frame (no GPU drawing: this
// machine draws by software), and the heap the client holds in the city, before and after a look at the map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/timers/time_manager.h"
#include "engine/base/heap_counter.h"
#include "support/full_city.h"
#include "support/local_server.h"
#include "support/player.h"

namespace {

void FullCityWithFiftyTimers(benchmark::State& state) {
    support::LocalServer server;
    support::Player player({.serverUrl = server.Url(), .serverControl = true});
    player.Login("ally@varnholt.test", "varnholt");
    support::FillTheCity();
    const core::TimeManager& timers = *core::TimeManager::instance;
    player.Advance(std::chrono::seconds(2));

    std::vector<double> times;
    for (auto _ : state) {
        player.Clock().Advance(1.0 / 60.0);
        const auto start = std::chrono::steady_clock::now();
        player.Host().RunFrame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["timers"] = static_cast<double>(timers.timerDataDic.size());
    state.counters["heap_mb"] = static_cast<double>(engine::Heap().liveBytes) / (1024.0 * 1024.0);
    // The map's land is built the first time it is looked at, and stays for the way back.
    player.Tap("Map");
    player.Advance(std::chrono::seconds(2));
    player.Tap("City");
    player.Advance(std::chrono::seconds(2));
    state.counters["heap_after_map_mb"] = static_cast<double>(engine::Heap().liveBytes) / (1024.0 * 1024.0);
}
BENCHMARK(FullCityWithFiftyTimers)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
