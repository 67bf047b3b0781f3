/*
 * Turns elapsed time into a repeating phase and the phase into the icon's scale.
 */
#include "messaging/mail/mail_indicator.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/scene/object.h"

namespace messaging {
namespace {

constexpr float kBeatsPerSecond = 1.2f;
constexpr float kSwell = 0.12f;

}  // namespace

void MailIndicator::SetRunning(bool running) {
    running_ = running;
    phase_ = 0.0f;
    if (!running) {
        if (engine::Object* icon = target.TryGet()) icon->SetLocalScale(glm::vec3(1.0f));
    }
}

void MailIndicator::Update() {
    if (!running_) return;
    engine::Object* icon = target.TryGet();
    if (icon == nullptr) return;
    phase_ = std::fmod(phase_ + engine::Time().unscaledDeltaTime * kBeatsPerSecond, 1.0f);
    // Half a sine wave per beat: phase 0 gives 1, phase 0.5 gives 1.12, and the wrap at 1 meets 1
    // again without a jump.
    const float swell = 1.0f + kSwell * std::sin(phase_ * std::numbers::pi_v<float>);
    icon->SetLocalScale(glm::vec3(swell, swell, 1.0f));
}

}  // namespace messaging
