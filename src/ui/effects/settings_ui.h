#pragma once
// Spins the settings button's cog when it is tapped, slowing to a stop; a tap during a spin starts it again
// at full speed.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace ui {

class SettingsUI final : public engine::Component {
public:
    float initialVelocity = 720.0f;  // degrees a second
    float deacceleration = 900.0f;   // degrees a second, each second
    engine::Handle<engine::RectTransform> settingsImage;

    void OnClickSettingsButton();

private:
    engine::Task Spin();
    engine::TaskHandle spin_;
};

}  // namespace ui
