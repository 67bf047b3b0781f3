#pragma once
// The text framing of socket.io over one WebSocket: an Engine.IO packet type, and inside a message the
// socket.io packet (type, namespace, acknowledgement id, JSON payload). Both wire revisions share this shape.
//
// The decoder keeps its scratch space, so a steady stream of frames allocates nothing once warm. A frame that
// breaks any rule or limit gives an error; the caller then acts on nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_tape.h"
#include "engine/net/json_scan.h"

namespace engine {

enum class EnginePacket : std::uint8_t { Open, Close, Ping, Pong, Message, Upgrade, Noop };
enum class SocketPacket : std::uint8_t { Connect, Disconnect, Event, Ack, ConnectError, BinaryEvent, BinaryAck };

struct SocketIoFrameLimits {
    std::size_t maxFrameBytes = 1u << 20;
    int maxDepth = 64;
};

// A decoded frame. Its views point into the decoded text and the decoder; both must outlive it.
struct SocketIoFrame {
    EnginePacket engine = EnginePacket::Noop;
    std::string_view data;  // what follows the engine type (the open packet's JSON, a ping's probe word)
    // Only for EnginePacket::Message:
    SocketPacket socket = SocketPacket::Event;
    std::string_view nameSpace = "/";
    std::optional<std::uint64_t> ackId;
    std::string_view payload;    // raw JSON, or empty
    std::string_view eventName;  // Event: the decoded name
    // Event: the arguments after the name; Ack: all elements.
    std::vector<std::string_view> args;
    // When the whole argument list is JSON (the usual case), it was cut once into this tape, and `argTokens`
    // gives each argument's first token. Otherwise the tape is null and only the list's shape was checked: the
    // grammar inside each argument is then checked by whoever reads it (SocketIoEvent does), so that one bad
    // argument leaves its neighbours readable.
    const detail::JsonTape* tape = nullptr;
    std::vector<std::uint32_t> argTokens;
};

class SocketIoFrameDecoder {
public:
    explicit SocketIoFrameDecoder(SocketIoFrameLimits limits = {}) : limits_(limits) {}

    // Null and `frame` filled, or what is wrong; `frame` is then unspecified.
    JsonScanError Decode(std::string_view text, SocketIoFrame& frame);

private:
    // The argument list as one JSON array, or its shape alone when that fails; false when even the shape is bad.
    JsonScanError CutArguments(std::string_view list, SocketIoFrame& frame);

    SocketIoFrameLimits limits_;
    detail::JsonTape tape_;
    std::vector<std::string_view> elements_;
    std::string nameStorage_;
};

// Encoders. Arguments are raw JSON texts, which the caller has checked.
std::string EncodeEvent(std::string_view name, const std::vector<std::string_view>& args,
                        std::optional<std::uint64_t> ackId);
std::string EncodeAck(std::uint64_t ackId, const std::vector<std::string_view>& args);

}  // namespace engine
