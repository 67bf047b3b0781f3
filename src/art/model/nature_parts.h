#pragma once
// Trees, bushes, rocks and crags, standing on (0, 0, 0) of the builder's placement. Each tree varies its own
// shade from the builder's seeded source; size and turn come from the placement.

#include "art/model/model_builder.h"

namespace art {

void Pine(ModelBuilder& b);
void Broadleaf(ModelBuilder& b, bool autumn);
void Bush(ModelBuilder& b);
void Rocks(ModelBuilder& b);
// A rock pillar `height` high topped with a tuft of grass, as where the town rises above the land.
void Crag(ModelBuilder& b, float radius, float height);
void GrassTuft(ModelBuilder& b);

}  // namespace art
