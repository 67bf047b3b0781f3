/*
 * Turns the owner by rotationSpeed times deltaTime each update: 90 over a 1/60 s frame gives 1.5
 * degrees.
 */
#include "ui/effects/rotate_script.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/effects/self_transform.h"

namespace ui {

void RotateScript::Update() {
    RotateSelf(Owner(), glm::vec3(0.0f, 0.0f, 1.0f) * (rotationSpeed * engine::Time().deltaTime));
}

}  // namespace ui
