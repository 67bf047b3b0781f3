// What opens on a plot: the building lists, the description screen of a new building, the modifier screen of
// a standing one with its own panel, and the upgrade screen of its next level.

#include "alliance/embassy/embassy_manager_deux.h"
#include "army/gear/gear_manager.h"
#include "army/graveyard/graveyard_requests.h"
#include "army/hospital/hospital_manager_deux.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/plot_element_3d.h"
#include "city/production/farm_manager_deux.h"
#include "city/production/gymnos_manager_deux.h"
#include "city/production/logging_camp_manager_deux.h"
#include "city/production/mine_manager_deux.h"
#include "city/production/quarry_manager_deux.h"
#include "city/production/store_house_manager_deux.h"
#include "city/production/villa_manager_deux.h"
#include "city/resources/resource_manager.h"
#include "city/screens/building_selection_element_neo.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "city/treasury/treasury_manager_deux.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "progression/research/research_manager.h"
#include "ui/navigation/ui_node.h"

namespace city {
namespace {

using B = EnumData::Buildings;

// This helper and the three after it skip an unset handle, so a screen that lacks a widget still
// gets the rest of its data.
void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

void Clickable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* shown = button.TryGet()) shown->SetInteractable(on);
}

void Open(const engine::Handle<ui::UINode>& node) {
    if (ui::UINode* shown = node.TryGet()) shown->GoNextNode();
}

void MoveLast(const engine::Handle<engine::Object>& object) {
    if (engine::Object* shown = object.TryGet()) shown->SetAsLastSibling();
}

// Works for any manager that has an instance handle and a SetModPanelText taking the plot id; they
// need no common base. An absent manager is skipped.
template <class Manager>
void ModPanel(const std::string& plot) {
    if (Manager* manager = Manager::instance.TryGet()) manager->SetModPanelText(plot);
}

}  // namespace

// Entry point of a click on a plot. Three cases are told apart in this order: work in progress, an
// empty plot, and a standing building, which is shown through its next level's row or, at its
// highest level, through its current one.
void BuildingManager::OnPlotClicked(PlotElement3D& plotElement) {
    const PlotDataRef plot = FindPlot(plotElement.plotID);
    if (plot == nullptr) return;
    // Must be set before any screen is filled: GenerateBuildingSpecificData and SetModifierButtons
    // read the plot from here, not from an argument.
    currentlySelected_plot_data = plot;
    // Shows a building through the row of its current level, with upgrading closed. It leaves
    // currentlySelectedBuildingInfo as it was, so UpdateButton would still work from the row of an
    // earlier choice.
    const auto maxed = [&](int level, const std::string& name) {
        Open(modifierPanelNode);
        if (const BuildingInfoDataRarid* row = GetBuildingInfoFromLevelAndBuildingID(level, name)) {
            GenerateBuildingSpecificData(*row);
        } else {
            engine::LogError("Could not find the key for level: {} and building {}", level, name);
        }
        // These two calls must come last. GenerateBuildingSpecificData writes nextLevel - 1 as the
        // level and sets the upgrade button by the plot's state, and both results are replaced
        // here.
        Write(modifierScreenBuildingLevelText, "Maxed");
        Clickable(mainUpgradeButton, false);
    };
    if (plot->isUnderConstruction) {
        engine::LogError("Plot is under construction or upgradations");
        if (!plot->isOccupied || !plot->placedBuildingInfo) return;
        const BuildingPlacedDataRarid& placed = *plot->placedBuildingInfo;
        // A level above 0 means that a standing building is being upgraded. At level 3, for
        // example, the level-3 row is shown and the building's own panel still opens.
        if (placed.currentLevelOfBuilding > 0) {
            maxed(placed.currentLevelOfBuilding, placed.building_id);
            return;
        }
        // A first construction stands at level 0, which has no row: its level-1 row names it, and neither a
        // building's own panel nor its menus open, for there is no building yet to run.
        Open(modifierPanelNode);
        if (const BuildingInfoDataRarid* first = GetBuildingInfoFromLevelAndBuildingID(1, placed.building_id)) {
            ShowModifierHeading(*first, false);
        }
        // Runs after ShowModifierHeading, which turns the deconstruction button on without looking
        // at the plot; this call then sets it by the plot's state.
        SetModifierButtons();
        Write(modifierScreenBuildingLevelText, "Maxed");
        Clickable(mainUpgradeButton, false);
        return;
    }
    // With nothing built, the plot's type picks the list of buildings on offer. A special plot has
    // no list, so the click opens nothing.
    if (!plot->isOccupied || !plot->placedBuildingInfo) {
        switch (plotElement.buildingTypeEnum) {
            case EnumData::BuildingType::Urban:
                Open(urbanBuildingUINode);
                break;
            case EnumData::BuildingType::Rural:
                Open(ruralBuildingUINode);
                break;
            case EnumData::BuildingType::Special:
                break;
        }
        return;
    }
    const BuildingPlacedDataRarid& placed = *plot->placedBuildingInfo;
    const int level = placed.currentLevelOfBuilding;
    if (level < MaxLevelOfBuilding(placed.building_id)) {
        // The row of the next level is the one wanted, since it holds what the upgrade costs and
        // gives. A level-3 building with a maximum of 10 is shown through its level-4 row.
        if (const BuildingInfoDataRarid* next = GetBuildingInfoFromLevelAndBuildingID(level + 1, placed.building_id)) {
            GenerateBuildingDataModifierOrUpgradeScreen(*next);
        } else {
            engine::LogError("Could not find the key for level: {} and building {}", level, placed.building_id);
        }
        return;
    }
    maxed(level, placed.building_id);
}

// Offers the buildings that can be placed, through their level-1 rows. A kind without such a row
// is passed over, and so is one marked "Single" that already stands on some plot. The loop only
// turns elements on; it hides none.
void BuildingManager::GenerateBuildingsUIData() {
    for (int kind = 0; kind < EnumData::kBuildingCount; ++kind) {
        const std::string name(NameOf(static_cast<B>(kind)));
        const auto found = buildingInfoDicRarid.find(BuildingLevelBuildingIDKey(1, name));
        if (found == buildingInfoDicRarid.end()) continue;
        if (found->second.occurance == "Single" && !GetPlotIDListForBuildingID(name).empty()) continue;
        GenerateBuildingUIElement(found->second);
    }
}

// The element is activated before it is filled. A building with no element in the list is logged
// by the lookup and then left out.
void BuildingManager::GenerateBuildingUIElement(const BuildingInfoDataRarid& row) {
    engine::Log("GenerateBuildingUIElement, buildingBuildInfo.name: {} {}", row.buildingName, row.nextLevel);
    if (BuildingSelectionElementNeo* element = GetBuildingSelectionElementFromBuildingID(row.buildingName)) {
        element->Owner().SetActive(true);
        element->InitialiseBuildingUIElement(row);
    }
}

// Returns the first element whose enum name equals the id, passing over unset handles. Null means
// no match, and callers must check for it.
BuildingSelectionElementNeo* BuildingManager::GetBuildingSelectionElementFromBuildingID(
    const std::string& building_id) const {
    for (const auto& handle : buildingSelectionElementListGO) {
        BuildingSelectionElementNeo* element = handle.TryGet();
        if (element != nullptr && NameOf(element->buildingEnum) == building_id) return element;
    }
    engine::LogError("Could not find the selectionElementNeo with enum : {}", building_id);
    return nullptr;
}

void BuildingManager::GenerateBuildingDataDescription(const BuildingInfoDataRarid& row, engine::Object* element) {
    // The initialiser goes by position, so the handles must keep the order of the members of
    // BuildingUIData. Several neighbours are labels, and swapping two of them would still compile.
    const BuildingUIData data{buildingImageInDescriptionScreen,
                              buildingNameDescriptionPanel,
                              buildingDescriptionText,
                              originalTimeText,
                              realTimeText,
                              instantBuildCostText,
                              buildButton,
                              instantBuildButton};
    GenerateBuildingOnScreenDataDeux(row, data, element);
}

// The element decides the screen: a list element means a new building and opens the description,
// while null means a standing one and opens the modifier panel. SetBuildingModifierScreenData
// branches on the same test, so the two must agree.
void BuildingManager::GenerateBuildingOnScreenDataDeux(const BuildingInfoDataRarid& row, const BuildingUIData& data,
                                                       engine::Object* element) {
    Open(element != nullptr ? descriptionPanelNode : modifierPanelNode);
    SetBuildingModifierScreenData(row, data, element);
}

void BuildingManager::GenerateBuildingDataModifierOrUpgradeScreen(const BuildingInfoDataRarid& row) {
    // On the path with a null element only the name label of this set is written. The upgrade
    // screen itself is filled later by UpdateButton, which builds its own set with another name
    // label.
    const BuildingUIData data{buildingImageInUpgradeScreen,
                              modifierScreenBuildingNameText,
                              buildingUpgradeDescriptionText,
                              upgradeOriginalTime,
                              upgradeRealText,
                              upgradeInstantBuildCostText,
                              upgradeButton,
                              instantUpgradeButton};
    GenerateBuildingOnScreenDataDeux(row, data, nullptr);
}

void BuildingManager::SetBuildingModifierScreenData(const BuildingInfoDataRarid& row, const BuildingUIData& data,
                                                    engine::Object* element) {
    // Remembered for UpdateButton, which takes no argument and fills the upgrade screen from this
    // row.
    currentlySelectedBuildingInfo = row;
    // A null element clears the handle, so an element from an earlier choice in the list is not
    // kept for a standing building.
    buildingElementUI =
        element != nullptr ? engine::Handle<engine::Object>(*element) : engine::Handle<engine::Object>();
    Write(data.buildingNameText, row.buildingName);
    // Both buttons start enabled and are then narrowed by SetModifierButtons at the end of
    // GenerateBuildingSpecificData. Enabling them after that call would undo its limits.
    Clickable(mainUpgradeButton, true);
    Clickable(deconstructionButton, true);
    if (element == nullptr) {
        GenerateBuildingSpecificData(row);
        return;
    }
    Write(data.buildingUpgradeDescription, row.buildingDescription);
    if (ui::BuildingPortrait* picture = buildingPictureInDescriptionScreen.TryGet()) picture->Show(row.buildingName);
    // Moved last before the setup, which is handed a callback that moves the reward panel last in
    // its turn. Where the two share a parent, the rewards then follow the requirements.
    MoveLast(prerequistePanel);
    ResourceManager* resources = ResourceManager::instance.TryGet();
    if (resources == nullptr) return;
    resources->ResourceRewardSetup(PanelInput(
        row, NameOf(EnumData::BuildingElementUI::PrerequisitesElementPrefab),
        NameOf(EnumData::BuildingElementUI::AchievementsElementPrefab), data, buildingNameDescriptionPanel,
        buildingDescriptionText, buildingDescriptionLevelText, buildingImageInDescriptionScreen, rewardPanel));
}

// Fills the upgrade screen from the row that SetBuildingModifierScreenData stored, and does
// nothing until one has been stored. It follows the same steps as the description screen, but with
// the upgrade screen's widgets and row templates.
void BuildingManager::UpdateButton() {
    if (!currentlySelectedBuildingInfo) return;
    if (ui::BuildingPortrait* picture = buildingPictureInUpgradeScreen.TryGet()) {
        picture->Show(currentlySelectedBuildingInfo->buildingName);
    }
    MoveLast(upgradePrerequistePanel);
    ResourceManager* resources = ResourceManager::instance.TryGet();
    if (resources == nullptr) return;
    const BuildingUIData data{buildingImageInUpgradeScreen,
                              buildingNameUpgradePanel,
                              buildingUpgradeDescriptionText,
                              upgradeOriginalTime,
                              upgradeRealText,
                              upgradeInstantBuildCostText,
                              upgradeButton,
                              instantUpgradeButton};
    resources->ResourceRewardSetup(PanelInput(
        *currentlySelectedBuildingInfo, NameOf(EnumData::BuildingElementUI::PrerequisitesElementForUpgradePrefab),
        NameOf(EnumData::BuildingElementUI::AchievementsElementForUpgradePrefab), data, buildingNameUpgradePanel,
        buildingUpgradeDescriptionText, buildingUpgradeLevelText, buildingImageInUpgradeScreen, upgradeRewardPanel));
}

// Joins the numbers and lists of a row with the widgets of one screen. From data it takes only the
// buttons, the times and the instant cost; title, text, level and icon come as separate arguments.
ResourceManager::ResourceUIDataClass BuildingManager::PanelInput(
    const BuildingInfoDataRarid& row, std::string_view prerequisite, std::string_view reward,
    const BuildingUIData& data, const engine::Handle<engine::Label>& title, const engine::Handle<engine::Label>& text,
    const engine::Handle<engine::Label>& level, const engine::Handle<engine::Image>& icon,
    const engine::Handle<engine::Object>& rewards) const {
    ResourceManager::ResourceUIDataClass input;
    input.otherRequirementsList = row.otherRequirementList;
    input.buildingRequirementList = row.buildingReqList;
    input.modParamList = row.modParamList;
    input.upgradeTip = row.buildingUpgradeTip;
    input.nextLevel = row.nextLevel;
    input.title = row.buildingName;
    input.prerequisteName = std::string(prerequisite);
    input.rewardName = std::string(reward);
    input.foodReq = row.foodReq;
    input.woodReq = row.woodReq;
    input.oreReq = row.oreReq;
    input.silverReq = row.silverReq;
    input.stoneReq = row.stoneReq;
    input.goldReq = row.goldReq;
    input.xpGained = row.xpGained;
    input.powerGained = row.powerGained;
    input.originalBuildTime = row.buildTime;
    // Both times are passed on, so the panel can show the plain build time beside the one
    // shortened by research.
    input.realBuildTime = ReducedBuildTime(row.buildTime);
    input.upgradeButton = data.upgradeButton;
    input.instantUpgradeButton = data.instantUpgradeButton;
    input.upgradeOriginalTimeText = data.upgradeOriginalTimeText;
    input.upgradeRealTimeText = data.upgradeRealTimeText;
    input.upgradeInstantBuildCost = data.upgradeInstantBuildCost;
    input.titleText = title;
    input.upgradeText = text;
    input.upgradeLevelText = level;
    input.iconImage = icon;
    input.iconSprite = row.buildingIconSprite;
    // The handle is captured by value because the callback is stored in the returned input and
    // outlives this call; a captured reference to the parameter could dangle.
    input.onRequisiteDataFilled = [rewards] { MoveLast(rewards); };
    return input;
}

// Applies the construction research to a build time. Without a research manager the time comes
// back unchanged.
std::int64_t BuildingManager::ReducedBuildTime(std::int64_t buildTime) {
    const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
    if (research == nullptr) return buildTime;
    using L = EnumData::ResearchLesson;
    const double reduced = research->GetModifiedEffectedValue(0, {L::CONSTRUCTION, L::CONSTRUCTION_TIME_REDUCTION},
                                                              static_cast<double>(buildTime), false);
    // The cast drops the fraction and does not round: a result of 85.5 becomes 85.
    return static_cast<std::int64_t>(reduced);
}

// Fills the shared top of the modifier panel. With ownPanel false every listed building panel
// stays hidden, as a first construction needs.
void BuildingManager::ShowModifierHeading(const BuildingInfoDataRarid& row, bool ownPanel) {
    // All panels are hidden before one is shown, so the panel of the plot clicked before does not
    // stay open. The reverse order would hide the wanted panel too if it is in the list.
    for (const auto& entry : buildingIdToSpriteAndSpecificUIElementList) {
        if (engine::Object* panel = entry.specificGameObjectUIElement.TryGet()) panel->SetActive(false);
    }
    if (engine::Object* own = row.specificBuildingUIElement.TryGet(); own != nullptr && ownPanel) own->SetActive(true);
    Write(modifierScreenBuildingNameText, row.buildingName);
    Write(modifierScreenDescriptionText, row.buildingDescription);
    if (engine::Image* icon = modifierScreenIcon.TryGet()) icon->sprite = row.buildingIconSprite;
    if (ui::BuildingPortrait* picture = modifierScreenPicture.TryGet()) picture->Show(row.buildingName);
    // Enabled here for any building; both callers run SetModifierButtons afterwards to set it by
    // the plot's state.
    Clickable(deconstructionButton, true);
}

// Fills the modifier panel for a standing building and hands over to the manager that runs that
// kind. Most of the kinds handled get the plot id, to write their own texts; others open a menu or
// send a request.
void BuildingManager::GenerateBuildingSpecificData(const BuildingInfoDataRarid& row) {
    ShowModifierHeading(row, true);
    const std::string plot = currentlySelected_plot_data != nullptr ? currentlySelected_plot_data->PlotId() : "";
    // A name that matches no enum value falls back to Academy, which has no case of its own and so
    // reaches the default, where nothing opens. A case added for Academy would also catch every
    // unknown name.
    switch (ValueOfName<B>(row.buildingName).value_or(B::Academy)) {
        case B::Forge:
            if (auto* gear = army::GearManager::instance.TryGet()) gear->OpenForgeMenu();
            break;
        case B::Villa:
            ModPanel<VillaManagerDeux>(plot);
            break;
        case B::Quarry:
            ModPanel<QuarryManagerDeux>(plot);
            break;
        case B::Mine:
            ModPanel<MineManagerDeux>(plot);
            break;
        case B::Farm:
            ModPanel<FarmManagerDeux>(plot);
            break;
        case B::LoggingCamp:
            ModPanel<LoggingCampManagerDeux>(plot);
            break;
        case B::Storehouse:
            ModPanel<StoreHouseManagerDeux>(plot);
            break;
        case B::Gymnos:
            ModPanel<GymnosManagerDeux>(plot);
            break;
        case B::Treasury:
            // The treasury needs both steps: its text on the modifier panel for this plot, and
            // then its own screen.
            if (auto* treasury = TreasuryManagerDeux::instance.TryGet()) {
                treasury->SetModPanelText(plot);
                treasury->OpenTreasuryScreen();
            }
            break;
        case B::Hospital:
            if (auto* hospital = army::HospitalManagerDeux::instance.TryGet()) hospital->OpenHospitalMenu();
            break;
        case B::Embassy:
            if (auto* embassy = alliance::EmbassyManagerDeux::instance.TryGet()) embassy->OpenEmbassy();
            break;
        case B::Stronghold:
            if (auto* stronghold = StrongholdManagerDeux::instance.TryGet()) stronghold->UpdateStrongholdUIData();
            break;
        case B::Graveyard:
            // The graveyard is asked for by the login id of the player, not by plot.
            army::GraveyardRequests::GetGraveyard(core::DashboardManager::instance().logIn_id);
            break;
        default:
            break;
    }
    SetModifierButtons();
    // The row normally describes the next level, so the building's own level is one less:
    // nextLevel 4 is shown as "3". For a row of the current level, OnPlotClicked replaces this
    // text.
    Write(modifierScreenBuildingLevelText, std::to_string(row.nextLevel - 1));
}

// Sets both buttons from the selected plot. With no plot or no placed building it returns early,
// and the buttons keep the state that the caller gave them.
void BuildingManager::SetModifierButtons() {
    const PlotDataRef plot = currentlySelected_plot_data;
    if (plot == nullptr || !plot->placedBuildingInfo) return;
    const std::string& name = plot->placedBuildingInfo->building_id;
    // These three can be upgraded but not taken down.
    const bool fixed = name == "Wall" || name == "Stronghold" || name == "Graveyard";
    Clickable(deconstructionButton, !fixed && !plot->isCurrentlyProductive);
    const int level = plot->placedBuildingInfo->currentLevelOfBuilding;
    // Upgrading needs a finished building below its highest level that is not producing. An idle
    // Farm at level 3 of 10 has both buttons on; while it is productive, both are off.
    const bool upgradable = !plot->isUnderConstruction && level < MaxLevelOfBuilding(name);
    Clickable(mainUpgradeButton, upgradable && !plot->isCurrentlyProductive);
}

// Keeps the row as well as showing it, since OpenBuildingDescriptionScreen later passes that same
// row on.
void BuildingSelectionElementNeo::InitialiseBuildingUIElement(const BuildingInfoDataRarid& row) {
    buildingInfoForBuilding = row;
    if (engine::Image* image = buildingImage.TryGet()) image->sprite = row.buildingIconSprite;
    Write(buildingNameText, row.buildingName);
    Write(descriptionText, row.buildingDescription);
}

// Does nothing for an element that was never initialised. Passing its own object is what makes the
// city manager open the description screen and not the modifier panel.
void BuildingSelectionElementNeo::OpenBuildingDescriptionScreen() {
    BuildingManager* city = BuildingManager::instance.TryGet();
    if (city == nullptr || !buildingInfoForBuilding) return;
    city->GenerateBuildingDataDescription(*buildingInfoForBuilding, &Owner());
}

}  // namespace city
