/*
 * Adds up the set-out screen's rows in one pass, then puts the sums through the research and VIP
 * effects. Sum keeps no state between calls, so a changed row means summing the whole list again.
 * The free functions below it turn one number into its researched value: march time, march size,
 * rally limit and shortest rally start. MarchSeconds takes the average speed that Sum leaves in
 * totalAttackTime, so Sum has to run first.
 */
#include "marches/set_out/set_out_totals.h"

#include <cmath>

#include "army/troops/troop_numbers.h"

namespace marches {
namespace {

using Lesson = EnumData::ResearchLesson;
using Vip = EnumData::VIPLevelBenefits;

}  // namespace

SetOutTotals SetOutTotals::Sum(const std::vector<SetOutRowNumbers>& rows, const SetOutEffects& effects) {
    SetOutTotals totals;
    for (const SetOutRowNumbers& row : rows) {
        const std::int64_t s = row.selected;
        totals.stealCapForSelectedTroops += s * row.troopLoadCapacity;
        // The type names must match the data letter for letter, odd spellings included. A row with
        // another name still counts in the load, the troop totals and the average speed, but in no
        // attack power.
        const std::int64_t power = s * row.attack;
        if (row.troopType == "INFANTRY") {
            totals.selectedInfantryAttackPower += power;
        } else if (row.troopType == "CALVARY") {
            totals.selectedCavalryAttackPower += power;
        } else if (row.troopType == "RANGED") {
            totals.selectedRangedAttackPower += power;
        } else if (row.troopType == "SEIGE") {
            totals.selectedSeigeAttackPower += power;
        }
        totals.totalSelectedTroops += s;
        totals.totalCummulativeTroops += row.trained;
        totals.num += s * row.troopSpeed;
        totals.den += s;
    }
    // Weighted by count and cut to a whole number: 3 troops at speed 10 and 1 at 15 give 45 / 4 =
    // 11. The test keeps an empty selection from dividing by zero.
    totals.totalAttackTime = totals.den > 0 ? totals.num / totals.den : 0;

    // Each type has a lesson of its own, which is why the four powers are summed apart and raised
    // before they are added.
    const auto typePower = [&effects](Lesson lesson, std::int64_t power) {
        return effects.modified(Vip::TROOP_ATTACK_BONUS, {lesson}, static_cast<double>(power), true);
    };
    const double typePowers = typePower(Lesson::INFANTRY_ATTACK, totals.selectedInfantryAttackPower) +
                              typePower(Lesson::RANGED_ATTACK, totals.selectedRangedAttackPower) +
                              typePower(Lesson::CALVARY_ATTACK, totals.selectedCavalryAttackPower) +
                              typePower(Lesson::SEIGE_ATTACK, totals.selectedSeigeAttackPower);
    // Cut once, after adding: 10.6 + 10.6 gives 21, where cutting each part first would give 20.
    totals.totalAttackPowerForSelectedTroopTypes = static_cast<std::int64_t>(std::trunc(typePowers));
    totals.marchAndCombatResearch = static_cast<std::int64_t>(army::RoundHalfEven(
        effects.percent(Vip::TROOP_ATTACK_BONUS, {Lesson::MARCH_TROOP_ATTACK, Lesson::COMBAT_TROOP_ATTACK})));
    totals.attackPowerForSelectedTroops = totals.marchAndCombatResearch + totals.totalAttackPowerForSelectedTroopTypes;

    totals.carryingCapacity = static_cast<std::int64_t>(army::RoundHalfEven(effects.modified(
        Vip::NONE, {Lesson::ECONOMICS_TROOP_LOAD}, static_cast<double>(totals.stealCapForSelectedTroops), true)));
    return totals;
}

double SetOutTotals::Share() const {
    if (totalCummulativeTroops <= 0) return 0.0;
    return static_cast<double>(totalSelectedTroops) / static_cast<double>(totalCummulativeTroops);
}

std::string SetOutTotals::PercentText() const {
    // Rounded down, so 199 of 200 troops reads "99%".
    return std::to_string(static_cast<std::int64_t>(std::floor(100.0 * Share()))) + "%";
}

std::int64_t MarchSeconds(double distance, std::int64_t totalAttackTime, bool joinRally, bool withHero,
                          const SetOutEffects& effects) {
    SetOutEffects::Lessons lessons;
    // Joining a rally is tested first, so the hero's lesson is not used there even when withHero
    // is true.
    if (joinRally) {
        lessons = {Lesson::RALLY_TIME_REDUCTION, Lesson::ECONOMICS_MARCH_SPEED};
    } else if (withHero) {
        lessons = {Lesson::MARCH_SPEED_WITH_HERO, Lesson::ECONOMICS_MARCH_SPEED};
    } else {
        lessons = {Lesson::ECONOMICS_MARCH_SPEED};
    }
    const double value = distance * static_cast<double>(totalAttackTime);
    return static_cast<std::int64_t>(std::floor(effects.modified(Vip::MARCH_SPEED, lessons, value, false)));
}

std::int64_t MarchSizeWithHero(std::int64_t currentMarchSize, const SetOutEffects& effects) {
    return static_cast<std::int64_t>(std::trunc(
        effects.modified(Vip::NONE, {Lesson::HERO_MARCH_SIZE_INCREASE}, static_cast<double>(currentMarchSize), true)));
}

// Left unrounded for the caller to compare with: a limit of 1000.5 admits 1000 troops and refuses
// 1001.
double RallyLimit(std::int64_t rallyCapacity, const SetOutEffects& effects) {
    return effects.modified(Vip::NONE, {Lesson::RALLY_MARCH_SIZE_INCREASE, Lesson::RALLY_SIZE_INCREASE},
                            static_cast<double>(rallyCapacity), true);
}

std::int64_t ShortestRallyStart(std::int32_t minRallyStartTime, const SetOutEffects& effects) {
    return static_cast<std::int64_t>(std::floor(
        effects.modified(Vip::NONE, {Lesson::RALLY_TIME_REDUCTION}, static_cast<double>(minRallyStartTime), false)));
}

}  // namespace marches
