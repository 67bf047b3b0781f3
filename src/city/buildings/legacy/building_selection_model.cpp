/*
 * Builds the scrollable list of buildings and carries out the placing of a chosen one.
 * GenerateWholeList makes an entry object for each building of a list, and the object's name then
 * serves as the key for taps and for removal. OnBuildBuilding places the building on the selected
 * plot, notes its name in PlotsManager, saves it in BuildingPlotData and returns to the gameplay
 * menu. The saving step reads the noted name, so these steps depend on their order.
 */
#include "city/buildings/legacy/building_selection_model.h"

#include "city/buildings/legacy/building_plot_data.h"
#include "city/buildings/legacy/building_selection_element.h"
#include "city/buildings/legacy/buildings_list_data.h"
#include "city/buildings/legacy/class_references_data.h"
#include "city/buildings/legacy/legacy_paths.h"
#include "city/buildings/legacy/plots_manager.h"
#include "city/buildings/legacy/this_plot_element.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/navigation/object_generator.h"
#include "ui/navigation/ui_manager.h"

namespace city::legacy {
namespace {

// Null covers both missing references and missing lists, and each failed call logs once more.
const BuildingsListData* Lists() {
    ClassReferencesData* references = ClassReferencesData::instance.TryGet();
    const BuildingsListData* lists = references != nullptr ? references->buildingsListData() : nullptr;
    if (lists == nullptr) engine::LogError("building lists: none packed");
    return lists;
}

}  // namespace

void BuildingSelectionModel::Awake() {
    instance = engine::Handle<BuildingSelectionModel>(*this);
    // Drops entry handles left from before, so removal looks only at entries made since.
    BuildingMenuItems.clear();
}

void BuildingSelectionModel::GenerateWholeList(int listIndex) {
    const BuildingsListData* lists = Lists();
    const BuildingDatabase* list = lists != nullptr ? lists->List(listIndex) : nullptr;
    if (list != nullptr) GenerateBuilding(static_cast<int>(list->buildingInfoList.size()), listIndex);
}

// Adds to the entries already there and clears nothing, so a second call for the same list would
// show its buildings twice.
void BuildingSelectionModel::GenerateBuilding(int count, int listIndex) {
    const BuildingsListData* lists = Lists();
    engine::Object* content = buildingScrollContent.TryGet();
    if (lists == nullptr || content == nullptr) {
        engine::LogError("building list {}: nowhere to put its entries", listIndex);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const BuildingInfoData* entry = lists->Entry(listIndex, i);
        // Ends the whole run, not just this round: if entry 3 is missing, entries 0 to 2 stay and
        // nothing after them is made.
        if (entry == nullptr) return;
        engine::Object* made =
            ui::ObjectGenerator::GenerateObject(StringConstants::BUILDING_SELECTION_ELEMENT_PATH, *content);
        if (made == nullptr) return;
        const std::string name(engine::NameOf(entry->name));
        // The name is the key by which BuildingSelectionElement asks for the description and
        // DestroyFromList finds the entry.
        made->SetName(name);
        if (auto* element = made->GetComponent<BuildingSelectionElement>()) {
            if (engine::Label* text = element->thisName.TryGet()) text->SetText(name);
            if (engine::Label* text = element->description.TryGet()) text->SetText(entry->description);
            const BuildingUnitLevelData* first = lists->FirstLevel(listIndex, i);
            engine::Image* picture = element->image.TryGet();
            // Without a first level the entry still appears with its name and description, and
            // only the picture is left as the template has it.
            if (first != nullptr && picture != nullptr) picture->sprite = first->uiImage;
        }
        lastGeneratedEntry = engine::Handle<engine::Object>(*made);
        // Kept so that DestroyFromList can find the entry later.
        BuildingMenuItems.emplace_back(*made);
    }
}

// Compares enum names exactly, so a spaced display name would not match. The result 0 stands for
// the first entry and also for a name or list that was not found.
int BuildingSelectionModel::GetIndexInList(std::string_view buildingName, int listIndex) {
    const BuildingsListData* lists = Lists();
    const BuildingDatabase* list = lists != nullptr ? lists->List(listIndex) : nullptr;
    if (list == nullptr) return 0;
    for (std::size_t i = 0; i < list->buildingInfoList.size(); ++i) {
        if (engine::NameOf(list->buildingInfoList[i].name) == buildingName) return static_cast<int>(i);
    }
    return 0;
}

void BuildingSelectionModel::OnBuildBuilding(int listIndex, const std::string& buildingName) {
    (void)listIndex;
    const auto building = engine::ValueOfName<EnumData::Buildings>(buildingName);
    PlotsManager* plots = PlotsManager::instance.TryGet();
    ThisPlotElement* plot = plots != nullptr ? plots->currentlySelectedPlot.TryGet() : nullptr;
    // Both checks come before any change, so an unknown name or a missing plot leaves the plot,
    // the record and the menu untouched.
    if (!building || plot == nullptr) {
        engine::LogError("building list: cannot place {} without a selected plot", buildingName);
        return;
    }
    plot->PlaceBuilding(*building);
    // Must come before SaveDataInList, which takes the building's name from PlotsManager and would
    // otherwise record the previous one.
    AssignBuildingDataToPlot(buildingName);
    SaveDataInList();
    OnCloseClicked();
}

void BuildingSelectionModel::AssignBuildingDataToPlot(const std::string& buildingName) {
    if (PlotsManager* plots = PlotsManager::instance.TryGet()) plots->nameOfBuildingPlaced = buildingName;
}

void BuildingSelectionModel::SaveDataInList() {
    PlotsManager* plots = PlotsManager::instance.TryGet();
    ThisPlotElement* plot = plots != nullptr ? plots->currentlySelectedPlot.TryGet() : nullptr;
    BuildingPlotData* data = BuildingPlotData::instance.TryGet();
    // A plot can only have come from a live PlotsManager, so plots needs no test of its own here.
    if (plot == nullptr || data == nullptr) {
        engine::LogError("building list: no plot or record to save the placed building in");
        return;
    }
    // Saved under the name of the plot's object, which is what GetConstructGOByPlotID compares
    // when the construction marker is looked up.
    data->AddData(plot->Owner().Name(), plots->nameOfBuildingPlaced);
    // The same test once more, so a building that stands once is removed again, which changes nothing.
    ClassReferencesData* references = ClassReferencesData::instance.TryGet();
    if (references != nullptr &&
        references->GetIfBuildingMultipleByName(plots->nameOfBuildingPlaced) == EnumData::BuildTimes::Single) {
        if (BuildingSelectionModel* list = instance.TryGet()) list->DestroyFromList(plots->nameOfBuildingPlaced);
    }
}

void BuildingSelectionModel::DestroyFromList(const std::string& buildingName) {
    for (const auto& item : BuildingMenuItems) {
        engine::Object* entry = item.TryGet();
        if (entry == nullptr) {
            engine::Log("building list: an entry is gone; {} is removed no further", buildingName);
            return;
        }
        // The loop goes on after a match instead of stopping there.
        if (entry->Name() == buildingName) entry->GetWorld().Destroy(*entry);
    }
}

// Only switches the menu; the entries of the list are kept.
void BuildingSelectionModel::OnCloseClicked() {
    if (ui::UIManager* menus = ui::UIManager::instance.TryGet()) menus->OpenGamePlayMenu();
}

}  // namespace city::legacy
