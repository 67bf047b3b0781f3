// The push registration: only a REMOTE component registers, only an available service gives a token, and a
// message that arrives is only logged.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/push/remote_push_notification_extension.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "platform/system/clock.h"
#include "platform/system/push_service.h"

namespace {

struct Case {
    const char* label;
    core::NotificationType type;
    std::optional<std::string> settingToken;
    std::optional<std::string> delivered;
};

TEST(RemotePush, OnlyARemoteRegistrationWithAServiceDeliversTheToken) {
    const Case cases[] = {
        {"remote with a token", core::NotificationType::REMOTE, "device-1", "device-1"},
        {"local, the default", core::NotificationType::LOCAL, "device-1", std::nullopt},
        {"remote without a service's token", core::NotificationType::REMOTE, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        platform::SteppedClock clock;
        engine::Engine engine(clock);
        platform::DesktopPushService service(c.settingToken);
        engine::Object& root = engine.GetWorld().KeptScene().CreateRoot("Push");
        auto& push = root.AddComponent<core::RemotePushNotificationExtension>();
        push.mSelectedNotificationType = c.type;
        push.service = &service;
        std::optional<std::string> delivered;
        push.onTokenRecieved = [&](const std::string& token) { delivered = token; };
        for (int frame = 0; frame < 4; ++frame) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame();
        }
        EXPECT_EQ(delivered, c.delivered) << c.label;
        EXPECT_EQ(push.Registered(), c.delivered.has_value()) << c.label;
        EXPECT_EQ(core::RemotePushNotificationExtension::Instance.TryGet(), &push) << c.label;
        push.cancelAllNotification();
        EXPECT_FALSE(push.Registered()) << c.label;
    }
    EXPECT_EQ(engine::FaultCount(), 0);
}

}  // namespace
