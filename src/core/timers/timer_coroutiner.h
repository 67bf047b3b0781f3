#pragma once
// The object every timer's countdown runs on, one frame task per timer. Its object must stay shown: hiding
// it would end every countdown.
//
// A countdown ticks at once and then once a second of game time (it stands still while the time scale is 0),
// dropping each tick's excess: the text shows L, L-1, ..., 1 and the timer completes on the frame after the
// tick that showed 1, so 00:00 is never shown. Its bars move every frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/fill_image_unit.h"
#include "core/timers/march_marker.h"
#include "core/timers/timer_data_unit.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace core {

class TimerCoroutiner final : public engine::Component {
public:
    static inline engine::Handle<TimerCoroutiner> instance;

    void Awake() override { instance = engine::Handle<TimerCoroutiner>(*this); }

    // Starts a timer's countdown from `totalSeconds` with `toBeExecutedSeconds` left.
    engine::TaskHandle TimerCoroutine(std::shared_ptr<TimerDataUnit> tdu, std::int64_t totalSeconds,
                                      std::int64_t toBeExecutedSeconds,
                                      std::vector<engine::Handle<engine::Label>> textList,
                                      std::vector<FillImageUnit> fillImageList, engine::Handle<MarchMarker> atu);
    void StopThisCoroutine(const engine::TaskHandle& handle);

    // A plain text countdown outside the registry; `executedTime` is the seconds left, and `totalTime` is not
    // read. The caller starts it on its own component.
    static engine::Task SimpleTimerCor(std::int32_t totalTime, std::int32_t executedTime,
                                       engine::Handle<engine::Label> timCountereText,
                                       std::function<void()> onCompleteAction);

private:
    engine::Task TimerCor(std::shared_ptr<TimerDataUnit> tdu, std::int64_t totalSeconds, std::int64_t secondsLeft,
                          std::vector<engine::Handle<engine::Label>> textList, std::vector<FillImageUnit> fillImageList,
                          engine::Handle<MarchMarker> atu);
};

}  // namespace core
