#pragma once
// A banner for short notices ("Quest Complete"): shown for a given time, then hidden. Each notice runs its own
// wait; a later one does not cancel an earlier one, whose end hides the banner too.

#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace core {

class InGameNotifications final : public engine::Component {
public:
    static inline engine::Handle<InGameNotifications> instance;

    engine::Handle<engine::Object> inGameNotificationObject;
    engine::Handle<engine::Label> notificationMessage;

    void Awake() override { instance = engine::Handle<InGameNotifications>(*this); }
    void ShowNotification(std::string_view message, float time);

private:
    engine::Task NotificationCor(float time);
};

}  // namespace core
