#pragma once
// A notification the game schedules: its id and what runs when it arrives.

#include <cstdint>

#include "core/frame/callbacks.h"

namespace core {

class CustomNotification {
public:
    std::int32_t identifier = 0;
    OnDoWork mOnNotificationRecieved;

    void setNotificationCallBack(OnDoWork pOnNotificationRecieved) {
        mOnNotificationRecieved = std::move(pOnNotificationRecieved);
    }
};

}  // namespace core
