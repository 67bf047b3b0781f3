#pragma once
// What the city's timer rows share (research, healing, forging): the speed-up and alliance-help buttons, the
// help counter held to the city's help limit, the help button shown only in an alliance, and the speed-up that
// opens the shop's slider on the chosen item and hands the quantity to the city's speed-up.
//
//   const auto extra = progression::AddSpeedUpAndHelp(timer, "research", {{cancelIcon, cancel}});
//   timer->onUseSeedUp = &progression::UseCitySpeedUp;

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"

namespace engine {
class Button;
}

namespace core {
struct SpeedUpData;
struct TimerDataUnit;
}  // namespace core

namespace progression {

// A further option button after speed-up and help.
struct TimerOption {
    std::string icon;
    std::function<void()> action;
};

// Puts speed-up, help and then `more` on the timer's row (`timerToDestroy`), keeps the speed-up and help buttons
// on the timer, shows the help as it stands, lists a timer that asked for help, and shows its help button only
// while the player is in an alliance. `topic` names the timer in the log. Returns the buttons of `more` in
// order; none when the row is missing.
std::vector<engine::Handle<engine::Button>> AddSpeedUpAndHelp(const std::shared_ptr<core::TimerDataUnit>& timer,
                                                              std::string_view topic,
                                                              const std::vector<TimerOption>& more = {});

// The speed-up target of such a timer: the slider opens on the chosen item, and its quantity goes to the
// city's speed-up.
void UseCitySpeedUp(const core::SpeedUpData& data);

}  // namespace progression
