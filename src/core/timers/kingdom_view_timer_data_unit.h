#pragma once
// A march's timer: its route on the map and the marker its countdown moves. The marches build it; the engine
// destroys the marker's object with the timer.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/timers/march_marker.h"
#include "core/timers/timer_data_unit.h"

namespace core {

struct KingdomViewTimerDataUnit : TimerDataUnit {
    KingdomViewTimerDataUnit() { masterTimerTypes = EnumData::MasterTimerTypes::KingdomViewTimers; }

    glm::ivec2 attackerCoordinates{0};
    glm::ivec2 defenderCoordinates{0};
    glm::vec4 lineColor{1.0f};
    std::string attacker_username;
    std::string guideLinePoolElementName;
    engine::Handle<MarchMarker> attackNotificationScript;
    EnumData::MarchTimerTypes marchType{};
    EnumData::MarchMasterTypes masterMarchType{};
    std::vector<std::string> user_hero_stats_key_arr;
};

}  // namespace core
