#pragma once
// Turns its object to face another each frame.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace ui {

class testingnotimp final : public engine::Component {
public:
    testingnotimp() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::Object> x;

    void Update() override;
};

}  // namespace ui
