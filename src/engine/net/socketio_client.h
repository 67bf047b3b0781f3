#pragma once
// A socket.io connection over the WebSocket transport alone, in either wire revision: Engine.IO 4 (the server
// pings, the client asks for the namespace) or Engine.IO 3 (the client pings, the server joins it to the
// namespace by itself). There is no automatic reconnection: once closed, it stays closed until Connect.
//
//   socket.On(*this, "afterbuildingcompleted", [this](const engine::SocketIoEvent& event) {
//       BuildingData building;
//       if (event.ReadArg(0, building)) Complete(building);
//   });
//   socket.Emit("getservertimestamp", {engine::QuoteJsonString(userId)}, Bind(*this, &Clock::OnServerTime));
//
// Handlers, acknowledgements and the life events run only from Poll (the hub's network pass), one at a time.
// A handler bound to an owner is dropped with it. A frame that breaks the protocol or a limit is reported to
// onError and changes nothing; an argument that is not JSON inside a well-formed frame is refused when it is read
// (SocketIoEvent).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/net/socketio_event.h"
#include "engine/net/socketio_frame.h"
#include "platform/net/websocket_client.h"

namespace platform {
class Clock;
}

namespace engine {

class NetHub;

enum class EngineIoRevision { V3 = 3, V4 = 4 };
enum class SocketIoState { Idle, Connecting, Connected, Closed };

struct SocketIoSettings {
    EngineIoRevision revision = EngineIoRevision::V4;
    std::vector<std::pair<std::string, std::string>> headers;  // on the upgrade request
    std::size_t maxFrameBytes = 1u << 20;
    int maxDepth = 64;
    double connectSeconds = 20.0;  // until the namespace is joined
};

class SocketIoClient final : public detail::Tracked {
public:
    using Handler = std::function<void(const SocketIoEvent&)>;

    // Polled by the running Engine's NetHub.
    explicit SocketIoClient(SocketIoSettings settings = {});
    // Polled by the caller, on the given transport and clock (tests, benchmarks).
    SocketIoClient(std::unique_ptr<platform::WebSocketClient> transport, const platform::Clock& clock,
                   SocketIoSettings settings = {});
    ~SocketIoClient() override;
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    // `server` is the server's address (http, https, ws or wss, optionally ending in "socket.io/"); the query's
    // names and values are percent-encoded here. Closes any earlier connection first, without a notice.
    void Connect(std::string_view server, const std::vector<std::pair<std::string, std::string>>& query = {});
    // Sends the namespace's goodbye and closes; onDisconnect("io client disconnect") follows in a later Poll.
    void Disconnect();

    ListenerId On(const std::string& event, Handler handler);
    template <class Owner>
    ListenerId On(const Owner& owner, const std::string& event, Handler handler) {
        return HandlersOf(event).Add(owner, std::move(handler));
    }
    void Off(std::string_view event);
    void Off(std::string_view event, ListenerId id);

    // `args` are raw JSON texts; an argument that is not valid JSON refuses the whole emit (false). Emits made
    // before the namespace is joined wait for it. The acknowledgement's handler gets the answer's arguments;
    // it is dropped if the connection closes first.
    bool Emit(std::string_view event, const std::vector<std::string_view>& args = {});
    bool Emit(std::string_view event, const std::vector<std::string_view>& args, Handler ack);

    void Poll();

    SocketIoState State() const { return state_; }
    bool Connected() const { return state_ == SocketIoState::Connected; }
    // The namespace session's id, once connected.
    const std::string& SessionId() const { return sessionId_; }

    Event<> onConnect;
    // After a connection that was made: the reason ("io server disconnect", "ping timeout", "transport close"...).
    Event<std::string_view> onDisconnect;
    // A frame that was refused, or a connection that never came about (then nothing else follows).
    Event<std::string_view> onError;

private:
    friend class SocketIoEvent;

    Event<const SocketIoEvent&>& HandlersOf(const std::string& event);
    void HandleFrame(std::string_view text, double now);
    void HandleOpen(std::string_view data, double now);
    void HandleMessage(SocketIoFrame& frame);
    void Dispatch(SocketIoFrame& frame);
    SocketIoEvent EventOf(SocketIoFrame& frame, std::string_view name) const;
    void CheckTimers(double now);
    void SendFrame(std::string frame);
    void SendAck(std::uint64_t id, const std::vector<std::string_view>& args);
    void Finish(std::string reason, bool transportGone = false);
    void Report(std::string_view what);
    double Now() const;

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    SocketIoSettings settings_;
    std::unique_ptr<platform::WebSocketClient> transport_;
    const platform::Clock* clock_ = nullptr;
    Handle<NetHub> hub_;
    int pollerId_ = 0;

    SocketIoState state_ = SocketIoState::Idle;
    bool engineOpen_ = false;
    std::string sessionId_;
    double pingInterval_ = 25.0;
    double pingTimeout_ = 20.0;
    double connectDeadline_ = 0.0;
    double lastHeartbeat_ = 0.0;  // the last ping (revision 4) or pong (revision 3) heard
    double nextPing_ = 0.0;       // revision 3
    std::string pendingNotice_;   // a disconnect asked for by the client, told in the next Poll

    std::unordered_map<std::string, std::unique_ptr<Event<const SocketIoEvent&>>, StringHash, std::equal_to<>>
        handlers_;
    std::unordered_map<std::uint64_t, Handler> acks_;
    std::uint64_t nextAckId_ = 0;
    std::vector<std::string> waitingEmits_;
    SocketIoFrameDecoder decoder_;
    SocketIoFrame frame_;
    std::vector<platform::WebSocketEvent> events_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
