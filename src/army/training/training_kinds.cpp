// Which kinds a building trains, and the steps between them on the training screen: a Barracks trains the
// four troop types, the Wall the traps, in table order.

#include <algorithm>
#include <vector>

#include "army/troops/troop_manager.h"
#include "art/icons/icons.h"
#include "city/buildings/building_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/effects/building_portrait.h"
#include "ui/text/shn_converter.h"

namespace army {
namespace {

// Empty when there is no building manager, no selected plot, or nothing built on the plot. KindsOf
// treats an empty id like any building other than the Wall, so the troops are listed then.
std::string SelectedBuilding() {
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    const city::PlotDataRef plot = buildings != nullptr ? buildings->currentlySelected_plot_data : nullptr;
    return plot != nullptr && plot->placedBuildingInfo ? plot->placedBuildingInfo->building_id : std::string();
}

std::vector<std::shared_ptr<TroopDataUnit>> KindsOf(const TroopManager& troops, const std::string& building) {
    std::vector<std::shared_ptr<TroopDataUnit>> kinds;
    for (const auto& row : troops.troopDataUnitList) {
        const bool trap = row->troopType == "TRAPS";
        // Both sides are booleans, and a row is kept when they agree: a trap at the Wall, a troop
        // anywhere else. For "Barracks" and a "TRAPS" row it is false == true, so the row is left
        // out.
        if ((building == "Wall") == trap) kinds.push_back(row);
    }
    return kinds;
}

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

void Picture(const engine::Handle<engine::Image>& image, const std::string& icon) {
    // An empty icon name leaves the image alone, so the sprite it had before stays up.
    if (engine::Image* shown = image.TryGet(); shown != nullptr && !icon.empty()) {
        shown->sprite = art::Icons::Shared().Get(icon);
    }
}

// "MERCENARIES" as a player reads it: "Mercenaries".
std::string TierWords(const std::string& tierName) {
    std::string words = tierName;
    // The first letter keeps its case and the rest are lowered. The offset is 0 for an empty name,
    // since begin() + 1 would pass the end. The unsigned char parameter matters because
    // std::tolower is undefined for negative values.
    std::transform(words.begin() + (words.empty() ? 0 : 1), words.end(), words.begin() + (words.empty() ? 0 : 1),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return words;
}

}  // namespace

void TroopManager::OpenTrainingScreen() {
    const std::string building = SelectedBuilding();
    const auto kinds = KindsOf(*this, building);
    if (kinds.empty()) {
        engine::LogError("TroopManager: {} trains no troops", building);
        return;
    }
    // The selection outlives the screen, so it may belong to the other building: a trap still
    // selected when a Barracks opens gives way to the first troop. A selection that fits is kept.
    if (std::find(kinds.begin(), kinds.end(), troopDataUnitSelected) == kinds.end()) {
        troopDataUnitSelected = kinds.front();
    }
    for (const auto& building : buildingScreens) {
        if (engine::Object* shown = building.TryGet()) shown->SetActive(false);
    }
    if (engine::Object* screen = trainingScreen.TryGet()) {
        screen->SetActive(true);
        screen->SetAsLastSibling();
    }
    OpenTroopScreenUI();
}

void TroopManager::StepTrainingKind(int step) {
    const auto kinds = KindsOf(*this, SelectedBuilding());
    if (kinds.empty()) return;
    const auto at = std::find(kinds.begin(), kinds.end(), troopDataUnitSelected);
    const auto size = static_cast<std::ptrdiff_t>(kinds.size());
    // Adding size before the last % keeps a backward step from going negative. With four kinds, -1
    // from index 0 gives (0 - 1 + 4) % 4 = 3, the last kind, and +1 from index 3 gives 8 % 4 = 0.
    // A selection outside the list restarts at the first kind.
    const std::ptrdiff_t index = at == kinds.end() ? 0 : ((at - kinds.begin()) + step % size + size) % size;
    troopDataUnitSelected = kinds[static_cast<std::size_t>(index)];
    OpenTroopScreenUI();
}

void TroopManager::ShowKindInfo() {
    if (troopDataUnitSelected == nullptr) return;
    const TroopDataUnit& kind = *troopDataUnitSelected;
    if (ui::BuildingPortrait* portrait = troopPicture.TryGet()) portrait->ShowTroop(kind.troopID);
    Picture(troopTierImage, kind.tierSprite);
    Write(troopNameText, kind.troopName);
    Write(troopTierText, TierWords(kind.troopTierName) + ", strong against " + kind.strengthVs);
    // A busy building's screen loads no counts, so it shows none rather than an old one.
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    // With no plot selected the building counts as not busy, and the owned figure is shown.
    const city::PlotDataRef plot = buildings != nullptr ? buildings->currentlySelected_plot_data : nullptr;
    const bool busy = plot != nullptr && plot->isCurrentlyProductive;
    Write(troopOwnedText,
          busy ? std::string() : "You have " + ui::SHNConverter::GetShorthandNotation(kind.troopAmountTrained));
    Write(troopStatsText, "Attack " + std::to_string(kind.attack) + "   Defense " + std::to_string(kind.defense) +
                              "   Health " + std::to_string(kind.health) + "\nLoad " +
                              std::to_string(kind.troopLoadCapacity) + "   Speed " + std::to_string(kind.troopSpeed) +
                              "   Upkeep " + std::to_string(kind.troopUpkeep));
}

}  // namespace army
