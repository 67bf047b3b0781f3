/*
 * Fills the description screen from the packed building lists and passes a build order on to the
 * building list. GenerateBuildingDescriptionScreenData runs first: it stores the list index, entry
 * index and name that the filling steps and the build buttons read later. The filling steps take
 * their data from the entry's first level and leave their part of the screen as it was when that
 * data is missing. A build click goes through BuildCode to BuildingSelectionModel, which places
 * and records the building, and then closes the screen.
 */
#include "city/buildings/legacy/building_description_handling.h"

#include <cstdint>
#include <optional>

#include "army/troops/troop_numbers.h"
#include "city/buildings/legacy/building_description_prerequisites_element.h"
#include "city/buildings/legacy/building_plot_data.h"
#include "city/buildings/legacy/building_selection_model.h"
#include "city/buildings/legacy/buildings_list_data.h"
#include "city/buildings/legacy/builidng_description_achievement_element.h"
#include "city/buildings/legacy/class_references_data.h"
#include "city/buildings/legacy/event_manager.h"
#include "city/buildings/legacy/legacy_paths.h"
#include "city/buildings/legacy/plots_manager.h"
#include "city/buildings/legacy/spaced_name.h"
#include "city/buildings/legacy/this_plot_element.h"
#include "city/resources/resource_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/navigation/object_generator.h"
#include "ui/navigation/ui_manager.h"

namespace city::legacy {
namespace {

// An empty handle is skipped, so a scene may leave out any of the screen's labels.
void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.TryGet()) live->SetText(text);
}

void SetClickable(const engine::Handle<engine::Button>& button, bool clickable) {
    if (engine::Button* live = button.TryGet()) live->SetInteractable(clickable);
}

// The stock that a requirement of that name is paid from; none for what no stock holds.
std::optional<EnumData::ResourceNames> StockOf(EnumData::ConsumablePrerequisites resource) {
    using Req = EnumData::ConsumablePrerequisites;
    // Requirements outside these six give no stock, and ManageStatusFlagIndicator then counts them
    // as not met.
    switch (resource) {
        case Req::Stone:
            return EnumData::ResourceNames::Stone;
        case Req::Wood:
            return EnumData::ResourceNames::Wood;
        case Req::Ore:
            return EnumData::ResourceNames::Ore;
        case Req::Food:
            return EnumData::ResourceNames::Food;
        case Req::Silver:
            return EnumData::ResourceNames::Silver;
        case Req::Gold:
            return EnumData::ResourceNames::Gold;
        default:
            return std::nullopt;
    }
}

}  // namespace

void BuildingDescriptionHandling::Start() {
    // When the references or the lists are missing, buildingListData stays empty. The filling
    // steps then return early, yet the screen still opens.
    ClassReferencesData* references = ClassReferencesData::instance.TryGet();
    BuildingsListData* lists = references != nullptr ? references->buildingsListData() : nullptr;
    if (lists != nullptr) buildingListData = engine::Handle<BuildingsListData>(*lists);
}

// The returned reference points at the member str, which the next call overwrites. Callers join it
// into their text at once; keeping two results side by side would show the second name twice.
const std::string& BuildingDescriptionHandling::Spaced(std::string_view name) {
    str = SpacedName(name);
    return str;
}

void BuildingDescriptionHandling::GenerateBuildingDescriptionScreenData(int listIndex,
                                                                        const std::string& buildingName) {
    // The two indices must be set before the steps below, which look up the entry through them.
    // The list is searched by name here because the caller knows only the building's name, not its
    // position.
    listIndex_ = listIndex;
    thisBuildingIndex = BuildingSelectionModel::GetIndexInList(buildingName, listIndex);
    currentBuildingName = buildingName;
    AssignValues();
    GeneratePrerequisitiesData();
    GenerateAchievementsData(listIndex);
    // The screen opens last, after its texts and rows have been filled in.
    OpenBuildingDescriptionScreen();
}

void BuildingDescriptionHandling::AssignValues() {
    const BuildingsListData* lists = buildingListData.TryGet();
    const BuildingInfoData* entry = lists != nullptr ? lists->Entry(listIndex_, thisBuildingIndex) : nullptr;
    if (entry == nullptr) return;
    SetText(thisName, std::string(engine::NameOf(entry->name)));
    SetText(description, entry->description);
    // The build time is rounded before the cast, which would otherwise simply cut off the
    // fraction.
    const auto seconds = static_cast<std::int64_t>(army::RoundHalfEven(entry->buildTime));
    SetText(originalTime, core::TimeManager::DigitalTimeConverter(seconds));
    const BuildingUnitLevelData* first = lists->FirstLevel(listIndex_, thisBuildingIndex);
    // An entry without a first level still gets its name, description and build time; only the
    // cost and the picture keep what they showed before.
    if (first == nullptr) return;
    SetText(instantBuildCost, PlainNumber(first->instantUpgradeCost));
    if (engine::Image* picture = image.TryGet()) picture->sprite = first->uiImage;
}

// Returns null when there is no parent or no row could be made, and the callers then skip that row
// and go on with the next one.
engine::Object* BuildingDescriptionHandling::MakeRow(std::string_view path, engine::Handle<engine::Object>& content) {
    engine::Object* parent = content.TryGet();
    if (parent == nullptr) {
        engine::LogError("building description: no place for its rows");
        return nullptr;
    }
    engine::Object* row = ui::ObjectGenerator::GenerateObject(path, *parent);
    // Remembered so that ManageStatusFlagIndicator can find the row it has to mark. Reward rows
    // made through this method overwrite the handle as well.
    if (row != nullptr) lastGeneratedRow = engine::Handle<engine::Object>(*row);
    return row;
}

void BuildingDescriptionHandling::GeneratePrerequisitiesData() {
    const BuildingsListData* lists = buildingListData.TryGet();
    const BuildingUnitLevelData* first = lists != nullptr ? lists->FirstLevel(listIndex_, thisBuildingIndex) : nullptr;
    if (first == nullptr) return;
    const auto& requirements = first->prerequisitesNumber.prerequisites;
    // The position i is also the requirement index handed to the status check, so rows and
    // requirements must be walked in the same order.
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        const PrerequisitesUnit& requirement = requirements[i];
        engine::Object* made =
            MakeRow(StringConstants::BUILDING_PREREQUISITE_ELEMENT_PATH, prerequisitiesElementContent);
        auto* row = made != nullptr ? made->GetComponent<BuildingDescriptionPrerequisitesElement>() : nullptr;
        if (row == nullptr) continue;
        // The type tells which half of the requirement holds the data: ifConsumable for an amount
        // paid from a stock, ifNonConsumable for a value that has to be reached.
        if (requirement.type == EnumData::TypeOfResources::Consumable) {
            const ConsumableUnit& cost = requirement.ifConsumable;
            SetText(row->valueText, "Require " + PlainNumber(cost.resourceRequired) + " " +
                                        Spaced(engine::NameOf(cost.resourceCostName)));
            if (engine::Image* picture = row->image.TryGet()) picture->sprite = cost.resourceImage;
            // Must follow directly after MakeRow, while lastGeneratedRow still refers to this
            // requirement's row.
            ManageStatusFlagIndicator(listIndex_, thisBuildingIndex, static_cast<int>(i), cost.resourceCostName);
        } else {
            const NCPrerequisitesUnit& other = requirement.ifNonConsumable;
            SetText(row->valueText, "Atleast " + std::to_string(other.nonConsumablePrerequisiteValue) + " " +
                                        Spaced(engine::NameOf(other.nonConsumablePrerequisiteName)));
            if (engine::Image* picture = row->image.TryGet()) picture->sprite = other.nonConsumableSprite;
        }
    }
}

void BuildingDescriptionHandling::GenerateAchievementsData(int listIndex) {
    const BuildingsListData* lists = buildingListData.TryGet();
    const BuildingUnitLevelData* first = lists != nullptr ? lists->FirstLevel(listIndex, thisBuildingIndex) : nullptr;
    if (first == nullptr) return;
    // Built like the requirement rows but with no status check, since a reward is only shown and
    // never compared with a stock.
    for (const AchievementsUnit& reward : first->achievementsNumber.achievements) {
        engine::Object* made = MakeRow(StringConstants::BUILDING_ACHIEVEMENT_ELEMENT_PATH, achievementsElementContent);
        auto* row = made != nullptr ? made->GetComponent<BuilidngDescriptionAchievementElement>() : nullptr;
        if (row == nullptr) continue;
        if (reward.type == EnumData::TypeOfResources::Consumable) {
            const AchievementConsumable& gain = reward.ifConsumable;
            SetText(row->valueText,
                    "Get " + PlainNumber(gain.resourceAwarded) + " " + Spaced(engine::NameOf(gain.resourceCostName)));
            if (engine::Image* picture = row->image.TryGet()) picture->sprite = gain.resourceImage;
        } else {
            const AchievementNonConsumable& gift = reward.ifNonConsumable;
            SetText(row->valueText, "Get " + std::to_string(gift.value) + " " +
                                        Spaced(engine::NameOf(gift.nonConsumableAchievementName)));
            if (engine::Image* picture = row->image.TryGet()) picture->sprite = gift.resourceImage;
        }
    }
}

void BuildingDescriptionHandling::ManageStatusFlagIndicator(int listIndex, int entryIndex, int requirementIndex,
                                                            EnumData::ConsumablePrerequisites resource) {
    const BuildingsListData* lists = buildingListData.TryGet();
    const BuildingDatabase* list = lists != nullptr ? lists->List(listIndex) : nullptr;
    const BuildingUnitLevelData* first = lists != nullptr ? lists->FirstLevel(listIndex, entryIndex) : nullptr;
    if (list == nullptr || first == nullptr) return;
    const auto& requirements = first->prerequisitesNumber.prerequisites;
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. With three requirements the indices 0 to 2 pass, while -1 and 3 are logged and dropped.
    if (requirementIndex < 0 || static_cast<std::size_t>(requirementIndex) >= requirements.size()) {
        engine::LogError("building description: no requirement {}", requirementIndex);
        return;
    }
    const float amount = requirements[static_cast<std::size_t>(requirementIndex)].ifConsumable.resourceRequired;
    const ResourceManager* stocks = ResourceManager::instance.TryGet();
    const auto stock = StockOf(resource);
    // The order of the tests matters: stock is dereferenced only after it is known to hold a
    // value. A missing resource manager counts as not met.
    const bool met = stocks != nullptr && stock && stocks->CheckIndividualAvailable(amount, *stock);
    engine::Object* made = lastGeneratedRow.TryGet();
    auto* row = made != nullptr ? made->GetComponent<BuildingDescriptionPrerequisitesElement>() : nullptr;
    // A missing row or status image skips only the picture; the buttons below are still set.
    if (engine::Image* status = row != nullptr ? row->statusImage.TryGet() : nullptr) {
        // Both status pictures belong to the whole list, not to the single requirement.
        status->sprite = met ? list->resourceAvailableStatusImage : list->resourceUnAvailableStatusImage;
    }
    SetClickable(buildButton, met);
    SetClickable(instantBuildButton, met);
}

void BuildingDescriptionHandling::OpenBuildingDescriptionScreen() {
    if (ui::UIManager* menus = ui::UIManager::instance.TryGet()) {
        menus->OpenScreenByEnum(EnumData::UIScreen::BuildingDescriptionMenu);
    }
}

void BuildingDescriptionHandling::OnCloseClick() {
    // Each container is judged on its own, so the close event can be raised twice. Child counts of
    // 4 and 1 raise it once, 4 and 2 twice, 1 and 1 not at all. The gameplay menu opens in every
    // one of these cases.
    for (const engine::Handle<engine::Object>* content : {&prerequisitiesElementContent, &achievementsElementContent}) {
        const engine::Object* rows = content->TryGet();
        if (rows != nullptr && rows->ChildCount() > 1) EventManager::OnCloseButtonClick();
    }
    if (ui::UIManager* menus = ui::UIManager::instance.TryGet()) menus->OpenGamePlayMenu();
}

void BuildingDescriptionHandling::OnBuildButtonClicked() {
    // Placing comes first because it appends the new building to the record, and the last record
    // then names the plot whose marker is switched on.
    BuildCode();
    const BuildingPlotData* data = BuildingPlotData::instance.TryGet();
    // A missing record and an empty one both end as no value, so data is known to be present
    // wherever latest holds something.
    const auto latest = data != nullptr ? data->GetLatestPlacedBuildingInfo() : std::nullopt;
    if (!latest) {
        engine::LogError("building description: nothing placed to mark");
    } else if (engine::Object* marker = data->GetConstructGOByPlotID(latest->plotName)) {
        marker->SetActive(true);
    }
    OnCloseClick();
}

// Places the building just as the normal build does, but leaves the construction marker alone.
void BuildingDescriptionHandling::OnInstantBuildClicked() {
    BuildCode();
    // A successful placement has already opened the gameplay menu; this call also raises the close
    // event for the rows.
    OnCloseClick();
}

void BuildingDescriptionHandling::BuildCode() {
    PlotsManager* plots = PlotsManager::instance.TryGet();
    const ThisPlotElement* plot = plots != nullptr ? plots->currentlySelectedPlot.TryGet() : nullptr;
    // No selected plot and a special plot both end here without a log entry, and nothing is
    // placed.
    if (plot == nullptr || plot->thisBuildingType == EnumData::BuildingType::Special) return;
    BuildingSelectionModel* list = BuildingSelectionModel::instance.TryGet();
    if (list == nullptr) {
        engine::LogError("building description: no building list to build {} from", currentBuildingName);
        return;
    }
    // The name alone decides what is placed, as OnBuildBuilding ignores its first argument.
    list->OnBuildBuilding(thisBuildingIndex, currentBuildingName);
}

}  // namespace city::legacy
