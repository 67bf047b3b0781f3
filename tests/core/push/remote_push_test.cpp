// The push registration: only a REMOTE component registers, only an available service gives a token, a token
// that comes late or is renewed is handed on too, and a message that arrives is only logged.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/push/remote_push_notification_extension.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "platform/system/clock.h"
#include "platform/system/push_service.h"

namespace {

// The two optionals are input and expected outcome: settingToken is what the push service is built
// with, and delivered is what the callback must have been given. An empty delivered means the
// callback must not have run at all.
struct Case {
    const char* label;
    core::NotificationType type;
    std::optional<std::string> settingToken;
    std::optional<std::string> delivered;
};

TEST(RemotePush, OnlyARemoteRegistrationWithAServiceDeliversTheToken) {
    // The second and third rows each change one input of the first, so a difference in outcome
    // comes from the type alone or from the service's token alone.
    const Case cases[] = {
        {"remote with a token", core::NotificationType::REMOTE, "device-1", "device-1"},
        {"local, the default", core::NotificationType::LOCAL, "device-1", std::nullopt},
        {"remote without a service's token", core::NotificationType::REMOTE, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each row gets its own clock, engine and service, so no registration carries over from
        // the row before.
        platform::SteppedClock clock;
        engine::Engine engine(clock);
        platform::DesktopPushService service(c.settingToken);
        engine::Object& root = engine.GetWorld().KeptScene().CreateRoot("Push");
        auto& push = root.AddComponent<core::RemotePushNotificationExtension>();
        // Type, service and callback are all in place before the first frame runs. The test makes
        // no registering call of its own; the frames below bring the registration about.
        push.mSelectedNotificationType = c.type;
        push.service = &service;
        std::optional<std::string> delivered;
        push.onTokenRecieved = [&](const std::string& token) { delivered = token; };
        for (int frame = 0; frame < 4; ++frame) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame();
        }
        // Comparing optionals tells a callback that never ran from one that ran with an empty
        // string.
        EXPECT_EQ(delivered, c.delivered) << c.label;
        // The third row is REMOTE and still must not count as registered, because no token came.
        EXPECT_EQ(push.Registered(), c.delivered.has_value()) << c.label;
        // The component is reachable through Instance in the LOCAL row too, so this does not
        // depend on registering.
        EXPECT_EQ(core::RemotePushNotificationExtension::Instance.TryGet(), &push) << c.label;
        push.cancelAllNotification();
        EXPECT_FALSE(push.Registered()) << c.label;
    }
    // Checked after the loop, when the engines of all rows have been destroyed, so faults raised
    // during their teardown count as well.
    EXPECT_EQ(engine::FaultCount(), 0);
}

// A service whose token comes some frames after the registration, and is later renewed.
class LateTokenService final : public platform::PushService {
public:
    // Available from the start while token_ is still empty: this pair of answers is what makes the
    // token late.
    bool Available() const override { return true; }
    std::optional<std::string> DeviceToken() const override { return token_; }
    void SetTokenHandler(std::function<void(const std::string&)> handler) override { tokens_ = std::move(handler); }
    void SetMessageHandler(std::function<void(const platform::PushMessage&)>) override {}
    // The token is stored before the handler runs, so a handler that asks DeviceToken() already
    // gets the new one. Without a handler the token is only stored.
    void Deliver(const std::string& token) {
        token_ = token;
        if (tokens_) tokens_(token);
    }
    // An empty std::function converts to false, so setting an empty handler is what ends the
    // listening.
    bool Listening() const { return static_cast<bool>(tokens_); }

private:
    std::optional<std::string> token_;
    std::function<void(const std::string&)> tokens_;
};

TEST(RemotePush, ATokenThatComesLateOrIsRenewedIsHandedOnUntilTheListeningStops) {
    platform::SteppedClock clock;
    engine::Engine engine(clock);
    LateTokenService service;
    engine::Object& root = engine.GetWorld().KeptScene().CreateRoot("Push");
    auto& push = root.AddComponent<core::RemotePushNotificationExtension>();
    push.mSelectedNotificationType = core::NotificationType::REMOTE;
    push.service = &service;
    // A vector keeps the order and number of the calls, which a single value would lose when the
    // renewed token replaces the first.
    std::vector<std::string> delivered;
    push.onTokenRecieved = [&](const std::string& token) { delivered.push_back(token); };
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame();
        }
    };
    frames(4);
    EXPECT_TRUE(delivered.empty());
    // Deliver calls the handler directly, so both tokens must have arrived by the next check
    // without another frame.
    service.Deliver("first");
    service.Deliver("renewed");
    EXPECT_EQ(delivered, (std::vector<std::string>{"first", "renewed"}));
    push.cancelAllNotification();
    EXPECT_FALSE(service.Listening());
    EXPECT_EQ(engine::FaultCount(), 0);
}

}  // namespace
