#pragma once
// The power meter's screen: the player's name and five rows of power, over the gameplay screens, and the way to
// the king ranking.

#include <functional>

namespace engine {
class Object;
}

namespace messaging {

class PowerMeterManager;

// Builds the screen, hidden, on `canvasRoot`, and returns it; its footer's button opens the king ranking.
engine::Object& BuildPowerMeterScreen(engine::Object& canvasRoot, PowerMeterManager& meter,
                                      std::function<void()> openRanking);

}  // namespace messaging
