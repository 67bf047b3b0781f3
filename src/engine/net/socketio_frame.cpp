/*
 * Turns one text frame into its packet types, acknowledgement id, payload and arguments, and
 * writes outgoing events and acknowledgements in the same layout. Decode peels the frame from the
 * left, so each step relies on the one before having removed its prefix; the argument list comes
 * last, through CutArguments. The tape, element list and decoded name live in the decoder and are
 * reused, so a frame must be consumed before the next Decode. The encoders are stateless and paste
 * arguments in as given.
 */
#include "engine/net/socketio_frame.h"

#include <charconv>

namespace engine {
namespace {

// Only the root namespace is used; its name may be written out or left off.
bool IsRootNamespace(std::string_view name) { return name == "/"; }

}  // namespace

JsonScanError SocketIoFrameDecoder::Decode(std::string_view text, SocketIoFrame& frame) {
    if (text.empty()) return "an empty frame";
    if (text.size() > limits_.maxFrameBytes) return "a frame larger than the limit";
    const char engineType = text.front();
    // The digit is cast straight to the enum, so the order of EnginePacket's values is the wire
    // numbering: '4' becomes Message.
    if (engineType < '0' || engineType > '6') return "an unknown packet type";
    frame.engine = static_cast<EnginePacket>(engineType - '0');
    frame.data = text.substr(1);
    // The caller may pass the same frame again, so optional parts are cleared first; otherwise an
    // earlier event's id would stick to one without an id. `socket` is not cleared and means
    // something only for a Message.
    frame.nameSpace = "/";
    frame.ackId.reset();
    frame.payload = {};
    frame.eventName = {};
    frame.args.clear();
    frame.argTokens.clear();
    frame.tape = nullptr;
    if (frame.engine == EnginePacket::Open) {
        std::vector<std::pair<std::string_view, std::string_view>> members;
        // The split members are dropped: this only proves that the data is an object within the
        // depth limit.
        if (JsonScanError error = SplitJsonObject(frame.data, members, {limits_.maxDepth})) return error;
        return nullptr;
    }
    if (frame.engine != EnginePacket::Message) return nullptr;

    std::string_view rest = frame.data;
    if (rest.empty() || rest.front() < '0' || rest.front() > '6') return "an unknown socket packet type";
    frame.socket = static_cast<SocketPacket>(rest.front() - '0');
    rest.remove_prefix(1);
    if (frame.socket == SocketPacket::BinaryEvent || frame.socket == SocketPacket::BinaryAck) {
        return "binary attachments are not supported";
    }
    // A namespace runs to the comma, or to the end when there is none: "41/" leaves an empty rest,
    // which a disconnect needs.
    if (!rest.empty() && rest.front() == '/') {
        const std::size_t comma = rest.find(',');
        frame.nameSpace = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (!IsRootNamespace(frame.nameSpace)) return "a namespace other than the root";
    // Example: 4212["a",5] gives id 12 and payload ["a",5]. As the first character is a digit,
    // parsing fails only when the number exceeds 64 bits.
    if (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
        std::uint64_t id = 0;
        const auto [end, problem] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
        if (problem != std::errc()) return "an acknowledgement id out of range";
        frame.ackId = id;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
    frame.payload = rest;
    const JsonScanLimits limits{limits_.maxDepth};

    switch (frame.socket) {
        case SocketPacket::Connect:
        case SocketPacket::ConnectError:
            if (!rest.empty()) {
                if (JsonScanError error = ValidateJson(rest, limits)) return error;
            }
            return nullptr;
        case SocketPacket::Disconnect:
            return rest.empty() ? nullptr : "a disconnect with a payload";
        case SocketPacket::Event: {
            if (JsonScanError error = CutArguments(rest, frame)) return error;
            if (elements_.empty() || elements_.front().front() != '"') return "an event without a name";
            if (frame.tape != nullptr) {
                frame.eventName = tape_.TextOf(tape_.Tokens()[frame.argTokens.front()]);
                // The name had a token too; dropping it keeps argTokens[i] paired with args[i].
                frame.argTokens.erase(frame.argTokens.begin());
            } else {
                const std::string_view rawName = elements_.front();
                if (rawName.find('\\') == std::string_view::npos) {
                    frame.eventName = rawName.substr(1, rawName.size() - 2);
                } else {
                    // Only a name with escapes needs decoding into storage; otherwise the view
                    // between the quotes is enough.
                    if (!DecodeJsonString(rawName, nameStorage_)) return "a bad event name";
                    frame.eventName = nameStorage_;
                }
            }
            frame.args.assign(elements_.begin() + 1, elements_.end());
            return nullptr;
        }
        case SocketPacket::Ack:
            if (!frame.ackId) return "an acknowledgement without an id";
            if (JsonScanError error = CutArguments(rest, frame)) return error;
            frame.args.assign(elements_.begin(), elements_.end());
            return nullptr;
        default:
            return "an unknown socket packet type";
    }
}

JsonScanError SocketIoFrameDecoder::CutArguments(std::string_view list, SocketIoFrame& frame) {
    tape_.Trim();
    elements_.clear();
    frame.argTokens.clear();
    frame.tape = nullptr;
    if (tape_.CutArray(list, static_cast<std::size_t>(limits_.maxDepth), elements_, frame.argTokens) == nullptr) {
        frame.tape = &tape_;
        return nullptr;
    }
    // The strict cut failed, so its leftovers are cleared before the looser one refills the
    // elements. The tape stays null and argTokens empty, which tells readers that the arguments
    // are unchecked.
    elements_.clear();
    frame.argTokens.clear();
    return CutJsonArray(list, elements_, {limits_.maxDepth});
}

std::string EncodeEvent(std::string_view name, const std::vector<std::string_view>& args,
                        std::optional<std::uint64_t> ackId) {
    std::string quotedName = QuoteJsonString(name);
    // Room for the fixed characters, the name and up to 20 digits of a 64-bit id; each argument
    // then adds its comma.
    std::size_t size = 8 + quotedName.size() + 20;
    for (const auto arg : args) size += arg.size() + 1;
    std::string frame;
    frame.reserve(size);
    // Message (4), then Event (2): name "a", arguments 1 and {} with id 7 give 427["a",1,{}].
    frame += "42";
    if (ackId) frame += std::to_string(*ackId);
    frame += '[';
    frame += quotedName;
    for (const auto arg : args) {
        frame += ',';
        frame += arg;
    }
    frame += ']';
    return frame;
}

// Without arguments the list is still written: id 7 gives 437[].
std::string EncodeAck(std::uint64_t ackId, const std::vector<std::string_view>& args) {
    std::string frame = "43" + std::to_string(ackId) + "[";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) frame += ',';
        frame += args[i];
    }
    frame += ']';
    return frame;
}

}  // namespace engine
