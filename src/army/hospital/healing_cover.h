#pragma once
// Shows the cover over the wounded list exactly while a healing's countdown row stands in it.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace army {

class HealingCover final : public engine::Component {
public:
    HealingCover() : Component(engine::kLateUpdatePhase) {}

    engine::Handle<engine::Object> cover;
    engine::Handle<engine::Object> rows;  // where the countdown row goes

    void LateUpdate() override;
};

}  // namespace army
