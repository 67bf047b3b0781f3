/*
 * Waits one frame, then takes the push service and puts two handlers on it: one logs the sender of
 * an arriving message, the other passes device tokens on to the listener. The pointer in app_
 * doubles as the mark of being registered: it is set just before the handlers go in, and both
 * cancel calls and destruction clear it through one shared routine. Scheduling and updating do
 * nothing here.
 */
#include "core/push/remote_push_notification_extension.h"

#include "core/frame/device_services.h"
#include "engine/base/log.h"
#include "platform/system/push_service.h"

namespace core {

engine::Handle<RemotePushNotificationExtension> RemotePushNotificationExtension::getInstance() {
    return engine::Handle<RemotePushNotificationExtension>(*this);
}

void RemotePushNotificationExtension::onLoad() {
    // The type has to be REMOTE by the time Start runs; setting it later registers nothing by
    // itself.
    if (mSelectedNotificationType != NotificationType::REMOTE) return;
    StartTask(RegisterCor(), "push registration");
}

engine::Task RemotePushNotificationExtension::RegisterCor() {
    // The service checks what it needs on its own time; its answer comes in a later frame.
    co_await engine::NextFrame();
    // Read after the wait, so a service assigned during that first frame still counts.
    platform::PushService* push = service != nullptr ? service : DeviceServices::Get().push;
    if (push == nullptr || !push->Available()) {
        engine::LogWarning("push: the push service's dependencies are missing (status: {})",
                           push == nullptr ? "no service" : "unavailable");
        co_return;
    }
    app_ = push;
    app_->SetMessageHandler(engine::BindTo(*this, [](const platform::PushMessage& message) {
        engine::LogError("Received a new message from: {}", message.from);
    }));
    // A token may come now, later, or again when the service renews it; each one is handed on, never logged.
    app_->SetTokenHandler(engine::BindTo(*this, [this](const std::string& token) {
        if (token.empty()) return;
        engine::Log("push: a device token arrived");
        if (onTokenRecieved) onTokenRecieved(token);
    }));
}

void RemotePushNotificationExtension::scheduleNotification(const CustomNotification&) {}

void RemotePushNotificationExtension::updateNotification(const CustomNotification&, const CustomNotification&) {}

// The argument plays no part: cancelling one notification ends the listening as a whole.
void RemotePushNotificationExtension::cancelNotification(const CustomNotification&) { StopListening(); }

void RemotePushNotificationExtension::cancelAllNotification() { StopListening(); }

void RemotePushNotificationExtension::StopListening() {
    // A second call, such as a cancel followed by destruction, finds null and does nothing.
    if (app_ != nullptr) {
        app_->SetTokenHandler({});
        app_->SetMessageHandler({});
    }
    app_ = nullptr;
}

void RemotePushNotificationExtension::OnDestroy() { StopListening(); }

}  // namespace core
