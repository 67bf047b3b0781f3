/*
 * Keeps the castle template's skins in one table, built on first call and shared.
 */
#include "city/skins/castle_skin.h"

namespace city {

const std::vector<CastleSkin>& CastleTemplateSkins() {
    static const std::vector<CastleSkin> skins = {
        {"castle", EnumData::CastleSkins::Default},
        {"stone-tower", EnumData::CastleSkins::DarkStone},
    };
    return skins;
}

}  // namespace city
