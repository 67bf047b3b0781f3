#pragma once
// The result of a single attack, on whichever side the player stands: the stage's timer goes, and at the target
// the player's role (by user name, the defender's first), whether the attackers come back and who won choose
// what follows, from one table: the way home, the attacker's hero walking home alone, the popup and the castle's
// attacked look.

#include <string>

#include "marches/march_timers/march_enums.h"

namespace marches {

// `json` is the push's AttackerTimerResponse.
void OneVOneAttackMaster(const std::string& json, EnumData::WarOverLocation location);

}  // namespace marches
