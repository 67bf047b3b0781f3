#pragma once
// The research lessons that change training, by troop type: capacity (raised), resource cost (lowered, with
// the VIP cost reduction), and time, with one list when the screen opens and another once the quantity moves
// (traps add the embassy lesson there).

#include <optional>
#include <string_view>
#include <vector>

#include "progression/research/research_enums.h"

namespace army {

EnumData::ResearchLesson CapacityLesson(std::string_view troopType);
// None for a type outside the five: its costs stay as they were.
std::optional<EnumData::ResearchLesson> CostLesson(std::string_view troopType);
std::vector<EnumData::ResearchLesson> OpeningTimeLessons(std::string_view troopType);
std::vector<EnumData::ResearchLesson> QuantityTimeLessons(std::string_view troopType);

}  // namespace army
