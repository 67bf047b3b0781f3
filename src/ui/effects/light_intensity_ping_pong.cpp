#include "ui/effects/light_intensity_ping_pong.h"

#include "engine/engine.h"
#include "ui/effects/motion_math.h"

namespace ui {

void LightIntensityPingPong::Update() {
    const float range = maxIntensity - minIntensity;
    const auto now = static_cast<float>(engine::Time().time);
    intensity_.resize(lightsToFlicker.size(), maxIntensity);
    for (std::size_t index = 0; index < lightsToFlicker.size(); ++index) {
        engine::MeshRenderer* light = lightsToFlicker[index].TryGet();
        if (light == nullptr) continue;
        float& level = intensity_[index];
        if (range <= 0.0f) {
            level = minIntensity;
        } else if (randomizeFlicker) {
            // Ease towards a new random level each frame: quick enough to read as a flame, never a hard blink.
            const float goal = engine::Current().Rand().Range(minIntensity, maxIntensity);
            level = Lerp(level, goal, engine::Time().deltaTime * 12.0f);
        } else {
            level = minIntensity + PingPong(now * speed * 2.0f * range + static_cast<float>(index) * 0.37f, range);
        }
        light->tint = glm::vec4(glm::vec3(level), light->tint.a);
    }
}

}  // namespace ui
