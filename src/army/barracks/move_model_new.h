#pragma once
// Turns the shown model while the player drags across its touch area: the farther the finger is from where it
// went down, the faster the model turns; let go, and it swings back to rest.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace engine {
class Object;
}

namespace army {

class MoveModelNew final : public engine::Component, public engine::PointerHandler {
public:
    MoveModelNew() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::Object> cubeTorotate;
    bool clickStarted = false;
    bool shouldRotate = false;
    glm::vec2 startPos{0.0f}, endPos{0.0f};  // pixels
    float distance = 0.0f;
    int positiveRotation = 1;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float dampner = 0.5f;
    bool shouldReset = false;
    bool touchDetectionstarted = false;

    void Awake() override { startRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    void Update() override;

    std::uint16_t PointerEvents() const override {
        return engine::kPointerDown | engine::kDrag | engine::kPointerUp | engine::kBeginDrag | engine::kEndDrag;
    }
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;

    void OnPointerDown(glm::vec2 pixels);
    void OnDrag(glm::vec2 pixels);
    void OnPointerUp();
};

}  // namespace army
