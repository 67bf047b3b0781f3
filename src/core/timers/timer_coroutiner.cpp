/*
 * Runs countdowns as frame tasks: TimerCoroutine starts TimerCor on this component, and each frame
 * adds its time to an accumulator that decides when to tick. A tick writes the text and calls the
 * timer's per-second hooks, while the bars and the march marker move on every frame. At zero the
 * completion hook runs first, and only then is the timer taken out of TimeManager's registry.
 * SimpleTimerCor is the same tick loop for one label and one callback, without bars or registry.
 */
#include "core/timers/timer_coroutiner.h"

#include <algorithm>

#include "core/timers/time_manager.h"
#include "core/timers/time_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace core {

engine::TaskHandle TimerCoroutiner::TimerCoroutine(std::shared_ptr<TimerDataUnit> tdu, std::int64_t totalSeconds,
                                                   std::int64_t toBeExecutedSeconds,
                                                   std::vector<engine::Handle<engine::Label>> textList,
                                                   std::vector<FillImageUnit> fillImageList,
                                                   engine::Handle<MarchMarker> atu) {
    return StartTask(TimerCor(std::move(tdu), totalSeconds, toBeExecutedSeconds, std::move(textList),
                              std::move(fillImageList), std::move(atu)),
                     "TimerCor");
}

void TimerCoroutiner::StopThisCoroutine(const engine::TaskHandle& handle) { StopTask(handle); }

// The parameters are taken by value because they are used after each suspension, when the caller's
// own objects may be gone.
engine::Task TimerCoroutiner::TimerCor(std::shared_ptr<TimerDataUnit> tdu, std::int64_t totalSeconds,
                                       std::int64_t secondsLeft, std::vector<engine::Handle<engine::Label>> textList,
                                       std::vector<FillImageUnit> fillImageList, engine::Handle<MarchMarker> atu) {
    // Double precision, so that the bar of a timer of weeks still moves by a frame's share.
    const double total = totalSeconds > 0 ? static_cast<double>(totalSeconds) : 1.0;
    // The two fractions mirror each other: with a total of 100 and 25 left, `filling` starts at
    // 0.75 and `emptying` at 0.25.
    double filling = 1.0 - static_cast<double>(secondsLeft) / total;
    double emptying = static_cast<double>(secondsLeft) / total;
    double accumulator = 1.0;  // the first tick comes at once
    while (secondsLeft > 0) {
        const double frame = engine::Time().deltaTime;
        accumulator += frame;
        if (accumulator >= 1.0) {
            const std::string text = DigitalTimeConverter(secondsLeft);
            // Handles are resolved anew on each tick, so a label that is gone is passed over and
            // the countdown goes on.
            for (const auto& label : textList) {
                if (engine::Label* shown = label.TryGet()) shown->SetText(text);
            }
            if (tdu->onEventTriggeredForExecutionTime) tdu->onEventTriggeredForExecutionTime(secondsLeft);
            if (tdu->onEventCheckForInAlliance) tdu->onEventCheckForInAlliance();
            --secondsLeft;
            // With frames of 0.4 s the accumulator reads 0.4, 0.8, 1.2, so a tick then comes every
            // 1.2 s.
            accumulator = 0.0;  // the excess is dropped
        }
        filling += frame / total;
        emptying -= frame / total;
        // The clamp is needed because frame steps rarely land exactly on 0 or 1, and because a
        // total of 0 with 10 seconds left starts `filling` at -9.
        if (MarchMarker* marker = atu.TryGet())
            marker->SetArmyPosition(static_cast<float>(std::clamp(filling, 0.0, 1.0)));
        for (const FillImageUnit& bar : fillImageList) {
            if (engine::Image* image = bar.fillImage.TryGet()) {
                image->fillAmount = static_cast<float>(std::clamp(bar.increases ? filling : emptying, 0.0, 1.0));
            }
        }
        co_await engine::NextFrame();
    }
    // A timer that starts with nothing left skips the loop and comes straight here, with no tick
    // and no text. The hook must run before the lookup below, or a timer it registers would go
    // unnoticed.
    if (tdu->onTimerCompleted) tdu->onTimerCompleted(tdu);
    TimeManager* timers = TimeManager::instance.TryGet();
    if (timers == nullptr) {
        engine::LogWarning("timers: {} ended with no timer manager to remove it", tdu->timerDicID);
    } else if (std::shared_ptr<TimerDataUnit> registered = timers->Find(tdu->timerDicID);
               registered != nullptr && registered != tdu) {
        // The completion hook put a follow-up timer under the same identifier: that one stays.
        engine::Log("timers: {} was replaced as it ended; the new timer runs on", tdu->timerDicID);
    } else {
        timers->DeleteTimerWithID(tdu->timerDicID);  // when it is already gone, only logged
    }
}

engine::Task TimerCoroutiner::SimpleTimerCor(std::int32_t totalTime, std::int32_t executedTime,
                                             engine::Handle<engine::Label> timCountereText,
                                             std::function<void()> onCompleteAction) {
    (void)totalTime;  // it only scaled a fraction that nothing reads
    std::int32_t secondsLeft = executedTime;
    // Starting full makes the first pass write the text instead of waiting a second.
    double accumulator = 1.0;
    while (true) {
        // Tested before the tick, so the callback comes on the frame after the one that showed 1,
        // or on the first pass when `executedTime` is 0 or less.
        if (secondsLeft <= 0) {
            if (onCompleteAction) onCompleteAction();
            co_return;
        }
        accumulator += engine::Time().deltaTime;
        if (accumulator >= 1.0) {
            if (engine::Label* text = timCountereText.TryGet()) text->SetText(DigitalTimeConverter(secondsLeft));
            accumulator = 0.0;
            --secondsLeft;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace core
