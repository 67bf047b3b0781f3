#pragma once
// Where the first-generation building code finds its packed asset and row templates.

#include <string_view>

namespace StringConstants {

inline constexpr std::string_view BUILDINGS_LIST_DATA_PATH = "Tuning/BuildingsListData";
inline constexpr std::string_view BUILDING_SELECTION_ELEMENT_PATH = "Prefabs/Legacy/BuildingSelectionElement";
inline constexpr std::string_view BUILDING_PREREQUISITE_ELEMENT_PATH = "Prefabs/Legacy/BuildingPrerequisiteElement";
inline constexpr std::string_view BUILDING_ACHIEVEMENT_ELEMENT_PATH = "Prefabs/Legacy/BuildingAchievementElement";

}  // namespace StringConstants
