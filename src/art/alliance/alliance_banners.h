#pragma once
// The alliance banners: a coloured field with a brass trim and one white emblem. An alliance keeps its banner
// as a number, which is its place in this table; every screen that shows a banner draws it from here.

#include <span>
#include <string_view>

#include "art/palette.h"

namespace art {

struct AllianceBanner {
    std::string_view name;    // for the picker's row and the log
    Hex field;                // the cloth
    Hex trim;                 // the edge and the emblem's ground
    std::string_view emblem;  // an icon name, drawn white
};

std::span<const AllianceBanner> AllianceBanners();
// The banner of a number, or null outside the table.
const AllianceBanner* FindAllianceBanner(int number);

}  // namespace art
