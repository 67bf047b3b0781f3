#pragma once
// A small stand-alone countdown with a bar and an "hh:mm:ss" text (days first, with a dot, when there are
// any), outside the timer registry. Its frame task runs on the GameManager's object; it ends silently, and
// its owner calls onTimerFinished, which tells the receiver given to setOnTimeCompleteCallBack.

#include <any>
#include <cstdint>
#include <functional>

#include "core/frame/identity.h"
#include "engine/base/handle.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace core {

// Something told that a countdown finished, with the data given with it.
template <class T>
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void onTimerFinished(const T& data) = 0;
};

class BaseTimer : public Identity {
public:
    using Identity::Identity;

    engine::Handle<engine::Image> timerBar;
    engine::Handle<engine::Label> timerText;
    std::int32_t startingTime = 0;
    std::int32_t endingTime = 0;
    std::int32_t currentTime = 0;
    std::int32_t remaningTime = 0;
    engine::TaskHandle corTimer;
    // The receiver's onTimerFinished, bound to it: nothing once the receiver is gone.
    std::function<void(const std::any& data)> timeCompleteCallBack;
    std::any callBackData;

    void initParams(std::int32_t pstartingTime, std::int32_t pendingTime, std::int32_t pcurrentTime);
    template <class Receiver>
        requires std::is_base_of_v<ITimer<std::any>, Receiver>
    void setOnTimeCompleteCallBack(Receiver& receiver, std::any data) {
        timeCompleteCallBack = engine::BindTo(receiver, [&receiver](const std::any& given) {
            static_cast<ITimer<std::any>&>(receiver).onTimerFinished(given);
        });
        callBackData = std::move(data);
    }
    virtual void startTimer();
    void stopTimer();
    virtual void onTimerFinished();

    // "1.02:03:04" for a day, two hours, three minutes and four seconds; "02:03:04" without days.
    static std::string ClockText(std::int32_t seconds);

private:
    static engine::Task CountDown(engine::Handle<BaseTimer> timer);
};

}  // namespace core
