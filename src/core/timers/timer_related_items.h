#pragma once
// What a city timer keeps to be built again after a speed-up or an alliance help: the troops of a healing and
// the record its feature puts in `relatedItems`.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace core {

// One troop kind in a healing; `heal_count` is a decimal count as text.
struct HealTroopsData {
    std::string _id;
    std::string troop_trained_id;
    std::string troop_statistics_id;
    std::string heal_count;
};
VH_JSON_FIELDS(HealTroopsData, _id, troop_trained_id, troop_statistics_id, heal_count)

struct TroopSpeedUpData {
    std::string troopStatsID;
    std::int32_t troopCount = 0;
};

struct TroopHealSpeedUpData {
    std::vector<HealTroopsData> heal_troops_data;
};

struct UserResearchSpeedUpData {
    std::int32_t researchingLevel = 0;
    std::string researchLesson;
};

}  // namespace core
