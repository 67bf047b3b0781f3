#pragma once
// The first-generation description screen of a building list's entry: its name, description, build time and
// instant cost, a row for each requirement of its first level (marked met or not, which also switches the two
// build buttons) and one for each reward; building places it on the selected plot.

#include <string>
#include <string_view>

#include "city/buildings/legacy/legacy_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace city::legacy {

class BuildingsListData;

class BuildingDescriptionHandling final : public engine::Component {
public:
    static inline engine::Handle<BuildingDescriptionHandling> instance;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Label> thisName, description, level, originalTime, realTime, instantBuildCost;
    engine::Handle<engine::Button> buildButton, instantBuildButton;
    int thisBuildingIndex = 0;
    std::string currentBuildingName;
    engine::Handle<engine::Object> lastGeneratedRow;
    engine::Handle<engine::Object> prerequisitiesElementContent;
    engine::Handle<engine::Object> achievementsElementContent;
    engine::Handle<BuildingsListData> buildingListData;  // taken when the screen starts
    std::string str;                                     // the last spaced name

    void Awake() override { instance = engine::Handle<BuildingDescriptionHandling>(*this); }
    void Start() override;

    // Fills the screen for the building of that name in that list and opens it.
    void GenerateBuildingDescriptionScreenData(int listIndex, const std::string& buildingName);
    void AssignValues();
    void GeneratePrerequisitiesData();
    void GenerateAchievementsData(int listIndex);
    // Marks the requirement row made last as met or not by the player's stock; the build buttons follow.
    void ManageStatusFlagIndicator(int listIndex, int entryIndex, int requirementIndex,
                                   EnumData::ConsumablePrerequisites resource);
    void OpenBuildingDescriptionScreen();

    void OnCloseClick();
    void OnBuildButtonClicked();
    void OnInstantBuildClicked();
    void BuildCode();

private:
    const std::string& Spaced(std::string_view name);
    engine::Object* MakeRow(std::string_view path, engine::Handle<engine::Object>& content);
    int listIndex_ = 0;
};

}  // namespace city::legacy
