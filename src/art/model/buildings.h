#pragma once
// Whole buildings from the parts, standing on (0, 0, 0) with the door towards +z: houses of several kinds and the
// little keep. Sizes follow the style guide: a 5 m pad, walls 2 high, roofs 1.3 to 2.5 in four courses.

#include "art/model/attachments.h"
#include "art/model/model_builder.h"
#include "art/palette.h"

namespace art {

enum class HouseKind { TimberHip, StoneGable, TimberGable, Tall };

struct HouseStyle {
    HouseKind kind = HouseKind::StoneGable;
    Hex roof = colors::War;
    bool chimney = false;
    bool flag = false;
};

void House(ModelBuilder& b, Attachments& out, const HouseStyle& style);
// A square keep with corner towers, a gabled entrance and a central tower: about 9 wide and 12 high.
void Keep(ModelBuilder& b, Attachments& out);

}  // namespace art
