// The kingdom map at its busiest, played frame by frame: 2,000 elements and a hundred marches in the window.
// The figures are the client's own work in a frame (no GPU drawing), and the longest frame among those that
// place a fresh window of that size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "support/local_server.h"
#include "support/map_crowd.h"
#include "support/player.h"
#include "world/cameras/camera_rigs.h"
#include "world/cameras/camera_x.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/kingdom/kingdom_requests.h"

namespace {

double FrameMs(support::Player& player) {
    player.Clock().Advance(1.0 / 60.0);
    const auto start = std::chrono::steady_clock::now();
    player.Host().RunFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void MapWithTwoThousandElements(benchmark::State& state) {
    support::LocalServer server;
    support::Player player({.serverUrl = server.Url(), .serverControl = true});
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Map");
    world::KingdomObjectHandler& map = *world::KingdomObjectHandler::instance;
    map.elementsLoadRangeX = map.elementsLoadRangeY = 50;
    // Each window asked for is answered with a crowd around it; the answer is placed in the frame it arrives in,
    // so its placing counts to that frame.
    std::function<void()> pending;
    world::KingdomRequests::send = [&pending](const std::string& address, core::ResponseHandlerDelegate onAnswer) {
        if (address.find("gettheallelementsfromkingdomview") == std::string::npos) {
            world::KingdomRequests::SendThroughPipeline(address, std::move(onAnswer));
            return;
        }
        const world::KingdomObjectHandler& handler = *world::KingdomObjectHandler::instance;
        const glm::ivec2 around{handler.rangeObj.min_x + 25, handler.rangeObj.min_y + 25};
        pending = [onAnswer = std::move(onAnswer), text = support::MapCrowd(around)] { onAnswer(text); };
    };
    // Fresh windows far apart: every object of the next stands on new cells.
    double slowestPlacing = 0.0;
    engine::Object& boom = *map.cameraX->cameraBoom;
    for (const glm::ivec2 cell : {glm::ivec2(120, 120), glm::ivec2(480, 480), glm::ivec2(120, 480)}) {
        boom.SetWorldPosition({cell.x + 0.5f - 3.0f, world::MapStartHeight(), cell.y + 0.5f - 3.0f});
        for (int i = 0; i < 30; ++i) {
            FrameMs(player);
            if (pending) {
                const auto start = std::chrono::steady_clock::now();
                std::exchange(pending, {})();
                const double placing =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                slowestPlacing = std::max(slowestPlacing, placing + FrameMs(player));
            }
        }
    }

    std::vector<double> times;
    for (auto _ : state) times.push_back(FrameMs(player));
    std::sort(times.begin(), times.end());
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["placing_ms"] = slowestPlacing;
    state.counters["elements"] = static_cast<double>(map.kingdomElementsData->data.size());
    state.counters["draw_calls"] = player.Stats().drawCalls;
    world::KingdomRequests::send = world::KingdomRequests::SendThroughPipeline;
}
BENCHMARK(MapWithTwoThousandElements)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
