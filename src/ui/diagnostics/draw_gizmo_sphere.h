#pragma once
// Marks its object's place with a see-through sphere of `daRadius` in `daColor`, for a developer looking at a
// scene in the gallery; the sphere is shown only while the object is, and takes no touch.

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace ui {

class DrawGizmoSphere final : public engine::Component {
public:
    glm::vec4 daColor{1.0f, 0.0f, 0.0f, 1.0f};
    float daRadius = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Object> sphere_;
};

}  // namespace ui
