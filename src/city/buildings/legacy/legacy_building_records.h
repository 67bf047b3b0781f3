#pragma once
// The plain records of the first-generation building code: a manager's level on a plot, its modifier
// descriptions, and a placed building of the plot prototype.

#include <cstdint>
#include <string>
#include <vector>

#include "city/city_enums.h"
#include "engine/render/sprite.h"

namespace city::legacy {

struct LevelBuildings {
    std::int32_t level = 0;
    EnumData::Buildings buildings = EnumData::Buildings::Academy;
};

struct ScaleJumpInfo {
    std::int32_t jumpLevel = 0;
    std::int32_t jumpMagnitude = 0;
    std::int32_t newScaleValue = 0;
};

// How one modifier grows with the building's level; scene data that the managers carry but never read.
struct ModifyingParamterInfo {
    std::string description;
    engine::Sprite modifyingSprite;
    std::int32_t modifyingIntroLevel = 0;
    std::int32_t modifyingEndLevel = 0;
    std::int32_t modifyingBaseValue = 0;
    std::int32_t modifyingScaleValue = 0;
    std::vector<ScaleJumpInfo> scaleJumpList;
};

// A building placed on a prototype plot. `id` is never given one.
struct BuildingPlotInfo {
    std::string buildingName;
    std::string plotName;
    std::string id;
};

}  // namespace city::legacy
