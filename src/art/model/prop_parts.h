#pragma once
// The small things of a town: an empty plot, a building site with scaffold and crane, fences, barrels, crates,
// fires, and the flag cloth that waves on every pole.

#include <memory>

#include "art/model/attachments.h"
#include "art/model/model_builder.h"
#include "art/palette.h"

namespace art {

// Kerbed earth, 3.3 square.
void Plot(ModelBuilder& b);
// Half-built walls inside a scaffold, and a crane with its load.
void BuildingSite(ModelBuilder& b);
void Fence(ModelBuilder& b, glm::vec2 from, glm::vec2 to);
void Barrel(ModelBuilder& b, glm::vec3 base);
void Crate(ModelBuilder& b, glm::vec3 base, float size = 0.6f);
void Fire(ModelBuilder& b, glm::vec3 base, float scale = 1.0f);
// A field of wheat sheaves (or green crops) on tilled earth, w x d.
void Field(ModelBuilder& b, float width, float depth, bool green = false);
// A pole `height` tall with a cloth that stands still in the wind, for things too small or many to wave.
void Pennant(ModelBuilder& b, glm::vec3 base, float height, Hex color, float scale = 1.0f);
// A stone fountain, 2.7 across.
void Fountain(ModelBuilder& b);

// The cloth of a flag: white, to be tinted, hanging from (0, 0, 0) and streaming along +x in four folds.
std::shared_ptr<engine::Mesh> FlagClothMesh();

}  // namespace art
