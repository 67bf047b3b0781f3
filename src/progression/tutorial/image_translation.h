#pragma once
// The tutorial's pointer arrow. It goes to the point a target's TutorialUnit names: through the castle camera
// for an object of the city, straight across for a control of the interface, turned round when the unit asks.
// While a target is set it follows it each frame, so the arrow stays on a building when the view is moved.

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace progression {

class ImageTranslation final : public engine::Component {
public:
    ImageTranslation() : Component(engine::kLateUpdatePhase) {}

    engine::Handle<engine::Camera> cameraObject;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 initialPosition{0.0f};
    glm::vec3 initialRotation{0.0f};
    bool initialValuesSet = false;

    void Start() override;
    void LateUpdate() override;

    // Notes where the arrow rests now; Start does it unless it was done before (the arrow first wakes when a
    // step shows it, already placed).
    void RecordInitialValues();
    void RepositionAndRotate(engine::Object& target, bool worldSpace);
    // Back to where it stood at start, following nothing.
    void ResetInitialPositionRotation();

    // The arrow's place in its parent (anchored at the lower left) for a point of the canvas.
    void PlaceAtCanvasPoint(glm::vec2 canvasPoint);

private:
    bool Place(engine::Object& point, bool worldSpace);

    struct RestingRect {
        glm::vec2 anchorMin{0.0f};
        glm::vec2 anchorMax{0.0f};
        glm::vec2 anchoredPosition{0.0f};
    };
    RestingRect initialRect_;
    engine::Handle<engine::Object> following_;
    bool followingWorld_ = false;
    bool flipped_ = false;
};

}  // namespace progression
