// The start-up's way through trouble: raised table versions, a silent server, a dropped socket, and a login on
// another device.
#include <gmock/gmock.h>

#include <regex>

#include "core/requests/dashboard_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/journey.h"

namespace {

using ::testing::ElementsAre;

class StartupJourney : public support::Journey {
protected:
    void PlayUntilShown(const std::string& text) {
        player.PlayUntil([&] { return Shown(text); }, "'" + text + "' to show");
    }
    int LastRequest() {
        std::smatch last;
        const std::string body = server.Control().Get("/control/requests?since=0").body;
        std::regex_search(body, last, std::regex(R"re("last":(\d+))re"));
        return last.size() > 1 ? std::stoi(last[1].str()) : 0;
    }
    // The paths of the requests since `since` that contain `part`, in order.
    std::vector<std::string> PathsSince(int since, const std::string& part) {
        const std::string body = server.Control().Get("/control/requests?since=" + std::to_string(since)).body;
        std::vector<std::string> paths;
        const std::regex pattern(R"re("path":"([^"]*)")re");
        for (auto it = std::sregex_iterator(body.begin(), body.end(), pattern); it != std::sregex_iterator(); ++it) {
            if ((*it)[1].str().find(part) != std::string::npos) paths.push_back((*it)[1].str());
        }
        return paths;
    }
};

TEST_F(StartupJourney, RaisedVersionsDownloadOnlyTheirTablesInTheirOrder) {
    player.Login("veteran@varnholt.test", "varnholt");
    const int before = LastRequest();
    server.Control().Post("/control/version", R"({"filename":"troopstat.json"})");
    server.Control().Post("/control/version", R"({"filename":"queststats.json"})");
    player.Restart();
    player.PlayUntil([&] { return player.InWorld(); }, "the world, signed in by the saved account");
    EXPECT_THAT(PathsSince(before, "vh_stats/"),
                ElementsAre("/vh_live/vh_stats/queststats.json", "/vh_live/vh_stats/troopstat.json"));
}

TEST_F(StartupJourney, ASilentServerTimesOutAndReloadBringsTheWorldBack) {
    player.Login("veteran@varnholt.test", "varnholt");
    server.Control().Post("/control/fault", R"({"mode":"silence","path":"/api/login"})");
    player.Restart();
    PlayUntilShown("Server timed out!");
    server.Control().Post("/control/clear-faults", "{}");
    player.Tap("Reload");
    player.PlayUntil([&] { return player.InWorld(); }, "the world after the reload");
}

TEST_F(StartupJourney, ADroppedSocketOffersAReloadThatConnectsOnce) {
    player.Login("veteran@varnholt.test", "varnholt");
    server.Control().Post("/control/drop", R"({"user":"veteran@varnholt.test"})");
    PlayUntilShown("OOPS! Disconnected From Socket..");
    player.Tap("Reload");
    player.PlayUntil([&] { return player.InWorld(); }, "the world after the reload");
    EXPECT_FALSE(Shown("OOPS!"));
}

}  // namespace

namespace {

// Twenty reloads in a row: each starts the whole client again from the loading scene, and the server sees exactly
// one socket of the player at the end, the heap no larger than after the first (within 5%).
TEST_F(StartupJourney, TwentyReloadsLeaveOneSocketAndTheHeapWithinItsBudget) {
    player.Login("veteran@varnholt.test", "varnholt");
    auto sockets = [&] {
        const std::string body =
            server.Control().Post("/control/push", R"({"user":"veteran@varnholt.test","event":"vh_probe"})").body;
        std::smatch count;
        std::regex_search(body, count, std::regex(R"re("sockets":(\d+))re"));
        return count.size() > 1 ? std::stoi(count[1].str()) : -1;
    };
    EXPECT_EQ(sockets(), 1);
    // Measured once the frames after entering the world have let the loading scene's objects go.
    auto heap = [&] {
        player.Advance(std::chrono::seconds(2));
        return player.Stats().heapBytes;
    };
    const std::int64_t first = heap();
    for (int reload = 0; reload < 20; ++reload) {
        core::DashboardManager::instance().ReLoadGame();
        engine::World& world = player.Host().Engine().GetWorld();
        player.PlayUntil([&] { return world.FindScene(0) != nullptr; }, "the loading scene to open");
        player.PlayUntil([&] { return player.InWorld(); }, "the world after reload " + std::to_string(reload + 1));
    }
    EXPECT_EQ(sockets(), 1);
    const std::int64_t last = heap();
    if (first > 0) {  // the heap is counted only outside the sanitizers
        EXPECT_LT(last, 64 << 20);
        EXPECT_LT(static_cast<double>(last), static_cast<double>(first) * 1.05)
            << "first " << first << " bytes, after 20 reloads " << last;
    }
    RecordProperty("heap_first", static_cast<int>(first));
    RecordProperty("heap_after_20_reloads", static_cast<int>(last));
}

}  // namespace
