#pragma once
// Tells 3D objects about the primary finger: a press on an object's collider, the finger leaving it, and the
// release of that press (wherever it ends), to the components on that object that take them. It sits on the
// camera whose view is touched and casts that camera's ray once a frame while a finger is down.

#include "engine/base/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace ui {

// What a component implements to hear the relay.
class IColliderPointerHandler {
public:
    virtual ~IColliderPointerHandler() = default;
    virtual void OnColliderPointerDown() = 0;
    virtual void OnColliderPointerExit() = 0;
    virtual void OnColliderPointerUp() = 0;
};

class ColliderPointerRelay final : public engine::Component {
public:
    ColliderPointerRelay() : Component(engine::kUpdatePhase) {}

    // The camera to cast from; its own object's camera when not set.
    engine::Handle<engine::Camera> camera;

    void Update() override;

private:
    enum class Call { Down, Exit, Up };
    static void Send(engine::Object& object, Call call);
    engine::Object* HitUnder(glm::vec2 pixel) const;

    engine::Handle<engine::Object> pressed_;
    bool over_ = false;
};

}  // namespace ui
