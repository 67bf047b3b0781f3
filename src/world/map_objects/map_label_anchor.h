#pragma once
// Keeps a map object's label (a name plate or level badge on the map's label canvas) over the object as the
// camera moves. The label shows while its object is shown and on screen, and goes with the object.

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

namespace world {

class MapLabelAnchor final : public engine::Component {
public:
    MapLabelAnchor() : Component(engine::kLateUpdatePhase) {}

    engine::Handle<engine::Object> label;   // the widget on the label canvas
    engine::Handle<engine::Canvas> canvas;  // that canvas
    glm::vec3 offset{0.0f};                 // above the object's origin, world units

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
};

}  // namespace world
