#pragma once
// The city at its fullest, for the budgets: a building on every empty plot (farms outside the wall, barracks
// inside) and constructions running on the plots until fifty timers count down. Needs a signed-in player.

namespace support {

void FillTheCity();

}  // namespace support
