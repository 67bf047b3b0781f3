#pragma once
// The power meter's screen: the player's name and five rows of power, over the gameplay screens.

namespace engine {
class Object;
}

namespace messaging {

class PowerMeterManager;

// Builds the screen, hidden, on `canvasRoot`, and returns it.
engine::Object& BuildPowerMeterScreen(engine::Object& canvasRoot, PowerMeterManager& meter);

}  // namespace messaging
