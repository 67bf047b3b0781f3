#pragma once
// The mark on anything the tutorial's arrow points at: the point its tip goes to, and whether it is turned round.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace progression {

class TutorialUnit final : public engine::CloneableComponent<TutorialUnit> {
public:
    engine::Handle<engine::Object> pointingPosition;  // empty: the object itself
    bool flipArrow = false;

    void AfterCopy(const engine::CopyMap& map) override;
    // The point the tip goes to.
    engine::Object& PointingAt();
};

}  // namespace progression
