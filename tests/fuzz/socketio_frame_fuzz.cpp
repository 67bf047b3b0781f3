// Feeds arbitrary text to the socket's JSON scanner, its frame decoder and a connected client. Bad input must
// give an error and change nothing: no handler runs, nothing is sent, the connection stays as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/json_scan.h"
#include "engine/net/socketio_client.h"
#include "engine/net/socketio_frame.h"
#include "platform/net/websocket_client.h"
#include "platform/system/clock.h"

namespace {

struct Wire {
    std::vector<std::string> sent;
    std::vector<platform::WebSocketEvent> incoming;
};

class Transport final : public platform::WebSocketClient {
public:
    explicit Transport(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
    void Connect(const std::string&, const platform::WebSocketOptions&) override {}
    void SendText(std::string text) override { wire_->sent.push_back(std::move(text)); }
    void Close() override {}
    void Poll(std::vector<platform::WebSocketEvent>& events) override {
        for (auto& event : wire_->incoming) events.push_back(std::move(event));
        wire_->incoming.clear();
    }

private:
    std::shared_ptr<Wire> wire_;
};

void Check(bool condition) {
    if (!condition) std::abort();
}

void FuzzScanner(std::string_view text) {
    std::vector<std::string_view> elements{"sentinel"};
    if (engine::SplitJsonArray(text, elements, {16}) == nullptr) {
        Check(engine::ValidateJson(text, {16}) == nullptr);
        for (std::size_t i = 1; i < elements.size(); ++i) Check(engine::ValidateJson(elements[i], {16}) == nullptr);
    } else {
        Check(elements.size() == 1 && elements[0] == "sentinel");
    }
    // The cut by shape finds the same elements wherever the full check passes, and where it passes, the text is
    // JSON exactly when each element is.
    std::vector<std::string_view> cut{"sentinel"};
    if (engine::CutJsonArray(text, cut, {16}) == nullptr) {
        bool all = true;
        for (std::size_t i = 1; i < cut.size(); ++i) all = all && engine::ValidateJson(cut[i], {16}) == nullptr;
        Check(all == (engine::ValidateJson(text, {16}) == nullptr));
        if (all) Check(cut == elements);
    } else {
        Check(cut.size() == 1 && cut[0] == "sentinel" && elements.size() == 1);
    }
    std::string decoded = "sentinel";
    if (engine::DecodeJsonString(text, decoded)) {
        std::string again;
        Check(engine::DecodeJsonString(engine::QuoteJsonString(decoded), again) && again == decoded);
    } else {
        Check(decoded == "sentinel");
    }
}

// `refused`: the decoder refused the frame, so the client must refuse it too and change nothing.
void FuzzClient(std::string_view text, bool refused) {
    platform::SteppedClock clock;
    auto wire = std::make_shared<Wire>();
    engine::SocketIoSettings settings;
    settings.maxFrameBytes = 4096;
    settings.maxDepth = 16;
    engine::SocketIoClient client(std::make_unique<Transport>(wire), clock, settings);
    int errors = 0;
    int calls = 0;
    client.onError.Add([&](std::string_view) { ++errors; });
    client.onDisconnect.Add([&](std::string_view) { ++calls; });
    client.Connect("ws://fuzz.test", {});
    wire->incoming.push_back({platform::WebSocketEvent::Kind::Open, {}});
    wire->incoming.push_back(
        {platform::WebSocketEvent::Kind::Text, R"(0{"sid":"s","pingInterval":1000,"pingTimeout":1000})"});
    wire->incoming.push_back({platform::WebSocketEvent::Kind::Text, R"(40{"sid":"n"})"});
    client.Poll();
    Check(client.Connected());
    client.Emit("pending", {}, [&](const engine::SocketIoEvent&) { ++calls; });
    for (const char* name : {"x", "getresources", "afterbuildingcompleted"}) {
        client.On(name, [&](const engine::SocketIoEvent& event) {
            ++calls;
            // An argument that is not JSON reaches the handler as empty text.
            for (const auto arg : event.Args()) Check(arg.empty() || engine::ValidateJson(arg, {16}) == nullptr);
        });
    }
    wire->sent.clear();
    wire->incoming.push_back({platform::WebSocketEvent::Kind::Text, std::string(text)});
    client.Poll();
    if (refused) Check(errors == 1 && calls == 0 && wire->sent.empty() && client.Connected());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzScanner(text);
    engine::SocketIoFrameDecoder decoder({4096, 16});
    engine::SocketIoFrame frame;
    FuzzClient(text, decoder.Decode(text, frame) != nullptr);
    return 0;
}
