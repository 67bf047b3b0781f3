#pragma once
// Push notifications: the device token that the sign-in sends as "push_token", and the messages that arrive.
//
// A desktop has no push service. DesktopPushService is unavailable, unless a setting gives it a device token:
// then it yields that token (so the sign-in's token path can be played), and still delivers no messages.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct PushMessage {
    std::string from;  // the sender, as the service names it
    std::string title;
    std::string body;
    std::vector<std::pair<std::string, std::string>> data;
};

class PushService {
public:
    virtual ~PushService() = default;
    virtual bool Available() const = 0;
    // The token, once the service has one.
    virtual std::optional<std::string> DeviceToken() const = 0;
    // Called on the main thread with the token as soon as the service has one (at once, if it has), and again
    // each time the service renews it. An empty handler stops the calls.
    virtual void SetTokenHandler(std::function<void(const std::string&)> handler) = 0;
    // Called on the main thread for each message that arrives while the game runs.
    virtual void SetMessageHandler(std::function<void(const PushMessage&)> handler) = 0;
};

class DesktopPushService final : public PushService {
public:
    explicit DesktopPushService(std::optional<std::string> settingToken = std::nullopt) {
        if (settingToken && !settingToken->empty()) token_ = std::move(settingToken);
    }
    bool Available() const override { return token_.has_value(); }
    std::optional<std::string> DeviceToken() const override { return token_; }
    void SetTokenHandler(std::function<void(const std::string&)> handler) override {
        if (handler && token_) handler(*token_);  // a setting's token never changes
    }
    void SetMessageHandler(std::function<void(const PushMessage&)> handler) override { handler_ = std::move(handler); }

private:
    std::optional<std::string> token_;
    std::function<void(const PushMessage&)> handler_;
};

}  // namespace platform
