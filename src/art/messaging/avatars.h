#pragma once
// The avatars a player may wear: an icon of the catalogue on a coloured tile. An avatar travels as its number,
// an index into this table.

#include <array>
#include <cstdint>
#include <string_view>

namespace art::avatars {

enum class Tile : std::uint8_t { Blue, Green, Purple, Ink };

struct Avatar {
    std::string_view icon;
    Tile tile;
};

inline constexpr std::array<Avatar, 12> kAvatars{{
    {"visored-helm", Tile::Blue},
    {"crown", Tile::Purple},
    {"boar", Tile::Green},
    {"crossed-swords", Tile::Ink},
    {"vertical-banner", Tile::Blue},
    {"checked-shield", Tile::Green},
    {"medieval-gate", Tile::Purple},
    {"rally-the-troops", Tile::Ink},
    {"scroll-unfurled", Tile::Green},
    {"treasure-map", Tile::Blue},
    {"two-coins", Tile::Ink},
    {"flat-hammer", Tile::Purple},
}};

}  // namespace art::avatars
