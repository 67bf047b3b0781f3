#pragma once
// Puts a copied control exactly over its original on screen, wherever the copy now hangs: the same point of the
// canvas, size, turn and scale.

namespace engine {
class Object;
}

namespace progression {

// False when either has no rectangle; then nothing is changed.
bool CopyRect(const engine::Object& target, engine::Object& copy);

}  // namespace progression
