#pragma once
// A popup's scale-in with a heart-beat overshoot, and its scale-out. Both run on unscaled time, so a popup
// still opens and closes while game time is frozen. Other code reads isTransitioning (the mail popup does not
// close while it is set). With `ignoreDisable` set the scale-out ends by hiding the object; without it the
// object stays shown at scale zero.

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace ui {

class ScaleFromZeroTrigger final : public engine::Component {
public:
    float scaleSpeed = 10.0f;
    bool playOnEnable = false;
    float heartBeatMagnitude = 1.1f;
    glm::vec3 startScale{0.0f};
    glm::vec3 endScale{1.0f};
    bool ignoreDisable = false;
    bool isTransitioning = false;
    engine::Handle<engine::RectTransform> selfRect;  // empty on an object without a rectangle

    void PlayAnimation();
    void PlayReverse();
    void SetOff();
    bool IsOnTransit() const { return isTransitioning; }

    void Awake() override;
    void OnEnable() override;

private:
    glm::vec3 Scale() const;
    void SetScale(glm::vec3 scale);
    // One frame's blend towards `target`; false once within reach of it.
    bool StepTowards(glm::vec3 target);
    engine::Task ScaleIn();
    engine::Task ScaleOut();
};

}  // namespace ui
