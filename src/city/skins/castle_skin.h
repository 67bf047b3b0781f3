#pragma once
// A castle skin as the map draws it: its icon in the skin list, its value, and the castle model it shows. The
// castle template of the map holds one per skin; until the map places the player's castle, the skin list takes
// its icons from these.

#include <string_view>
#include <vector>

#include "city/city_enums.h"

namespace city {

struct CastleSkin {
    std::string_view castleIcon;  // an icon of the atlas
    EnumData::CastleSkins skinName = EnumData::CastleSkins::Default;
};

// The castle template's skins, in skin order.
const std::vector<CastleSkin>& CastleTemplateSkins();

}  // namespace city
