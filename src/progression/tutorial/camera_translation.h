#pragma once
// Eases the castle view's camera (the object it sits on) to a tutorial step's target and back to where it stood
// when the scene started. Smooth puts the camera at the target plus the global offset; Elastic goes to the target
// itself and adds the local offset after each move.

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "progression/tutorial/tutorial_enums.h"

namespace progression {

class CameraTranslation final : public engine::Component {
public:
    glm::vec3 cameraOffsetLocal{0.0f};
    glm::vec3 cameraOffsetGlobal{0.0f};
    float translationSpeed = 1.0f;  // the fraction of the move made each second
    EnumData::TranlationEffect tranlationEffect = EnumData::TranlationEffect::Smooth;
    glm::vec3 previousTarget{0.0f};
    glm::vec3 initialPosition{0.0f};
    glm::vec3 initialRotation{0.0f};
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec3 targetPosition{0.0f};
    // When set, the global offset is taken at start from the camera's own view: from the ground point it looks
    // at back to the camera, so that a Smooth move brings the target to where the view's middle was.
    bool offsetFromView = false;

    CameraTranslation() : Component(engine::kLateUpdatePhase) {}

    void Start() override;
    // Puts off a pending return to the start until the camera hangs where it started again.
    void LateUpdate() override;
    void TranslateTo(const glm::vec3& target);
    // Back to where the camera stood at the start, under the parent it had then. While it hangs elsewhere (the
    // barracks' rig, the map's) it is left alone there, and goes back once it hangs in the city again.
    void LoadToInitialValues();
    bool ReturnPending() const { return returnPending_; }
    // Where a Smooth move to `target` puts the camera.
    glm::vec3 GoalFor(const glm::vec3& target) const;

private:
    engine::Task MoveCor();
    void ApplyInitialValues();

    engine::Handle<engine::Object> initialParent_;
    bool returnPending_ = false;
};

}  // namespace progression
