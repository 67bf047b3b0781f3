#pragma once
// Keeps a building's level badge, a widget on the city's badge canvas, over the building's roof as the castle
// camera moves, and hides it while the building is off screen or the castle view is not shown.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Object;
class RectTransform;
}  // namespace engine

namespace city {

class LevelBadgeFollower final : public engine::Component {
public:
    LevelBadgeFollower() : Component(engine::kLateUpdatePhase) {}

    engine::Handle<engine::Object> target;  // the building
    float height = 0.0f;                    // above the building's origin, metres
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::Object> badge;  // the part shown and hidden

    void LateUpdate() override;
};

}  // namespace city
