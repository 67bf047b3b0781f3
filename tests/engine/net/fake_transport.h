#pragma once
// A WebSocket stand-in that a test drives by hand: it records what the client sends and hands the client
// whatever the test puts on the wire at its next Poll.

#include <memory>
#include <string>
#include <vector>

#include "platform/net/websocket_client.h"

namespace net_test {

struct Wire {
    std::string url;
    std::vector<std::string> sent;
    std::vector<platform::WebSocketEvent> incoming;
    int closes = 0;

    void Push(std::string text) { incoming.push_back({platform::WebSocketEvent::Kind::Text, std::move(text)}); }
};

class FakeTransport final : public platform::WebSocketClient {
public:
    explicit FakeTransport(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
    void Connect(const std::string& url, const platform::WebSocketOptions&) override { wire_->url = url; }
    void SendText(std::string text) override { wire_->sent.push_back(std::move(text)); }
    void Close() override { ++wire_->closes; }
    void Poll(std::vector<platform::WebSocketEvent>& events) override {
        for (auto& event : wire_->incoming) events.push_back(std::move(event));
        wire_->incoming.clear();
    }

private:
    std::shared_ptr<Wire> wire_;
};

}  // namespace net_test
