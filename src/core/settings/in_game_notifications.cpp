/*
 * Sets the banner's text at once and leaves the showing and the timed hiding to a coroutine.
 */
#include "core/settings/in_game_notifications.h"

#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace core {

void InGameNotifications::ShowNotification(std::string_view message, float time) {
    if (engine::Label* text = notificationMessage.TryGet()) text->SetText(message);
    StartTask(NotificationCor(time));
}

engine::Task InGameNotifications::NotificationCor(float time) {
    if (engine::Object* banner = inGameNotificationObject.TryGet()) banner->SetActive(true);
    co_await engine::Seconds(time);
    // The handle is resolved again because the banner may have been destroyed during the wait.
    if (engine::Object* banner = inGameNotificationObject.TryGet()) banner->SetActive(false);
}

}  // namespace core
