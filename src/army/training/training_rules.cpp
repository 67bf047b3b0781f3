/*
 * Maps a troop type's text to the research lessons that change its training. The functions keep no
 * state and only choose lessons; applying them is up to the caller. Types are compared exactly,
 * case included, so the spellings "CALVARY" and "SEIGE" must match the troop table's.
 */
#include "army/training/training_rules.h"

namespace army {
namespace {

using L = EnumData::ResearchLesson;

}  // namespace

// Any type other than "TRAPS" gets the troop lesson, even an unknown one, whereas CostLesson
// answers such a type with nothing.
EnumData::ResearchLesson CapacityLesson(std::string_view troopType) {
    return troopType == "TRAPS" ? L::TRAP_CAPACITY : L::TROOP_TRAINING_CAPACITY;
}

std::optional<EnumData::ResearchLesson> CostLesson(std::string_view troopType) {
    if (troopType == "INFANTRY") return L::INFANTRY_RESOURCE_TRAINING_COSTS_REDUCTION;
    if (troopType == "CALVARY") return L::CALVARY_RESOURCE_TRAINING_COST_REDUCTION;
    if (troopType == "RANGED") return L::RANGED_RESOURCE_TRAINING_COST_REDUCTION;
    if (troopType == "SEIGE") return L::SEIGE_RESOURCE_TRAINING_COST_REDUCTION;
    if (troopType == "TRAPS") return L::TRAP_BUILDING_RESOURCE_COST_REDUCTION;
    return std::nullopt;
}

std::vector<EnumData::ResearchLesson> OpeningTimeLessons(std::string_view troopType) {
    if (troopType == "TRAPS") {
        return {L::RESTORATIVE_TRAP_BUILDING_SPEED, L::TRAINING_TIME_REDUCTION, L::COMBAT_TRAINING_SPEED,
                L::TRAINING_SPEED, L::TROOP_TRAINING_SPEED_TIME_REDUCTION};
    }
    return {L::TRAINING_TIME_REDUCTION, L::COMBAT_TRAINING_SPEED, L::TRAINING_SPEED,
            L::TROOP_TRAINING_SPEED_TIME_REDUCTION};
}

std::vector<EnumData::ResearchLesson> QuantityTimeLessons(std::string_view troopType) {
    if (troopType == "TRAPS") {
        return {L::DEFENSE_EMBASSY_TROOP_CAPACITY_INCREASE,
                L::RESTORATIVE_TRAP_BUILDING_SPEED,
                L::TRAINING_TIME_REDUCTION,
                L::COMBAT_TRAINING_SPEED,
                L::TRAINING_SPEED,
                L::TROOP_TRAINING_SPEED_TIME_REDUCTION};
    }
    // Outside traps the two lists are the same, so a lesson added to the opening list counts for
    // both.
    return OpeningTimeLessons(troopType);
}

}  // namespace army
