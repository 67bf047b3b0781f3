#pragma once
// Scale and turn an object's own placement: a widget's rectangle when it has one (the effects also dress
// popups and icons), else the object's local placement (a model in the scene).

#include <glm/glm.hpp>

namespace engine {
class Object;
}

namespace ui {

glm::vec3 SelfScale(const engine::Object& object);
void SetSelfScale(engine::Object& object, glm::vec3 scale);
// Turns about the object's own axes by Euler degrees.
void RotateSelf(engine::Object& object, glm::vec3 degrees);

}  // namespace ui
