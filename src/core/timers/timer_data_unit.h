#pragma once
// One running timer: its two numbers from the server, its identifier and plot, its view and option buttons,
// and the hooks its feature gives. The feature's builder makes it and hands it to TimeManager::AddTimerMaster;
// the registry, the countdown and the feature share it, so it lives in a shared_ptr.
//
// The countdown starts from `timeDuration` minus `executedTime` and never writes either back.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/speed_up_data.h"
#include "core/timers/timer_enums.h"
#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/tasks/task.h"

namespace engine {
class Object;
class Button;
}  // namespace engine

namespace ui {
class MarqueeTextManager1;
}

namespace core {

struct TimerDataUnit {
    virtual ~TimerDataUnit() = default;

    std::int64_t timeDuration = 0;
    std::int64_t executedTime = 0;
    std::string timerDicID;
    std::string plot_id;
    std::string uiData;
    std::string building_id;
    bool is_helped = false;
    std::int32_t _received_help_count = 0;
    // The timer list panel opened when the timer is added; its header decides whether it closes after.
    engine::Handle<engine::Object> nodeToExpand;
    EnumData::MasterTimerTypes masterTimerTypes = EnumData::MasterTimerTypes::BaseViewTimer;
    // Run when a city timer ends while its building's screen is open.
    engine::Event<> functionToInvokeIfScreenOpen;
    bool isBuildingTimer = false;
    bool isAllianceClaimGiftTimer = false;
    bool isAllianceToGiveHelpTimer = false;
    engine::Handle<engine::Button> allianceTimerOptions;
    engine::Handle<engine::Button> freeTimerOptions;
    engine::Handle<engine::Button> speedUpTimerOptions;
    engine::Handle<engine::Button> cancelTimerOptions;
    engine::TaskHandle runningCor;
    engine::Handle<engine::Object> timerToDestroy;
    std::vector<engine::Handle<ui::MarqueeTextManager1>> marqueeTextManagerList;  // closed as the timer goes
    OnSpeedUp onUseSeedUp;
    OnRecall onRecall;
    std::function<void(const std::any& data)> onTimerUpdated;
    // Each second, with the seconds left before they are counted down.
    std::function<void(std::int64_t secondsLeft)> onEventTriggeredForExecutionTime;
    // Each second, right after it: the builders show or hide the alliance-help button.
    std::function<void()> onEventCheckForInAlliance;
    std::function<void(const std::shared_ptr<TimerDataUnit>& timer)> onTimerCompleted;
};

}  // namespace core
