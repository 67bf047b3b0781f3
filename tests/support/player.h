#pragma once
// The driver: a whole client run in this process without a window, on a stepped clock, played as a finger
// would. Every action goes through the real input and hit test, then settles (see Settle). A step that can't be
// done (a target hidden, covered or out of reach, a wait that runs out) throws DriverError with the reason.
//
//   support::LocalServer server;
//   support::Player player({.serverUrl = server.Url(), .serverControl = true});
//   player.Tap("Kit");
//   player.Tap("Buy", "Cancel");
//   player.Advance(std::chrono::minutes(2));
//   EXPECT_THAT(player.Texts(), Contains("Shop"));

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/client/client_host.h"
#include "engine/base/handle.h"
#include "engine/net/socketio_client.h"
#include "platform/secrets/secret_store.h"
#include "platform/system/clock.h"
#include "support/control_client.h"
#include "support/screen_reader.h"

namespace support {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayerOptions {
    std::string serverUrl;       // the server the client talks to
    bool serverControl = false;  // the server serves /control/ (advance, skip, markers); else time is the client's
    std::filesystem::path dataFolder;  // empty: a fresh temporary folder, removed with the player
    glm::ivec2 size{720, 1280};
    std::function<void(app::ClientHost&)> content;  // empty: the game
    bool developerLog = false;                      // the game keeps its debug log on
    std::string pushToken;                          // the device's push token; empty: none
};

// What the settle waits for besides the first frames and the engine's own HTTP requests, which it always waits
// for (so an answer the server holds back keeps it waiting until it gives up). The game plugs in its request
// pipeline and socket here.
struct SettleProbes {
    std::function<int()> requestsInFlight;  // answers not yet in (requests that /control/ holds back excluded)
    // The socket's user (empty while none is connected), and whether a marker with this id has come down it.
    std::function<std::string()> socketUser;
    std::function<bool(const std::string& id)> markerSeen;
};

struct PlayerStats {
    std::int64_t faults = 0;
    int objects = 0;
    int drawCalls = 0;
    std::int64_t frameAllocations = 0;
    double frameMs = 0.0;
    std::int64_t heapBytes = 0;
};

class Player {
public:
    explicit Player(PlayerOptions options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Taps each target in turn: a shown caption or object name, on the interface or (with a collider) in 3D.
    template <class... Targets>
    void Tap(const std::string& first, const Targets&... more) {
        TapOne(first);
        (TapOne(more), ...);
    }
    void Type(const std::string& target, const std::string& text);
    // Signs in through the real screens (once the tables have come) and waits until the world is entered; with a
    // saved account the client signs in by itself, and this only waits.
    void Login(const std::string& email, const std::string& password);
    // Plays frames on the client's clock alone (the server's stays) until `done` holds; throws after `limit` of
    // real time (more under the sanitizers), naming `what` it waited for.
    void PlayUntil(const std::function<bool()>& done, const std::string& what,
                   std::chrono::milliseconds limit = std::chrono::seconds(30));
    // The world has been entered: the loading scene is gone and the game runs.
    bool InWorld() const;
    void TapAt(glm::vec2 pixel);
    // Taps the middle of a control found by its object, for one of several alike (a row's tick, "Claim"); throws
    // when it is not on the screen.
    void TapObject(const engine::Object& control);
    // Taps the back button of the screen on top: the screens stand in their order, the later ones over the earlier.
    void TapTopBack();
    void Drag(glm::vec2 from, glm::vec2 to);
    void Pinch(glm::vec2 at, float factor);
    void Back();
    void Wait(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Both clocks on, a second a frame, the server's first; pushes arrive between.
    void Advance(std::chrono::seconds time);
    // The server jumps; the client restarts on the new time.
    void Skip(std::chrono::seconds time);
    // A new client from nothing (a new engine and host), on the same data folder and secret store.
    void Restart();

    std::vector<std::string> Texts();
    ScreenContents Look();
    bool Shot(const std::filesystem::path& file);
    PlayerStats Stats();
    // Draws one frame, game time standing still: labels lay out their lines when drawn.
    void DrawFrame();

    // Runs frames without moving game time until the probes say all is in (at least two frames).
    void Settle();
    void SetProbes(SettleProbes probes) { probes_ = std::move(probes); }

    app::ClientHost& Host() { return *host_; }
    platform::SteppedClock& Clock() { return clock_; }
    platform::MemorySecretStore& Secrets() { return secrets_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // Frames run since the player started, over all restarts.
    std::int64_t Frames() const { return frames_; }

private:
    void Start();
    void Frame();
    void Press(glm::vec2 pixel);
    void Release(glm::vec2 pixel);
    void MoveTo(glm::vec2 pixel);
    void TapOne(const std::string& target);
    bool TapInterface(const std::string& target);
    bool TapWorld(const std::string& target);
    bool ScrollIntoView(const std::string& target);
    void SyncWallClock();
    // Plugs the game's socket into the settle: its user, and the markers handled on it.
    void WatchGameSocket();
    bool SocketConnecting();

    PlayerOptions options_;
    std::optional<ControlClient> control_;
    // Answers that the server's /control/ holds back on purpose: no settle waits for them.
    std::size_t HeldByServer();
    std::filesystem::path dataFolder_;
    bool ownFolder_ = false;
    platform::SteppedClock clock_;
    platform::MemorySecretStore secrets_;
    std::unique_ptr<app::ClientHost> host_;
    SettleProbes probes_;
    std::int64_t frames_ = 0;
    int markers_ = 0;
    engine::Handle<engine::SocketIoClient> markerSocket_;  // the socket a marker listener is on
    std::shared_ptr<std::unordered_set<std::string>> seenMarkers_ = std::make_shared<std::unordered_set<std::string>>();
};

}  // namespace support
