// A warm start to the city on loopback: the tables already cached and the account saved, a client on the real
// clock at sixty frames a second from its first frame until the world is entered (offscreen and without drawing:
// this machine draws by software, and the budget leaves the GPU driver aside). The
// figure is the wall time; the slowest frame is the client's own work in one frame. Budget: at most 4 s, and no
// frame over 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/client/client_host.h"
#include "app/game/game_content.h"
#include "core/requests/dashboard_manager.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "platform/secrets/secret_store.h"
#include "support/local_server.h"
#include "support/player.h"

namespace {

using Clock = std::chrono::steady_clock;

bool InWorld(app::ClientHost& host) {
    const core::DashboardManager* dashboard = core::DashboardManager::existing();
    return dashboard != nullptr && dashboard->isMainLoadingComplete && host.Engine().GetWorld().FindScene(0) == nullptr;
}

void WarmStartToTheCity(benchmark::State& state) {
    support::LocalServer server({.manualClock = false});
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "varnholt-warm-start";
    std::filesystem::remove_all(data);
    platform::MemorySecretStore secrets;
    {
        // The cold start: the tables come and the account is saved, in the driver's hands.
        support::Player player({.serverUrl = server.Url(), .serverControl = true, .dataFolder = data});
        player.Login("veteran@varnholt.test", "varnholt");
        secrets.Store("varnholt");
    }
    double seconds = 0.0, slowest = 0.0;
    for (auto _ : state) {
        app::ClientOptions options;
        options.settings.serverUrl = server.Url();
        options.settings.dataFolder = data.string();
        options.window = app::WindowMode::Offscreen;
        options.vsync = false;
        options.muted = true;
        // Drawing here is software emulation of a GPU; the budget is the client's own work, the driver aside.
        options.drawEveryFrame = false;
        options.secrets = &secrets;
        options.content = app::StartGame;
        const auto started = Clock::now();
        auto host = std::make_unique<app::ClientHost>(std::move(options));
        slowest = 0.0;
        while (!InWorld(*host) && Clock::now() - started < std::chrono::seconds(30)) {
            const auto frame = Clock::now();
            host->RunFrame();
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - frame).count());
            std::this_thread::sleep_until(frame + std::chrono::microseconds(16667));  // a phone's 60 frames a second
        }
        seconds = std::chrono::duration<double>(Clock::now() - started).count();
        if (!InWorld(*host)) state.SkipWithError("the world was not entered");
        state.SetIterationTime(seconds);
    }
    state.counters["seconds"] = seconds;
    state.counters["slowest_frame_ms"] = slowest;
    std::filesystem::remove_all(data);
}
BENCHMARK(WarmStartToTheCity)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
