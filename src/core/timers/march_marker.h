#pragma once
// The army figure of a march on its route, which the march's countdown moves. The marches' notification unit
// derives from it.

#include "engine/scene/component.h"

namespace core {

class MarchMarker : public engine::Component {
public:
    using engine::Component::Component;
    // 0 at the start of the route, 1 at its end.
    virtual void SetArmyPosition(float completionFraction) = 0;
};

}  // namespace core
