#pragma once
// The peace shield's requests: raising one with a "PeaceSheild" item chosen in the shop, and the start-up fetch
// of a shield that runs (the sequence polls `getsetDone`). Either becomes the shield's countdown among the map's
// timers; the server's shield-end push clears it.

#include <string>

#include "world/peace_shield/peace_shield_records.h"

namespace world {

class PeaceShieldRequests {
public:
    static inline bool getsetDone = false;

    // Arms the shop: the next "PeaceSheild" item used there raises the shield. `time` is not read.
    static void ActivatePeaceShield(int time);
    static void getRunningPeaceShield();
    // The shield's countdown; nothing when the answer names no shield.
    static void onCreatePeaceShield(const PeacheShieldData::RootObject& data);
};

}  // namespace world
