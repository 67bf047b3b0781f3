#pragma once
// Soldier figures built from parts (legs, body, head, helmet, shield, weapon), about 1.5 m tall and facing +z.
// The type shows in the silhouette (what is carried); the tier in the armour: its colour, helmet and trim.

#include <cstdint>

#include "art/model/model_builder.h"
#include "art/palette.h"

namespace art {

enum class SoldierType : std::uint8_t { Infantry, Spearman, Archer };

struct SoldierLook {
    SoldierType type = SoldierType::Infantry;
    int tier = 1;                // 1 leather, 2 mail, 3 plate with gilt
    Hex banner = colors::Royal;  // the side's colour on tunic and shield
};

void Soldier(ModelBuilder& b, const SoldierLook& look);

}  // namespace art
