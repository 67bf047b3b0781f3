#pragma once
// Each frame turns `cube` to look along the position of `forward`, with the position of `upward` as its up.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace ui {

class TestingQuaternion final : public engine::Component {
public:
    TestingQuaternion() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::Object> forward;
    engine::Handle<engine::Object> upward;
    engine::Handle<engine::Object> cube;

    void Update() override;
};

}  // namespace ui
