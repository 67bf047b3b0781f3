#pragma once
// A timer shown inside a city building as well as in its list: research, healing, training, forging. The
// engine takes its in-building row from the pool, marks the plot productive and tints the building's level
// badge while it runs; `relatedItems` is what its feature needs to build it again after a speed-up.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_related_items.h"
#include "core/timers/timer_row_pool.h"

namespace core {

struct CastleViewTimerDataUnit : TimerDataUnit {
    CastleViewTimerDataUnit() { masterTimerTypes = EnumData::MasterTimerTypes::CastleViewTimers; }

    std::shared_ptr<TimerRowPool> objPoolinsideCastle;
    std::string poolinsideCastleElementName;
    glm::vec4 buildingLevelTintColor{1.0f};
    bool isGetAPI = false;  // the in-building row is made hidden
    engine::Handle<engine::Object> researchBookTimerNode;
    engine::Handle<engine::Object> insideCastleTimerObject;
    EnumData::CastleViewTimer castleTimerTypes = EnumData::CastleViewTimer::Research;
    std::vector<HealTroopsData> heal_troops_data;
    std::string troop_stats_id;
    std::int32_t troopCount = 0;
    std::int32_t researchingLevel = 0;
    std::string researchLesson;
    std::string lesson_id;
    std::string chapter_id;
    std::any relatedItems;
};

}  // namespace core
