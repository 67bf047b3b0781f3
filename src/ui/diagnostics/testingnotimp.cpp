#include "ui/diagnostics/testingnotimp.h"

#include <glm/gtx/norm.hpp>

#include "engine/scene/look_rotation.h"
#include "engine/scene/object.h"

namespace ui {

void testingnotimp::Update() {
    const engine::Object* target = x.TryGet();
    if (target == nullptr) return;
    const glm::vec3 along = target->WorldPosition() - Owner().WorldPosition();
    if (glm::length2(along) < 1e-12f) return;  // on top of it: no way to face
    Owner().SetWorldRotation(engine::LookRotation(along));
}

}  // namespace ui
