#pragma once
// The set-out screen's running totals over its rows: what the selection carries, its attack power, its share
// of the listed troops and its average speed, each after research and VIP. All sums are 64-bit; the screen
// shows them and its march time from them.

#include <cstdint>
#include <string>
#include <vector>

#include "marches/set_out/set_out_effects.h"

namespace marches {

// What one row adds to the totals.
struct SetOutRowNumbers {
    std::int64_t selected = 0;
    std::int64_t trained = 0;
    std::string troopType;  // an EnumData::TroopType name; any other adds to no type's power
    std::int32_t attack = 0;
    std::int64_t troopSpeed = 0;
    std::int32_t troopLoadCapacity = 0;
};

struct SetOutTotals {
    std::int64_t stealCapForSelectedTroops = 0;
    std::int64_t selectedInfantryAttackPower = 0;
    std::int64_t selectedCavalryAttackPower = 0;
    std::int64_t selectedRangedAttackPower = 0;
    std::int64_t selectedSeigeAttackPower = 0;
    std::int64_t totalAttackPowerForSelectedTroopTypes = 0;
    std::int64_t marchAndCombatResearch = 0;  // a percentage, added to the power as a plain number
    std::int64_t attackPowerForSelectedTroops = 0;
    std::int64_t totalSelectedTroops = 0;
    std::int64_t totalCummulativeTroops = 0;
    std::int64_t num = 0;  // sum of selected count x speed
    std::int64_t den = 0;  // sum of selected counts
    // The average speed of the selection, a whole number; 0 while nothing is selected. A higher speed makes a
    // longer march.
    std::int64_t totalAttackTime = 0;
    std::int64_t carryingCapacity = 0;  // the load after research

    static SetOutTotals Sum(const std::vector<SetOutRowNumbers>& rows, const SetOutEffects& effects);

    // The selection's share of the listed troops, 0 to 1; 0 while none are listed.
    double Share() const;
    // The share as the screen writes it, "25%".
    std::string PercentText() const;
};

// Seconds to march `distance` cells at the selection's average speed, after the march-speed lessons: the hero's
// with the hero, the rally's when joining one.
std::int64_t MarchSeconds(double distance, std::int64_t totalAttackTime, bool joinRally, bool withHero,
                          const SetOutEffects& effects);
// The march size with the hero.
std::int64_t MarchSizeWithHero(std::int64_t currentMarchSize, const SetOutEffects& effects);
// How many troops a rally may take, from the hall of war's capacity.
double RallyLimit(std::int64_t rallyCapacity, const SetOutEffects& effects);
// The shortest rally start after research, as the time panel shows it.
std::int64_t ShortestRallyStart(std::int32_t minRallyStartTime, const SetOutEffects& effects);

}  // namespace marches
