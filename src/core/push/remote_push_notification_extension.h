#pragma once
// Registers the device with the platform's push service and hands its token to `onTokenRecieved` (the signed-in
// state keeps it and the login sends it). Only for REMOTE: the default, LOCAL, registers nothing. Messages that
// arrive are only logged. The token itself is never logged.

#include "core/push/a_push_notification.h"

namespace platform {
class PushService;
}

namespace core {

class RemotePushNotificationExtension final : public APushNotification<RemotePushNotificationExtension> {
public:
    // The service to register with; the device's own when none is given.
    platform::PushService* service = nullptr;
    OnDoWork onTokenRecieved;

    void onLoad() override;
    engine::Handle<RemotePushNotificationExtension> getInstance() override;
    void scheduleNotification(const CustomNotification& pNotification) override;
    void updateNotification(const CustomNotification& pNotification,
                            const CustomNotification& pNewNotification) override;
    void cancelNotification(const CustomNotification& pNotification) override;
    void cancelAllNotification() override;
    void OnDestroy() override;

    // Whether the service's handle is held (registered and listening).
    bool Registered() const { return app_ != nullptr; }

private:
    engine::Task RegisterCor();
    void StopListening();

    platform::PushService* app_ = nullptr;  // the service's application handle, while registered
};

}  // namespace core
