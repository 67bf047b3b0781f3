#pragma once
// The static building table's key and row, and the plot table's records.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class Object;
}

namespace city {

class PlotElement3D;

// The table's key: a building at a level. Two keys are equal when both fields are.
struct BuildingLevelBuildingIDKey {
    BuildingLevelBuildingIDKey() = default;
    BuildingLevelBuildingIDKey(int level_, std::string buildingID_)
        : level(level_), buildingID(std::move(buildingID_)) {}
    std::int32_t level = 0;
    std::string buildingID;
    friend bool operator==(const BuildingLevelBuildingIDKey&, const BuildingLevelBuildingIDKey&) = default;
};
VH_JSON_FIELDS(BuildingLevelBuildingIDKey, level, buildingID)

struct BuildingLevelBuildingIDKeyHash {
    std::size_t operator()(const BuildingLevelBuildingIDKey& key) const {
        return std::hash<std::string>{}(key.buildingID) * 31U + static_cast<std::size_t>(key.level);
    }
};

// One row of the static building table, for one building at one level; never changed once the table is built.
struct BuildingInfoDataRarid {
    engine::Sprite buildingIconSprite;
    engine::Handle<engine::Object> specificBuildingUIElement;  // the building's own panel in the modifier screen
    std::string buildingType;
    std::string buildingName;
    std::string buildingDescription;
    std::string buildingUpgradeTip;
    std::int64_t buildTime = 0;
    std::int64_t goldReq = 0;
    std::int64_t foodReq = 0;
    std::int64_t woodReq = 0;
    std::int64_t stoneReq = 0;
    std::int64_t oreReq = 0;
    std::int64_t silverReq = 0;
    std::int64_t xpGained = 0;
    std::int64_t powerGained = 0;
    std::int32_t nextLevel = 0;  // the level this row describes: for an upgrade, the level it reaches
    std::string buildingReq;
    std::string occurance;
    std::int32_t freeTime = 0;
    EnumData::BuildingUpgradeType buildingUpgradeType = EnumData::BuildingUpgradeType::upgradable;
    std::vector<ModifyingParam> modParamList;
    std::vector<BuildingRequirements> buildingReqList;
    std::vector<OtherRequirements> otherRequirementList;
};

// The building standing on a plot.
struct BuildingPlacedDataRarid {
    engine::Handle<engine::Object> buildingGO;
    std::int32_t currentLevelOfBuilding = 0;  // 0 while a new building's first construction runs
    std::string building_id;                  // the building's name
    std::string main_id;                      // the server's id of the user-building record
};

// One plot of the city. Shared: the plot table, the selection and a running deconstruction hold the same record.
struct PlotData {
    PlotData(bool occupied, bool underConstruction, bool productive, engine::Handle<PlotElement3D> element,
             std::optional<BuildingPlacedDataRarid> placed)
        : isUnderConstruction(underConstruction),
          isOccupied(occupied),
          isCurrentlyProductive(productive),
          plotElement(std::move(element)),
          placedBuildingInfo(std::move(placed)) {}

    bool isUnderConstruction = false;    // a construction timer runs on the plot
    bool isOccupied = false;             // a building stands here, also a new one still at level 0
    bool isCurrentlyProductive = false;  // another timed action runs here: no upgrade, no deconstruction
    engine::Handle<PlotElement3D> plotElement;
    std::optional<BuildingPlacedDataRarid> placedBuildingInfo;

    // The plot's id (its object's name); empty when the plot's object is gone.
    std::string PlotId() const;
};
using PlotDataRef = std::shared_ptr<PlotData>;

}  // namespace city
