#pragma once
// The city's plots and the static building table, and everything a player does to a building: build, upgrade,
// finish free, cancel, deconstruct, and the screens that open on a plot. Every other feature asks it which
// buildings stand where and at which level; the level registries of the twenty kinds answer through it.
//
// The server decides what stands where: the client places what it reports and raises a level only when the
// server announces a finished construction.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "city/buildings/building_answers.h"
#include "city/buildings/building_table.h"
#include "city/resources/resource_manager.h"
#include "core/frame/base_manager.h"
#include "core/timers/plot_timer_lists.h"
#include "engine/json/json_fields.h"
#include "engine/tasks/task.h"
#include "ui/effects/building_portrait.h"

namespace engine {
class Button;
class Camera;
class Image;
class Label;
class Object;
class ParticleSystem;
}  // namespace engine

namespace ui {
class ObjectPool;
class UINode;
}  // namespace ui

namespace core {
struct TimerDataUnit;
}

namespace city {

class LevelRegistry;
class StrongholdManagerDeux;
class PlotElement3D;
class BuildingSelectionElementNeo;

class BuildingManager final : public core::BaseManager<BuildingManager> {
public:
    // An editor entry: a building kind's icon and its own panel in the modifier screen.
    struct BuildingIDToSpriteAndSpecificUIement {
        std::string building_id;
        engine::Sprite buildingIcon;
        engine::Handle<engine::Object> specificGameObjectUIElement;
    };

    // The widgets of one screen while it is filled.
    struct BuildingUIData {
        engine::Handle<engine::Image> buildingImage;
        engine::Handle<engine::Label> buildingNameText;
        engine::Handle<engine::Label> buildingUpgradeDescription;
        engine::Handle<engine::Label> upgradeOriginalTimeText;
        engine::Handle<engine::Label> upgradeRealTimeText;
        engine::Handle<engine::Label> upgradeInstantBuildCost;
        engine::Handle<engine::Button> upgradeButton;
        engine::Handle<engine::Button> instantUpgradeButton;
    };

    // ---- scene settings
    engine::Handle<ui::ObjectPool> buildingManagerPool;  // one template per kind, named as EnumData::Buildings
    engine::Handle<engine::Camera> mainCastleCam;
    std::vector<BuildingIDToSpriteAndSpecificUIement> buildingIdToSpriteAndSpecificUIElementList;
    std::vector<engine::Handle<PlotElement3D>> plotElementList;
    std::vector<engine::Handle<BuildingSelectionElementNeo>> buildingSelectionElementListGO;

    // ---- tables
    std::unordered_map<BuildingLevelBuildingIDKey, BuildingInfoDataRarid, BuildingLevelBuildingIDKeyHash>
        buildingInfoDicRarid;
    engine::OrderedMap<PlotDataRef> plotDataDic;  // plot id to its record, in plot order; never shrinks
    core::PlotTimerLists plotToTimerDic;          // the city timers (not constructions) on each plot
    BuildingDefaultData buildingDefaultData;

    // ---- selection and the running actions
    std::optional<BuildingInfoDataRarid> currentlySelectedBuildingInfo;
    PlotDataRef currentlySelected_plot_data;  // the plot last tapped; null when none is selected
    engine::Handle<engine::Object> constructionAnimationToMonitor;
    engine::Handle<engine::Object> buildingElementUI;  // the selection element the description screen came from
    PlotDataRef toBeDeconstructedPlot;                 // the last deconstruction confirmed

    // ---- screens
    engine::Handle<ui::UINode> urbanBuildingUINode;
    engine::Handle<ui::UINode> ruralBuildingUINode;
    engine::Handle<ui::UINode> descriptionPanelNode;
    engine::Handle<engine::Image> buildingImageInDescriptionScreen;
    engine::Handle<ui::BuildingPortrait> buildingPictureInDescriptionScreen;
    engine::Handle<engine::Label> buildingNameDescriptionPanel;
    engine::Handle<engine::Label> buildingDescriptionText;
    engine::Handle<engine::Label> buildingDescriptionLevelText;
    engine::Handle<engine::Label> originalTimeText;
    engine::Handle<engine::Label> realTimeText;
    engine::Handle<engine::Label> instantBuildCostText;
    engine::Handle<engine::Button> buildButton;
    engine::Handle<engine::Button> instantBuildButton;
    engine::Handle<engine::Object> prerequistePanel;
    engine::Handle<engine::Object> rewardPanel;

    engine::Handle<ui::UINode> modifierPanelNode;
    engine::Handle<ui::UINode> closeModifierScreenUINode;
    engine::Handle<engine::Image> modifierScreenIcon;
    engine::Handle<ui::BuildingPortrait> modifierScreenPicture;
    engine::Handle<engine::Label> modifierScreenBuildingNameText;
    engine::Handle<engine::Label> modifierScreenDescriptionText;
    engine::Handle<engine::Label> modifierScreenBuildingLevelText;
    engine::Handle<engine::Button> mainUpgradeButton;
    engine::Handle<engine::Button> deconstructionButton;

    engine::Handle<engine::Image> buildingImageInUpgradeScreen;
    engine::Handle<ui::BuildingPortrait> buildingPictureInUpgradeScreen;
    engine::Handle<engine::Label> buildingNameUpgradePanel;
    engine::Handle<engine::Label> buildingUpgradeDescriptionText;
    engine::Handle<engine::Label> buildingUpgradeLevelText;
    engine::Handle<engine::Label> upgradeOriginalTime;
    engine::Handle<engine::Label> upgradeRealText;
    engine::Handle<engine::Label> upgradeInstantBuildCostText;
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<engine::Button> instantUpgradeButton;
    engine::Handle<engine::Object> upgradePrerequistePanel;
    engine::Handle<engine::Object> upgradeRewardPanel;

    void onInit() override;

    // ---- the table and the plots
    // Builds the static table from the given file; the first row of a (building, level) pair wins.
    void BuildTable(const BuildingDefaultData& data);
    // Adds a record for every plot of `plotElementList` that has none yet.
    void AddMissingPlots();

    const BuildingInfoDataRarid* GetBuildingInfoFromLevelAndBuildingID(int level, const std::string& buildingID) const;
    const BuildingDefaultUnitData* GetBuildingDefaultDataFromBuilding_ID(const std::string& building_id) const;
    const BuildingIDToSpriteAndSpecificUIement* GetBuildingIconSpriteFromID(const std::string& id) const;
    std::vector<std::string> GetPlotIDListForBuildingID(const std::string& building_id) const;
    bool IsBuildingAvailable(EnumData::Buildings building) const;
    int MaxLevelPresentOfRequiredBuilding(const std::string& building_id) const;
    bool IsBuildingRequirementMet(int nextLevelOfBuilding, const std::string& req_building_id) const;
    int GetMaximumLevelForBuilding(const std::string& building_id) const;
    // The kind's live registry map; null for Graveyard.
    engine::OrderedMap<int>* plot_TO_levelDic(EnumData::Buildings building) const;
    engine::Object* GetBuildingWorldGameObjectFromPlotID(const std::string& plot_id) const;
    int GetBuildingLevelFromPlotID(const std::string& plot_id) const;
    // The plot's city timers; none for a plot without any, and an empty list for an empty id.
    std::optional<std::vector<std::string>> GetTimerIdRunningOnPlot(const std::string& plot_id) const;
    PlotDataRef FindPlot(const std::string& plot_id) const;
    // The highest level of a kind: the number of its level entries in the static file.
    int MaxLevelOfBuilding(const std::string& building_id) const;

    void ClearPlotData();
    void AddBuildingLevelsToPlot(const std::string& buildingEnumString, const std::string& plot_id, int level);
    void RemoveBuildingLevelDataFromPlots(const std::string& building_id, const std::string& plot_id);
    void UpdateBuildingPlotDataStructure(engine::Object* buildingGO, const std::string& id, const std::string& plot_id,
                                         const std::string& building_id, int level);
    static void PlaceBuildingAtPlot(engine::Object* buildingGO, const engine::Object& plot);
    // A new building object from its template, standing on nothing yet; null for an unknown name.
    engine::Object* CreateBuildingObject(const std::string& building_id);
    void ResponseForRunningBuildingConstructionTimers(const std::string& json);

    // ---- build, upgrade, finish, cancel, deconstruct
    // What an order carried when it left: the plot, the row it sent and the list entry it was picked from. The
    // answer is applied to these, whatever the player has opened since.
    struct BuildOrder {
        std::string plot_id;
        std::optional<BuildingInfoDataRarid> row;
        engine::Handle<engine::Object> element;
        EnumData::TypeAction type = EnumData::TypeAction::usual;
    };

    void EditAddBuilding();
    void InstantEditAddBuilding();
    void BuildBuilding(EnumData::TypeAction buildType);
    // The order as it leaves: the selected plot, row and list entry.
    BuildOrder CurrentOrder(EnumData::TypeAction buildType) const;
    // The build answer, for the order as it left.
    void OnBuildAnswer(const std::string& json, const BuildOrder& order);
    // `ordered` is the row the order sent; without it, the row selected now.
    void OnBuildingUpgradeResponse(const std::string& json, engine::Object* buildingGO, EnumData::TypeAction buildType,
                                   EnumData::BuildAction buildAction, const BuildingInfoDataRarid* ordered = nullptr);
    void BuildFailure(engine::Object* buildingGO, EnumData::BuildAction buildAction,
                      const BuildingInfoDataRarid* ordered = nullptr);
    std::shared_ptr<core::TimerDataUnit> GetBuildingTimerData(const std::string& buildingID, std::int64_t totalTime,
                                                              std::int64_t executionTime, const std::string& timerDicID,
                                                              const std::string& plot_id, int received_help_count,
                                                              bool is_helped);
    void OnBuildingUpdateSocketResponse(const std::string& json);
    void IncrementBuildingLevelAtPlot(const std::string& plot_id);
    void CancelBuildingUpgradation(const PlotDataRef& plotData);
    void FreeFinish(const std::string& timerId);
    void DeconstructBuilding();
    // How long the destruction effect plays before the building goes: its emission time.
    static float DestructionDelay(const engine::ParticleSystem* burst);
    engine::Task ForDecunstructionAnimationDelay(float delay, PlotDataRef plot);
    void OnBuildingDecunstruction(const PlotDataRef& plot);
    void OnDeconstructionAnimationEnd(const PlotDataRef& plot);
    // The alliance-help limit of a timer: the stronghold's parameter 1 at its level; 0 without a stronghold row.
    int HelpLimit() const;

    // ---- shop boosts
    void ActivateUserBoosts(const std::string& json);
    void OnBoostExpiration(const std::string& json);
    // Adds the values of the shop boosts the totals hold to freshly computed totals.
    void AddRunningShopBoosts(StrongholdManagerDeux& stronghold) const;
    void SetBoostGlowOnGivenPlotId(const std::string& plotId, glm::vec4 glowColor, bool glowActivationState);

    // ---- screens
    void OnPlotClicked(PlotElement3D& plotElement);
    void GenerateBuildingsUIData();
    void GenerateBuildingUIElement(const BuildingInfoDataRarid& buildingBuildInfo);
    BuildingSelectionElementNeo* GetBuildingSelectionElementFromBuildingID(const std::string& building_id) const;
    void GenerateBuildingDataDescription(const BuildingInfoDataRarid& row, engine::Object* element);
    void GenerateBuildingDataModifierOrUpgradeScreen(const BuildingInfoDataRarid& row);
    void GenerateBuildingOnScreenDataDeux(const BuildingInfoDataRarid& row, const BuildingUIData& data,
                                          engine::Object* element);
    void SetBuildingModifierScreenData(const BuildingInfoDataRarid& row, const BuildingUIData& data,
                                       engine::Object* element);
    void GenerateBuildingSpecificData(const BuildingInfoDataRarid& row);
    // The modifier screen's name, description and icon from the row; every building's own panel hidden, and the
    // row's shown when `ownPanel` is set.
    void ShowModifierHeading(const BuildingInfoDataRarid& row, bool ownPanel);
    void UpdateButton();
    // Sets the upgrade and deconstruct buttons of the open modifier screen by the rules of the selected plot.
    void SetModifierButtons();
    // The construction time after research: `buildTime` reduced by the construction lessons, whole seconds.
    static std::int64_t ReducedBuildTime(std::int64_t buildTime);

    // Fills the timer engine's hooks and the construction timer's builder.
    static void InstallTimerHooks();

    // The registry of a kind; null for Graveyard.
    static LevelRegistry* RegistryOf(EnumData::Buildings building);

private:
    ResourceManager::ResourceUIDataClass PanelInput(const BuildingInfoDataRarid& row, std::string_view prerequisite,
                                                    std::string_view reward, const BuildingUIData& data,
                                                    const engine::Handle<engine::Label>& title,
                                                    const engine::Handle<engine::Label>& text,
                                                    const engine::Handle<engine::Label>& level,
                                                    const engine::Handle<engine::Image>& icon,
                                                    const engine::Handle<engine::Object>& rewards) const;
    struct AppliedBoost {
        std::string boost_type;
        std::string shop_id;
    };
    std::vector<AppliedBoost> appliedBoosts_;  // the boosts whose values the totals hold
};

}  // namespace city
