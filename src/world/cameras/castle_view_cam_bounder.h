#pragma once
// Gives the castle camera the area it may look at, once, when the city starts: the only source of those bounds.
// Its Y bounds are the world's z.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace world {

class CameraControlMod0;

class CastleViewCamBounder final : public engine::Component {
public:
    engine::Handle<CameraControlMod0> castleViewCCM0;
    float maxXBound = 0.0f, minXBound = 0.0f, maxYBound = 0.0f, minYBound = 0.0f;

    void Start() override;
};

}  // namespace world
