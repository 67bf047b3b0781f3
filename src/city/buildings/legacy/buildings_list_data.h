#pragma once
// The first-generation building lists, an asset packed with the game: entry 0 lists the urban buildings,
// entry 1 the rural ones, each with its description, build time and what its first level asks and gives.
// The asset is an object carrying this component, built by the template of its path.

#include <cstdint>
#include <string>
#include <vector>

#include "city/buildings/legacy/legacy_enums.h"
#include "city/city_enums.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace city::legacy {

struct NCPrerequisitesUnit {
    EnumData::NConsumablePrerequisites nonConsumablePrerequisiteName =
        EnumData::NConsumablePrerequisites::StrongHoldLevel;
    engine::Sprite nonConsumableSprite;
    std::int32_t nonConsumablePrerequisiteValue = 0;
};

struct ConsumableUnit {
    EnumData::ConsumablePrerequisites resourceCostName = EnumData::ConsumablePrerequisites::StrongHoldLevel;
    engine::Sprite resourceImage;
    float resourceRequired = 0.0f;
};

struct PrerequisitesUnit {
    EnumData::TypeOfResources type = EnumData::TypeOfResources::Consumable;
    NCPrerequisitesUnit ifNonConsumable;
    ConsumableUnit ifConsumable;
    std::string descriptionString;  // not read
};

struct AchievementNonConsumable {
    EnumData::NConsumableAchievements nonConsumableAchievementName = EnumData::NConsumableAchievements::AllianceGift;
    engine::Sprite resourceImage;
    std::int32_t value = 0;
};

struct AchievementConsumable {
    EnumData::ConsumableAchievements resourceCostName = EnumData::ConsumableAchievements::XP;
    engine::Sprite resourceImage;
    float resourceAwarded = 0.0f;
};

struct AchievementsUnit {
    EnumData::TypeOfResources type = EnumData::TypeOfResources::Consumable;
    AchievementNonConsumable ifNonConsumable;
    AchievementConsumable ifConsumable;
    std::string descriptionString;  // not read
};

struct PrerequisitesModel {
    std::vector<PrerequisitesUnit> prerequisites;
};

struct AchievementsModel {
    std::vector<AchievementsUnit> achievements;
};

struct BuildingUnitLevelData {
    engine::Sprite uiImage;
    engine::Sprite inGameImage;
    float upgradeTime = 0.0f;
    float instantUpgradeCost = 0.0f;
    PrerequisitesModel prerequisitesNumber;
    AchievementsModel achievementsNumber;
    std::vector<float> modifyParamaters;  // not read
};

struct BuildingInfoData {
    std::string nameOfField;
    EnumData::BuildTimes occurance = EnumData::BuildTimes::Single;
    EnumData::Buildings name = EnumData::Buildings::Academy;
    std::string description;
    float buildTime = 0.0f;                                                  // seconds
    std::vector<city::legacy::BuildingUnitLevelData> BuildingUnitLevelData;  // one a level; the first is the one shown
};

struct BuildingDatabase {
    std::string nameOfField;
    EnumData::BuildingType buildingDatabaseType = EnumData::BuildingType::Urban;
    engine::Sprite resourceAvailableStatusImage;
    engine::Sprite resourceUnAvailableStatusImage;
    std::vector<BuildingInfoData> buildingInfoList;
};

class BuildingsListData final : public engine::Component {
public:
    std::vector<BuildingDatabase> buildingDatabase;

    // The list at that index, or null (logged) when the asset has no such list.
    const BuildingDatabase* List(int listIndex) const;
    // The entry at that index of that list, or null (logged).
    const BuildingInfoData* Entry(int listIndex, int entryIndex) const;
    // The first level of that entry, or null (logged) when it has none.
    const BuildingUnitLevelData* FirstLevel(int listIndex, int entryIndex) const;
};

}  // namespace city::legacy
