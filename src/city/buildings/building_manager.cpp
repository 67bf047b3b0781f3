/*
 * Keeps the city's static building table and the record of what stands on each plot, and answers
 * other code's questions about both. Initialization loads the table, keyed by level and building
 * name, while plot records are added separately from the scene's plot elements. Placing or
 * upgrading a building rewrites its plot record, whereas the levels that drive boosts live in a
 * registry per kind and are updated by separate calls. A change to a building therefore has to
 * reach both the record and the registry. Lookups report a missing entry through null, zero, -1 or
 * an empty result, which callers must check.
 */
#include "city/buildings/building_manager.h"

#include <algorithm>

#include "city/buildings/building_boost_glow_indicator.h"
#include "city/buildings/level_holders.h"
#include "city/buildings/plot_element_3d.h"
#include "city/registries/level_registries.h"
#include "city/registries/level_registry.h"
#include "city/screens/building_selection_element_neo.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/navigation/object_pool.h"

namespace city {

// The id belongs to the scene element, so a record whose element is gone yields an empty string.
std::string PlotData::PlotId() const {
    const PlotElement3D* element = plotElement.TryGet();
    return element != nullptr ? element->plotID : std::string();
}

void BuildingManager::onInit() {
    for (const auto& element : buildingSelectionElementListGO) {
        if (auto* shown = element.TryGet()) shown->Owner().SetActive(false);
    }
    // The loaded data is kept after the table is built, because later lookups return pointers into
    // it and count its level entries.
    buildingDefaultData = AllBuildingStatsData();
    BuildTable(buildingDefaultData);
    InstallTimerHooks();
}

void BuildingManager::BuildTable(const BuildingDefaultData& data) {
    for (const BuildingDefaultUnitData& building : data.data) {
        // The icon entry is found once per building and shared by all its level rows. Without one,
        // the rows keep a default sprite and an empty panel handle.
        const BuildingIDToSpriteAndSpecificUIement* entry = GetBuildingIconSpriteFromID(building.building_name);
        for (const BuildingLevelSpecific& level : building.level_specifics) {
            BuildingLevelBuildingIDKey key(level.level, building.building_name);
            // A duplicate pair costs only its own row: it is logged and the loop goes on with the
            // next level.
            if (buildingInfoDicRarid.contains(key)) {
                engine::LogError("Key already exists: {} {}", level.level, building.building_name);
                continue;
            }
            BuildingInfoDataRarid row;
            if (entry != nullptr) {
                row.buildingIconSprite = entry->buildingIcon;
                row.specificBuildingUIElement = entry->specificGameObjectUIElement;
            }
            row.buildingType = building.building_type;
            row.buildingName = building.building_name;
            row.buildingDescription = building.description;
            row.buildingUpgradeTip = building.tip_description;
            row.buildTime = level.time;
            row.goldReq = level.gold;
            row.foodReq = level.food;
            row.woodReq = level.wood;
            row.stoneReq = level.stone;
            row.oreReq = level.ore;
            row.silverReq = level.silver;
            row.xpGained = level.xp;
            row.powerGained = level.power;
            // This is the level the row itself describes, not the one above it: the entry for
            // level 3 stores 3, the level reached by completing it.
            row.nextLevel = level.level;
            row.buildingReq = level.building_required;
            row.occurance = building.occurance;
            row.freeTime = level.free_time;
            row.modParamList = level.modifying_params;
            row.buildingReqList = level.building_requirements;
            row.otherRequirementList = level.other_requirements;
            // Key and row are moved from here, so nothing may read them after this line.
            buildingInfoDicRarid.emplace(std::move(key), std::move(row));
        }
    }
}

// Can be called repeatedly: plots already recorded keep their building and flags, and elements
// that are gone are skipped. A new record starts with all flags false and no building.
void BuildingManager::AddMissingPlots() {
    for (const auto& handle : plotElementList) {
        PlotElement3D* plot = handle.TryGet();
        if (plot == nullptr || plotDataDic.contains(plot->plotID)) continue;
        plotDataDic.emplace(plot->plotID, std::make_shared<PlotData>(false, false, false, handle, std::nullopt));
    }
}

// The pointer leads into the table and stays valid while the row exists, even if other rows are
// added. A miss is logged as an error, so asking for a level past the last one leaves a log entry
// as well as returning null.
const BuildingInfoDataRarid* BuildingManager::GetBuildingInfoFromLevelAndBuildingID(
    int level, const std::string& buildingID) const {
    const BuildingLevelBuildingIDKey key(level, buildingID);
    const auto found = buildingInfoDicRarid.find(key);
    if (found == buildingInfoDicRarid.end()) {
        engine::LogError("Could not find the key in dic : {}", engine::WriteJson(key));
        return nullptr;
    }
    return &found->second;
}

// Scans the loaded file data by name. The pointer is valid only until buildingDefaultData is
// assigned again.
const BuildingDefaultUnitData* BuildingManager::GetBuildingDefaultDataFromBuilding_ID(
    const std::string& building_id) const {
    for (const BuildingDefaultUnitData& building : buildingDefaultData.data) {
        if (building.building_name == building_id) return &building;
    }
    return nullptr;
}

const BuildingManager::BuildingIDToSpriteAndSpecificUIement* BuildingManager::GetBuildingIconSpriteFromID(
    const std::string& id) const {
    for (const auto& entry : buildingIdToSpriteAndSpecificUIElementList) {
        if (entry.building_id == id) return &entry;
    }
    return nullptr;
}

// Goes by the stored building alone, so a building still under construction counts too. The ids
// come in plot order.
std::vector<std::string> BuildingManager::GetPlotIDListForBuildingID(const std::string& building_id) const {
    std::vector<std::string> plots;
    for (const auto& [id, plot] : plotDataDic) {
        if (plot->placedBuildingInfo && plot->placedBuildingInfo->building_id == building_id) plots.push_back(id);
    }
    return plots;
}

bool BuildingManager::IsBuildingAvailable(EnumData::Buildings building) const {
    return !GetPlotIDListForBuildingID(std::string(NameOf(building))).empty();
}

// With the same building standing at levels 3 and 7 the result is 7; with none standing it is 0.
int BuildingManager::MaxLevelPresentOfRequiredBuilding(const std::string& building_id) const {
    int highest = 0;
    for (const auto& [id, plot] : plotDataDic) {
        if (plot->placedBuildingInfo && plot->placedBuildingInfo->building_id == building_id) {
            highest = std::max(highest, plot->placedBuildingInfo->currentLevelOfBuilding);
        }
    }
    return highest;
}

// A requirement of level 5 is met by buildings at 3 and 7, since only the highest counts. When
// none stands, only a required level of 0 or less passes.
bool BuildingManager::IsBuildingRequirementMet(int nextLevelOfBuilding, const std::string& req_building_id) const {
    return MaxLevelPresentOfRequiredBuilding(req_building_id) >= nextLevelOfBuilding;
}

// The limit comes from the kind's registry, unlike MaxLevelOfBuilding, which counts file entries.
// -1 means the name or its registry is unknown, while 0 is the real answer for the graveyard.
int BuildingManager::GetMaximumLevelForBuilding(const std::string& building_id) const {
    const auto kind = ValueOfName<EnumData::Buildings>(building_id);
    if (!kind) {
        engine::LogError("BuildingManager: no building kind {}", building_id);
        return -1;
    }
    if (*kind == EnumData::Buildings::Graveyard) return 0;
    const LevelRegistry* registry = RegistryOf(*kind);
    return registry != nullptr ? registry->GetMaxLevelAvailable() : -1;
}

// Changes made through the pointer change the registry itself.
engine::OrderedMap<int>* BuildingManager::plot_TO_levelDic(EnumData::Buildings building) const {
    LevelRegistry* registry = RegistryOf(building);
    return registry != nullptr ? &registry->plotToLevelDic : nullptr;
}

PlotDataRef BuildingManager::FindPlot(const std::string& plot_id) const {
    const auto found = plotDataDic.find(plot_id);
    return found != plotDataDic.end() ? found->second : nullptr;
}

engine::Object* BuildingManager::GetBuildingWorldGameObjectFromPlotID(const std::string& plot_id) const {
    const PlotDataRef plot = FindPlot(plot_id);
    if (plot == nullptr || !plot->isOccupied || !plot->placedBuildingInfo) return nullptr;
    return plot->placedBuildingInfo->buildingGO.TryGet();
}

// 0 stands for an unknown plot, an empty plot and a building at level 0 alike, so callers cannot
// tell these apart by the result.
int BuildingManager::GetBuildingLevelFromPlotID(const std::string& plot_id) const {
    const PlotDataRef plot = FindPlot(plot_id);
    if (plot == nullptr || !plot->isOccupied || !plot->placedBuildingInfo) return 0;
    return plot->placedBuildingInfo->currentLevelOfBuilding;
}

std::optional<std::vector<std::string>> BuildingManager::GetTimerIdRunningOnPlot(const std::string& plot_id) const {
    if (plot_id.empty()) {
        engine::LogError("No plot id in input");
        return std::vector<std::string>{};
    }
    if (!plotToTimerDic.Contains(plot_id)) {
        engine::Log("No timer is running in this plot");
        return std::nullopt;
    }
    engine::Log("Found key {}", plot_id);
    return plotToTimerDic.GetTimerIdRunningOnPlot(plot_id);
}

// This is a count, so it equals the highest level only while the file lists levels from 1 without
// gaps: ten entries give 10.
int BuildingManager::MaxLevelOfBuilding(const std::string& building_id) const {
    const BuildingDefaultUnitData* building = GetBuildingDefaultDataFromBuilding_ID(building_id);
    return building != nullptr ? static_cast<int>(building->level_specifics.size()) : 0;
}

// Ends the selection and hides the castle rows of the plot's timers. The timers themselves are not
// stopped.
void BuildingManager::ClearPlotData() {
    if (currentlySelected_plot_data == nullptr) {
        engine::LogError("Currently selected plot is having value null");
        return;
    }
    const auto timers = GetTimerIdRunningOnPlot(currentlySelected_plot_data->PlotId());
    core::TimeManager* engineOfTimers = core::TimeManager::instance.TryGet();
    if (timers) {
        for (const std::string& id : *timers) {
            // When the time manager is gone, each id takes the not-found path, and the selection
            // is still cleared.
            const auto timer = engineOfTimers != nullptr ? engineOfTimers->Find(id) : nullptr;
            if (timer == nullptr) {
                engine::LogError("Could not find the key for cleaning up as no timer was running here : {}", id);
                continue;
            }
            if (auto* castle = core::AsCastle(*timer)) {
                if (engine::Object* row = castle->insideCastleTimerObject.TryGet()) row->SetActive(false);
            }
        }
    } else {
        engine::Log("no timer id present in this plot");
    }
    // Cleared last because the plot id above is read through it. The record lives on in
    // plotDataDic.
    currentlySelected_plot_data = nullptr;
}

// Registers the level with the kind's registry, then lights the glow if a shop boost is already
// running, so a building placed during a boost shows it at once.
void BuildingManager::AddBuildingLevelsToPlot(const std::string& name, const std::string& plot_id, int level) {
    const auto kind = ValueOfName<EnumData::Buildings>(name);
    if (!kind) {
        engine::LogError("BuildingManager: no building kind {}", name);
        return;
    }
    LevelRegistry* registry = RegistryOf(*kind);
    if (registry == nullptr) return;  // the graveyard keeps no levels
    const BuildingDefaultUnitData* building = GetBuildingDefaultDataFromBuilding_ID(name);
    const std::vector<BuildingLevelSpecific> noLevels;
    // Both branches are const vectors, so this binds without a copy. noLevels has to be a named
    // local to outlive the reference.
    const auto& levels = building != nullptr ? building->level_specifics : noLevels;
    // Despite their names, this hook and its counterpart run on every call, one on each side of
    // the registration. Their order around AddModParamToPlot must be kept.
    BeforeFirstRegistration(*kind, *registry, levels);
    registry->AddModParamToPlot(plot_id, level);
    AfterFirstRegistration(*kind, *registry, levels);
    using B = EnumData::Buildings;
    if (*kind == B::Altar && registry->shopBoostActive) SetBoostGlowOnGivenPlotId(plot_id, kAltarGlow, true);
    const bool producer =
        *kind == B::Villa || *kind == B::Quarry || *kind == B::Mine || *kind == B::Farm || *kind == B::LoggingCamp;
    if (producer && registry->shopBoostActive) SetBoostGlowOnGivenPlotId(plot_id, kProductionGlow, true);
}

// An unknown name is ignored silently here, while AddBuildingLevelsToPlot logs it. The glow is
// left untouched.
void BuildingManager::RemoveBuildingLevelDataFromPlots(const std::string& building_id, const std::string& plot_id) {
    const auto kind = ValueOfName<EnumData::Buildings>(building_id);
    if (!kind) return;
    if (LevelRegistry* registry = RegistryOf(*kind)) registry->RemoveModParamFromPlot(plot_id);
}

// Serves first placement and upgrade alike. On an occupied plot buildingGO is ignored: raising a
// level 4 building to 5 keeps its object, sets the label to 5 and stores a new record.
void BuildingManager::UpdateBuildingPlotDataStructure(engine::Object* buildingGO, const std::string& id,
                                                      const std::string& plot_id, const std::string& building_id,
                                                      int level) {
    const PlotDataRef plot = FindPlot(plot_id);
    if (plot == nullptr) {
        engine::LogError("BuildingManager: no plot {} for {}", plot_id, building_id);
        return;
    }
    engine::Object* standing = buildingGO;
    if (plot->isOccupied && plot->placedBuildingInfo) {
        standing = plot->placedBuildingInfo->buildingGO.TryGet();  // an upgrade keeps its building
    } else if (buildingGO != nullptr) {
        // Only a first placement adds the click handler. Adding it on upgrades as well would make
        // one tap call PlotClicked several times.
        if (auto* button = buildingGO->GetComponent<ui::Button3DMod0>()) {
            if (PlotElement3D* element = plot->plotElement.TryGet()) {
                button->onClickFunctions.Add(*element, engine::Bind(*element, &PlotElement3D::PlotClicked));
            }
        }
    }
    if (standing != nullptr) {
        if (auto* holders = standing->GetComponent<LevelHolders>()) {
            if (engine::Label* label = holders->levelTextUI.TryGet()) label->SetText(std::to_string(level));
        }
    }
    // The whole record is replaced, including the id, which becomes the main_id later used for
    // deconstruction. The standing object therefore has to be read from the old record first, as
    // above.
    plot->placedBuildingInfo =
        BuildingPlacedDataRarid{engine::Handle<engine::Object>(standing), level, building_id, id};
    plot->isOccupied = true;
    if (PlotElement3D* element = plot->plotElement.TryGet()) {
        element->ShowEmpty(false);
        PlaceBuildingAtPlot(standing, element->Owner());
    }
}

// Copies position and rotation only; scale and parent stay as they are.
void BuildingManager::PlaceBuildingAtPlot(engine::Object* buildingGO, const engine::Object& plot) {
    if (buildingGO == nullptr) return;
    buildingGO->SetWorldPosition(plot.WorldPosition());
    buildingGO->SetWorldRotation(plot.WorldRotation());
}

// The object comes without a click handler for any plot; UpdateBuildingPlotDataStructure adds that
// and moves it into place. Deconstruction hands it back to the pool.
engine::Object* BuildingManager::CreateBuildingObject(const std::string& building_id) {
    ui::ObjectPool* pool = buildingManagerPool.TryGet();
    return pool != nullptr ? pool->GetObjectFromPool(building_id) : nullptr;
}

}  // namespace city
