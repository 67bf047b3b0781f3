#pragma once
// Trees, bushes, rocks and crags, standing on (0, 0, 0) of the builder's placement. Each tree varies its own
// shade from the builder's seeded source; size and turn come from the placement.

#include "art/model/model_builder.h"
#include "art/palette.h"

namespace art {

void Pine(ModelBuilder& b);
void Broadleaf(ModelBuilder& b, bool autumn);
void Bush(ModelBuilder& b);
void Rocks(ModelBuilder& b);
// A rock pillar `height` high topped with a tuft of grass, as where the town rises above the land.
void Crag(ModelBuilder& b, float radius, float height);
void GrassTuft(ModelBuilder& b);
// A charred trunk with a few broken branches, as what a fire leaves of a wood.
void DeadTree(ModelBuilder& b);
// A ribbed desert cactus with two arms, about 3 m tall.
void Cactus(ModelBuilder& b);

// The colours of a mountain from its foot to its top; `snow` caps the highest third.
struct MountainColors {
    Hex foot = colors::GrassDark;
    Hex low = 0x6F7A7C;
    Hex high = 0xB4B2A2;
    bool snow = true;
};
inline constexpr MountainColors kRockMountain{};
inline constexpr MountainColors kSandMountain{colors::Sand, 0xB98A52, 0xE8C98A, false};
// One jagged peak, `radius` at its foot, on eight ridges.
void Peak(ModelBuilder& b, float radius, float height, const MountainColors& colors);
// A main peak with three lower shoulders round it.
void Mountain(ModelBuilder& b, float radius, float height, const MountainColors& colors);

}  // namespace art
