/*
 * Runs a countdown as a frame task that moves a bar and a text. initParams sets the times and must
 * come before startTimer, because the task takes its starting point from currentTime once, when it
 * begins.
 */
#include "core/timers/base_timer.h"

#include <fmt/format.h>

#include <cmath>

#include "core/frame/game_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace core {

void BaseTimer::initParams(std::int32_t pstartingTime, std::int32_t pendingTime, std::int32_t pcurrentTime) {
    startingTime = pstartingTime;
    endingTime = pendingTime;
    currentTime = pcurrentTime;
}

// For 93784 seconds, days is 1 and the rest splits into 2 hours, 3 minutes and 4 seconds, giving
// "1.02:03:04".
std::string BaseTimer::ClockText(std::int32_t seconds) {
    const std::int32_t days = seconds / 86400;
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", (seconds % 86400) / 3600, (seconds % 3600) / 60, seconds % 60);
    return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}

void BaseTimer::startTimer() {
    GameManager* host = GameManager::GetInstance();
    if (host == nullptr) {
        engine::LogWarning("timers: no game manager to run {}'s countdown on", id);
        return;
    }
    corTimer = host->StartTask(CountDown(engine::Handle<BaseTimer>(*this)), "BaseTimer");
}

void BaseTimer::stopTimer() {
    if (!corTimer) return;
    if (GameManager* host = GameManager::GetInstance()) host->StopTask(corTimer);
}

void BaseTimer::onTimerFinished() {
    if (timeCompleteCallBack) timeCompleteCallBack(callBackData);
}

engine::Task BaseTimer::CountDown(engine::Handle<BaseTimer> timer) {
    if (!timer) co_return;
    double t = timer->currentTime;
    while (true) {
        // The timer can be destroyed while the task is suspended, so the handle is resolved again
        // after each wait and the raw pointer is never carried across one.
        BaseTimer* self = timer.TryGet();
        if (self == nullptr || t > self->endingTime) co_return;
        const double frame = engine::Time().deltaTime;
        co_await engine::Seconds{frame};
        self = timer.TryGet();
        if (self == nullptr) co_return;
        const double span = self->endingTime - self->startingTime;
        // The span test prevents a division by zero when start and end are equal.
        if (engine::Image* bar = self->timerBar.TryGet(); bar != nullptr && span > 0.0) {
            bar->fillAmount = static_cast<float>(t / span);
        }
        // Flooring holds each second until it has fully passed: from 0 to 100 with t at 25.4, the
        // bar is at 0.254 and 75 seconds remain.
        self->remaningTime = static_cast<std::int32_t>(span - std::floor(t));
        if (engine::Label* text = self->timerText.TryGet()) text->SetText(ClockText(self->remaningTime));
        t += engine::Time().deltaTime;
    }
}

}  // namespace core
