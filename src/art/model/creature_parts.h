#pragma once
// The parts of the map's beasts, in metres, at the builder's placement: horns, wings, tails, claws, eyes that
// glow, and the trodden ground a beast stands on. A beast faces +z; `side` is -1 for its left, +1 for its right.

#include <span>

#include <glm/glm.hpp>

#include "art/model/model_builder.h"
#include "art/palette.h"

namespace art {

// A horn from `root` through `bend` to a sharp `tip`, `thickness` across at the root.
void Horn(ModelBuilder& b, glm::vec3 root, glm::vec3 bend, glm::vec3 tip, float thickness, Color color);
// A bat's wing from the shoulder, spread up and out to `span`: bony fingers and a torn membrane between them.
void Wing(ModelBuilder& b, glm::vec3 shoulder, float side, float span, Color bone, Color membrane);
// Two eyes that glow (unlit), `apart` between their centres, looking along +z.
void GlowingEyes(ModelBuilder& b, glm::vec3 center, float apart, float size, Hex color);
// Three claws reaching forward from a foot or hand.
void Claws(ModelBuilder& b, glm::vec3 at, float size, Color color);
// A tail through the points, thinning to nothing.
void Tail(ModelBuilder& b, std::span<const glm::vec3> points, float thickness, Color color);
// A limb from a to b: upper and lower beams meeting at `joint`, thinning towards the end.
void Limb(ModelBuilder& b, glm::vec3 a, glm::vec3 joint, glm::vec3 c, float thickness, Color color);
// Trodden earth round a beast's feet, `radius` across, its top `top`.
void Lair(ModelBuilder& b, float radius, Hex top);

}  // namespace art
