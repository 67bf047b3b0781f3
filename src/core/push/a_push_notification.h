#pragma once
// The base of a scene's notification component. When it wakes it keeps itself as the one `Instance` of its kind,
// and it registers (onLoad) as it starts; what registering means is the kind's own.

#include <functional>
#include <string>

#include "core/push/custom_notification.h"
#include "core/push/notification_type.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace core {

template <class T>
class APushNotification : public engine::Component {
public:
    using OnDoWork = std::function<void(const std::string& text)>;

    static inline engine::Handle<T> Instance;

    NotificationType mSelectedNotificationType = NotificationType::LOCAL;
    bool canRepeat = false;

    virtual void onLoad() = 0;
    virtual engine::Handle<T> getInstance() = 0;
    virtual void scheduleNotification(const CustomNotification& pNotification) = 0;
    virtual void updateNotification(const CustomNotification& pNotification,
                                    const CustomNotification& pNewNotification) = 0;
    virtual void cancelNotification(const CustomNotification& pNotification) = 0;
    virtual void cancelAllNotification() = 0;

    void Awake() override { Instance = getInstance(); }
    // Registers once it is live in the scene, before its first frame, so that its first wait can run.
    void Start() override { onLoad(); }
};

}  // namespace core
