#pragma once
// A WebSocket connection (ws:// or wss://) driven from the frame: Poll moves it on without waiting and hands
// back what happened since, so nothing is ever reported inside Connect, SendText or Close.
//
// Over wss:// the server's chain and host name are checked against the system's authorities and the extra
// file of TlsSettings. Text frames only; a message larger than the limit closes the connection.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/tls_settings.h"

namespace platform {

struct WebSocketEvent {
    enum class Kind {
        Open,    // the handshake is done; sends may go out
        Text,    // `data` is one whole message
        Closed,  // the connection is over, `data` says why; nothing follows
    };
    Kind kind = Kind::Text;
    std::string data;
};

struct WebSocketOptions {
    std::vector<std::pair<std::string, std::string>> headers;  // added to the upgrade request
    std::size_t maxMessageBytes = 1u << 20;
    double connectSeconds = 20.0;  // resolving, connecting and both handshakes together
};

class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;
    // Starts connecting; a bad address, too, is reported as Closed by the next Poll.
    virtual void Connect(const std::string& url, const WebSocketOptions& options) = 0;
    // Queued while connecting; dropped once the connection is closing.
    virtual void SendText(std::string text) = 0;
    // Sends what is queued, then closes politely; Closed follows in a later Poll.
    virtual void Close() = 0;
    virtual void Poll(std::vector<WebSocketEvent>& events) = 0;
};

std::unique_ptr<WebSocketClient> MakeWebSocketClient(const TlsSettings& tls);

}  // namespace platform
