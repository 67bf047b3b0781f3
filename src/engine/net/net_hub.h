#pragma once
// Owns the network clients of the running Engine and moves them on once a frame, in its network pass: every
// answer and socket event reaches the game from there, never from inside the call that sent. The app makes
// one after its Engine and lets it go first; tests make their own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/handle.h"
#include "platform/net/http_client.h"
#include "platform/net/tls_settings.h"
#include "platform/net/websocket_client.h"
#include "platform/system/clock.h"

namespace engine {

class Engine;
class WebRequest;

class NetHub final : public detail::Tracked {
public:
    explicit NetHub(Engine& engine, platform::TlsSettings tls = {});
    ~NetHub() override;
    NetHub(const NetHub&) = delete;
    NetHub& operator=(const NetHub&) = delete;

    // The hub of the running Engine; throws GoneError when there is none.
    static NetHub& Current();

    // The network pass; the Engine runs it at FrameHook::Network.
    void Poll();

    std::unique_ptr<platform::WebSocketClient> MakeWebSocket() const;
    // Heartbeats run on real time, whatever the game clock does.
    const platform::Clock& RealClock() const { return realClock_; }

    // For WebRequest: the answer goes to `request` while it lives.
    platform::HttpRequestId Send(platform::HttpRequest request, std::weak_ptr<WebRequest> answerTo);
    void Cancel(platform::HttpRequestId id);
    platform::HttpProgress Progress(platform::HttpRequestId id) const { return http_.Progress(id); }
    // HTTP requests sent and neither answered (in the network pass) nor cancelled yet.
    std::size_t InFlight() const { return waiting_.size(); }

    // For the socket clients: a pass run after the HTTP answers, every frame, until removed.
    int AddPoller(std::function<void()> poll);
    void RemovePoller(int id);

private:
    Engine& engine_;
    int hookId_ = 0;
    platform::TlsSettings tls_;
    platform::SystemClock realClock_;
    platform::HttpClient http_;
    std::unordered_map<platform::HttpRequestId, std::weak_ptr<WebRequest>> waiting_;
    std::vector<platform::HttpCompletion> done_;
    struct Poller {
        int id;
        bool removed;
        std::function<void()> poll;
    };
    std::vector<std::unique_ptr<Poller>> pollers_;
    int nextPollerId_ = 0;
    bool polling_ = false;
    NetHub* previous_ = nullptr;
};

}  // namespace engine
