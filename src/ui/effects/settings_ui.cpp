/*
 * Runs one coroutine that turns the cog by velocity * dt a frame while the velocity falls. The
 * kept handle lets a new tap stop the running spin, so two spins never add up.
 */
#include "ui/effects/settings_ui.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "ui/effects/self_transform.h"

namespace ui {

void SettingsUI::OnClickSettingsButton() {
    StopTask(spin_);
    spin_ = StartTask(Spin(), "spin");
}

engine::Task SettingsUI::Spin() {
    float velocity = initialVelocity;
    while (velocity > 0.05f) {
        const float dt = engine::Time().deltaTime;
        if (engine::RectTransform* image = settingsImage.TryGet())
            RotateSelf(image->Owner(), {0.0f, 0.0f, velocity * dt});
        // With 720 and 900 the spin lasts about 0.8 s and covers roughly 288 degrees.
        velocity -= deacceleration * dt;
        co_await engine::NextFrame();
    }
}

}  // namespace ui
