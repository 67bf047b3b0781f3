/*
 * Runs a Socket.IO connection over a WebSocket. Poll takes the transport's events, HandleFrame
 * decodes each text into frame_ and deals with the Engine.IO layer, and HandleMessage deals with
 * the Socket.IO packets inside and passes events to Dispatch. An open packet and then a connect
 * packet must arrive before state_ becomes Connected and events reach their handlers; emits made
 * earlier wait in waitingEmits_. A handler may destroy the client while it runs, so Poll and
 * Dispatch look at the shared alive_ flag after calling out.
 */
#include "engine/net/socketio_client.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/net/net_hub.h"
#include "engine/net/url_encode.h"
#include "platform/system/clock.h"

namespace engine {
namespace {

// "http://host/" becomes "ws://host/socket.io/?EIO=4&transport=websocket&...".
std::string SocketAddress(std::string_view server, EngineIoRevision revision,
                          const std::vector<std::pair<std::string, std::string>>& query) {
    std::string url(server);
    if (url.starts_with("http://")) {
        url.replace(0, 4, "ws");
    } else if (url.starts_with("https://")) {
        url.replace(0, 5, "wss");
    }
    if (const std::size_t cut = url.find_first_of("?#"); cut != std::string::npos) url.resize(cut);
    if (!url.ends_with('/')) url.push_back('/');
    if (!url.ends_with("/socket.io/")) url += "socket.io/";
    WebForm fields{{"EIO", revision == EngineIoRevision::V3 ? "3" : "4"}, {"transport", "websocket"}};
    fields.insert(fields.end(), query.begin(), query.end());
    return WithQuery(std::move(url), fields);
}

// Reads a whole number of milliseconds into seconds.
bool ReadMillis(std::string_view raw, double& seconds) {
    std::uint64_t millis = 0;
    const auto [end, problem] = std::from_chars(raw.data(), raw.data() + raw.size(), millis);
    // The text must be nothing but a whole number from 1 to 3600000: 25000 gives 25.0 seconds,
    // while 25000.5, -1 and 0 are refused. HandleOpen relies on zero not getting through, as it
    // uses 0.0 for a missing setting.
    if (problem != std::errc() || end != raw.data() + raw.size() || millis == 0 || millis > 3'600'000) return false;
    seconds = static_cast<double>(millis) / 1000.0;
    return true;
}

}  // namespace

// Checks an argument when it is first used; index must be in range. A bad argument is blanked in
// args_, so a second call finds it empty and returns false without warning again.
bool SocketIoEvent::Checked(std::size_t index) const {
    std::string_view& arg = args_[index];
    if (allChecked_ || arg.empty()) return !arg.empty();
    if (JsonScanError error = ValidateJson(arg, {maxDepth_})) {
        LogWarning("socket event '{}': argument {} is not JSON ({}) and is read as empty", name_, index, error);
        arg = {};
        return false;
    }
    return true;
}

std::span<const std::string_view> SocketIoEvent::Args() const {
    if (!allChecked_) {
        for (std::size_t i = 0; i < args_.size(); ++i) Checked(i);
        // Set after the loop, because Checked skips its test once this is true.
        allChecked_ = true;
    }
    return args_;
}

std::string_view SocketIoEvent::Arg(std::size_t index) const {
    if (index >= args_.size()) {
        LogWarning("socket event '{}' has no argument {}", name_, index);
        return {};
    }
    Checked(index);
    return args_[index];
}

std::optional<std::string> SocketIoEvent::StringArg(std::size_t index) const {
    std::string decoded;
    if (index >= args_.size() || !Checked(index) || !DecodeJsonString(args_[index], decoded)) return std::nullopt;
    return decoded;
}

JsonResult SocketIoEvent::ReadArgInto(std::size_t index, const JsonTypeInfo& type, void* target) const {
    if (index >= args_.size()) {
        LogWarning("socket event '{}' has no argument {}", name_, index);
        return JsonResult{false, fmt::format("the event has no argument {}", index), 0};
    }
    // With a tape the argument is read from the tokens already made, otherwise from its text.
    // Checked is not called first, since the JSON reader does its own checking.
    JsonResult result = tape_ != nullptr ? detail::ReadJsonTokens(*tape_, argTokens_[index], type, target)
                                         : detail::ReadJsonInto(args_[index], type, target);
    if (!result) LogWarning("socket event '{}': argument {} was not read: {}", name_, index, result.error);
    return result;
}

void SocketIoEvent::Reply(const std::vector<std::string_view>& args) const {
    if (!replyId_ || replied_) return;
    replied_ = true;
    if (SocketIoClient* client = client_.TryGet()) client->SendAck(*replyId_, args);
}

SocketIoClient::SocketIoClient(SocketIoSettings settings)
    : SocketIoClient(NetHub::Current().MakeWebSocket(), NetHub::Current().RealClock(), std::move(settings)) {
    NetHub& hub = NetHub::Current();
    hub_ = Handle<NetHub>(hub);
    // The poller holds a Handle rather than this, so a call that comes after the client is gone
    // does nothing.
    pollerId_ = hub.AddPoller([client = Handle<SocketIoClient>(*this)] {
        if (SocketIoClient* target = client.TryGet()) target->Poll();
    });
}

SocketIoClient::SocketIoClient(std::unique_ptr<platform::WebSocketClient> transport, const platform::Clock& clock,
                               SocketIoSettings settings)
    : settings_(std::move(settings)),
      transport_(std::move(transport)),
      clock_(&clock),
      decoder_({settings_.maxFrameBytes, settings_.maxDepth}) {}

// A Poll or Dispatch still on the stack holds a copy of alive_ and learns from it that a handler
// has destroyed the client.
SocketIoClient::~SocketIoClient() {
    *alive_ = false;
    if (NetHub* hub = hub_.TryGet()) hub->RemovePoller(pollerId_);
    if (transport_) transport_->Close();
}

double SocketIoClient::Now() const { return clock_->MonotonicSeconds(); }

// Starts over from whatever state the client is in. Acknowledgements and emits still waiting are
// dropped without a call, and the old connection gets no disconnect notice; handlers_ stays.
// connectDeadline_ covers the whole way to the connect packet, not just the opening of the socket.
void SocketIoClient::Connect(std::string_view server, const std::vector<std::pair<std::string, std::string>>& query) {
    if (state_ == SocketIoState::Connecting || state_ == SocketIoState::Connected) transport_->Close();
    state_ = SocketIoState::Connecting;
    engineOpen_ = false;
    sessionId_.clear();
    pendingNotice_.clear();
    acks_.clear();
    waitingEmits_.clear();
    connectDeadline_ = Now() + settings_.connectSeconds;
    platform::WebSocketOptions options;
    options.headers = settings_.headers;
    options.maxMessageBytes = settings_.maxFrameBytes;
    options.connectSeconds = settings_.connectSeconds;
    transport_->Connect(SocketAddress(server, settings_.revision, query), options);
}

void SocketIoClient::Disconnect() {
    if (state_ != SocketIoState::Connecting && state_ != SocketIoState::Connected) return;
    if (state_ == SocketIoState::Connected) transport_->SendText("41");
    transport_->Close();
    const bool wasConnected = state_ == SocketIoState::Connected;
    state_ = SocketIoState::Closed;
    acks_.clear();
    waitingEmits_.clear();
    // The notice waits for the next Poll, so onDisconnect does not run inside this call; giving up
    // while still connecting leaves no notice.
    if (wasConnected) pendingNotice_ = "io client disconnect";
}

Event<const SocketIoEvent&>& SocketIoClient::HandlersOf(const std::string& event) {
    auto found = handlers_.find(event);
    if (found == handlers_.end()) {
        found = handlers_.emplace(event, std::make_unique<Event<const SocketIoEvent&>>()).first;
    }
    return *found->second;
}

ListenerId SocketIoClient::On(const std::string& event, Handler handler) {
    return HandlersOf(event).Add(std::move(handler));
}

void SocketIoClient::Off(std::string_view event) {
    if (auto found = handlers_.find(event); found != handlers_.end()) handlers_.erase(found);
}

void SocketIoClient::Off(std::string_view event, ListenerId id) {
    if (auto found = handlers_.find(event); found != handlers_.end()) found->second->Remove(id);
}

bool SocketIoClient::Emit(std::string_view event, const std::vector<std::string_view>& args) {
    return Emit(event, args, nullptr);
}

// Arguments are checked before anything changes, so a refused emit leaves no acknowledgement
// behind. A result of true means sent or queued, not delivered.
bool SocketIoClient::Emit(std::string_view event, const std::vector<std::string_view>& args, Handler ack) {
    for (const auto arg : args) {
        if (JsonScanError error = ValidateJson(arg, {settings_.maxDepth})) {
            LogError("socket emit '{}' refused: an argument is not JSON ({})", event, error);
            return false;
        }
    }
    if (state_ != SocketIoState::Connecting && state_ != SocketIoState::Connected) {
        LogWarning("socket emit '{}' dropped: not connected", event);
        return false;
    }
    std::optional<std::uint64_t> ackId;
    if (ack) {
        // Connect clears acks_ but not this counter, so a new connection does not start again with
        // ids already used.
        ackId = nextAckId_++;
        acks_.emplace(*ackId, std::move(ack));
    }
    // Encoded at once even if it has to wait, because args holds views that the caller need not
    // keep alive after this call.
    std::string frame = EncodeEvent(event, args, ackId);
    if (state_ == SocketIoState::Connected) {
        SendFrame(std::move(frame));
    } else {
        waitingEmits_.push_back(std::move(frame));
    }
    return true;
}

void SocketIoClient::SendFrame(std::string frame) { transport_->SendText(std::move(frame)); }

void SocketIoClient::SendAck(std::uint64_t id, const std::vector<std::string_view>& args) {
    for (const auto arg : args) {
        if (JsonScanError error = ValidateJson(arg, {settings_.maxDepth})) {
            LogError("socket acknowledgement refused: an argument is not JSON ({})", error);
            return;
        }
    }
    if (state_ == SocketIoState::Connected) SendFrame(EncodeAck(id, args));
}

void SocketIoClient::Poll() {
    const std::shared_ptr<bool> alive = alive_;
    if (!pendingNotice_.empty()) {
        // Emptied before the call, so the notice is given once and a handler may connect or
        // disconnect again.
        const std::string reason = std::exchange(pendingNotice_, {});
        onDisconnect.Invoke(reason);
        if (!*alive) return;
    }
    if (state_ != SocketIoState::Connecting && state_ != SocketIoState::Connected) {
        if (transport_) transport_->Poll(events_);  // lets a closing connection finish
        events_.clear();
        return;
    }
    // The events move to a local vector because a handler may destroy the client, and its members
    // with it, while the loop runs.
    std::vector<platform::WebSocketEvent> batch;
    batch.swap(events_);
    transport_->Poll(batch);
    const double now = Now();
    for (auto& event : batch) {
        // A handler or an earlier event may have closed the connection; the rest of the batch is
        // then dropped.
        if (state_ != SocketIoState::Connecting && state_ != SocketIoState::Connected) break;
        switch (event.kind) {
            case platform::WebSocketEvent::Kind::Open:
                break;
            case platform::WebSocketEvent::Kind::Text:
                HandleFrame(event.data, now);
                break;
            case platform::WebSocketEvent::Kind::Closed:
                Finish(event.data.empty() ? std::string("transport close") : "transport close: " + event.data, true);
                break;
        }
        if (!*alive) return;
    }
    batch.clear();
    events_.swap(batch);
    // Timers come last, so a heartbeat in this very batch counts before the connection is given
    // up.
    CheckTimers(now);
}

void SocketIoClient::CheckTimers(double now) {
    if (state_ == SocketIoState::Connecting && now > connectDeadline_) return Finish("connect timeout");
    if (!engineOpen_ || (state_ != SocketIoState::Connecting && state_ != SocketIoState::Connected)) return;
    // With an interval of 25 seconds and a timeout of 20, the connection ends after more than 45
    // seconds without a heartbeat. The open packet starts the count and only pings and, under V3,
    // pongs renew it; ordinary messages do not.
    if (now - lastHeartbeat_ > pingInterval_ + pingTimeout_) return Finish("ping timeout");
    if (settings_.revision == EngineIoRevision::V3 && now >= nextPing_) {
        SendFrame("2");
        nextPing_ = now + pingInterval_;
    }
}

// Tells the log and onError but leaves the connection as it is, so a refused packet does not end
// it.
void SocketIoClient::Report(std::string_view what) {
    LogWarning("socket: {}", what);
    onError.Invoke(what);
}

void SocketIoClient::HandleFrame(std::string_view text, double now) {
    if (JsonScanError error = decoder_.Decode(text, frame_)) {
        Report(std::string("a frame was refused: ") + error);
        return;
    }
    switch (frame_.engine) {
        case EnginePacket::Open:
            if (engineOpen_) return Report("a second open packet was refused");
            return HandleOpen(frame_.data, now);
        case EnginePacket::Close:
            return Finish("transport close");
        case EnginePacket::Ping:
            if (!engineOpen_) return Report("a ping before the open packet was refused");
            lastHeartbeat_ = now;
            // The pong carries the ping's data back: 2probe is answered with 3probe.
            return SendFrame("3" + std::string(frame_.data));
        case EnginePacket::Pong:
            if (settings_.revision == EngineIoRevision::V3) lastHeartbeat_ = now;
            return;
        case EnginePacket::Message:
            if (!engineOpen_) return Report("a message before the open packet was refused");
            return HandleMessage(frame_);
        case EnginePacket::Upgrade:
        case EnginePacket::Noop:
            return;
    }
}

void SocketIoClient::HandleOpen(std::string_view data, double now) {
    std::vector<std::pair<std::string_view, std::string_view>> members;
    // The error can go unread: a failed split leaves members empty, so both times stay 0.0 and the
    // test below reports it.
    SplitJsonObject(data, members, {settings_.maxDepth});
    double interval = 0.0;
    double timeout = 0.0;
    std::string sid;
    for (const auto& [key, value] : members) {
        if (key == "\"pingInterval\"" && !ReadMillis(value, interval)) return Report("a bad ping interval");
        if (key == "\"pingTimeout\"" && !ReadMillis(value, timeout)) return Report("a bad ping timeout");
        if (key == "\"sid\"" && !DecodeJsonString(value, sid)) return Report("a bad session id");
    }
    if (interval == 0.0 || timeout == 0.0) return Report("an open packet without ping settings");
    // Set only after the checks above, so a bad open packet leaves the client unopened and waiting
    // until connectDeadline_.
    engineOpen_ = true;
    pingInterval_ = interval;
    pingTimeout_ = timeout;
    lastHeartbeat_ = now;
    nextPing_ = now + interval;
    // 40 asks to join the main namespace, which V4 expects from the client; under V3 the client
    // just waits for the connect packet.
    if (settings_.revision == EngineIoRevision::V4) SendFrame("40");
}

void SocketIoClient::HandleMessage(SocketIoFrame& frame) {
    switch (frame.socket) {
        case SocketPacket::Connect: {
            if (state_ == SocketIoState::Connected) return Report("a second connect packet was refused");
            std::string sid;
            if (!frame.payload.empty()) {
                std::vector<std::pair<std::string_view, std::string_view>> members;
                if (SplitJsonObject(frame.payload, members, {settings_.maxDepth}) != nullptr) {
                    return Report("a connect packet whose payload is not an object");
                }
                for (const auto& [key, value] : members) {
                    if (key == "\"sid\"") DecodeJsonString(value, sid);
                }
            }
            // The state changes first and the queued emits go out before onConnect, so an emit
            // from that handler is sent directly and after the earlier ones.
            state_ = SocketIoState::Connected;
            sessionId_ = std::move(sid);
            for (auto& waiting : waitingEmits_) SendFrame(std::move(waiting));
            waitingEmits_.clear();
            onConnect.Invoke();
            return;
        }
        case SocketPacket::Disconnect:
            return Finish("io server disconnect");
        case SocketPacket::ConnectError:
            return Finish("the server refused the namespace: " + std::string(frame.payload));
        case SocketPacket::Event:
            if (state_ != SocketIoState::Connected) return Report("an event before the namespace was joined");
            return Dispatch(frame);
        case SocketPacket::Ack: {
            auto found = acks_.find(*frame.ackId);
            if (found == acks_.end()) return Report("an acknowledgement nobody waits for");
            // Taken out of the map before the call: the id is used up, and a handler that
            // disconnects, and so clears acks_, does not destroy the function it is running in.
            Handler handler = std::move(found->second);
            acks_.erase(found);
            SocketIoEvent answer = EventOf(frame, {});
            Guarded("a socket acknowledgement", [&] { handler(answer); });
            return;
        }
        default:
            return Report("an unexpected packet was refused");
    }
}

SocketIoEvent SocketIoClient::EventOf(SocketIoFrame& frame, std::string_view name) const {
    if (frame.tape != nullptr) return SocketIoEvent(name, frame.args, *frame.tape, frame.argTokens);
    return SocketIoEvent(name, frame.args, settings_.maxDepth);
}

void SocketIoClient::Dispatch(SocketIoFrame& frame) {
    SocketIoEvent event = EventOf(frame, frame.eventName);
    if (frame.ackId) {
        event.replyId_ = frame.ackId;
        event.client_ = Handle<SocketIoClient>(*this);
    }
    const std::shared_ptr<bool> alive = alive_;
    if (auto found = handlers_.find(frame.eventName); found != handlers_.end()) {
        found->second->Invoke(event);
    } else {
        Log("socket event '{}' has no handler", frame.eventName);
    }
    // An event that wants a reply gets an empty one when its handlers gave none, and also when it
    // had no handler at all.
    if (*alive && event.WantsReply() && !event.Replied()) event.Reply({});
}

// The members are settled before a callback runs, and the callback comes last, so a handler sees
// the closed state and may call Connect. A connection that had not reached Connected is reported
// through onError instead of onDisconnect. transportGone skips closing what has already closed.
void SocketIoClient::Finish(std::string reason, bool transportGone) {
    const bool wasConnected = state_ == SocketIoState::Connected;
    state_ = SocketIoState::Closed;
    engineOpen_ = false;
    acks_.clear();
    waitingEmits_.clear();
    if (!transportGone) transport_->Close();
    if (wasConnected) {
        LogWarning("socket closed: {}", reason);
        onDisconnect.Invoke(reason);
    } else {
        Report("could not connect: " + reason);
    }
}

}  // namespace engine
