#pragma once
// The states of the player's hero as the server sends them in the hero record. Marches also write 3 or 5 into
// the record while the hero is out with them, until the next fetch brings the server's state back.

#include <cstdint>

namespace EnumData {

enum class HeroState : std::int32_t {
    AtHome = 1,     // available for a march
    Captured = 2,   // held in another player's prison
    OnMarch = 3,    // out with a march
    AtAltar = 4,    // held on another player's altar
    OutOnTile = 5,  // out at an encampment or a resource tile
};

}  // namespace EnumData
