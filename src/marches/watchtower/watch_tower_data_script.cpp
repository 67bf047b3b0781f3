/*
 * Fills one warning row from a copy of its data. PopulateFields first hides all four bars and
 * removes the old troop lines, then turns on just the bars whose flags are set, so a row can be
 * filled again without traces of its last use. Widgets are reached through handles, and a write to
 * an empty handle is skipped. Estimates are drawn at fill time, so filling twice from the same
 * data can show different ranges.
 */
#include "marches/watchtower/watch_tower_data_script.h"

#include "army/troops/troop_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "marches/watchtower/watch_tower_troop_line.h"

namespace marches {
namespace {

using Visibility = EnumData::WatchTowerTroopDataVisiblity;

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

void Show(const engine::Handle<engine::Object>& bar, bool shown) {
    if (engine::Object* object = bar.TryGet()) object->SetActive(shown);
}

}  // namespace

void WatchTowerDataScript::PopulateFields(const WatchTowerData& shown) {
    data = shown;
    Show(userNameBar, false);
    Show(coordinatesBar, false);
    Show(troopBar, false);
    Show(heroBar, false);
    // AddTroopLine only appends, so without this a refilled row would list its former troops above
    // the new ones.
    ClearTroopLines();
    if (data.showUserNameAndMarchPurpose) {
        Show(userNameBar, true);
        Write(userNameText, data.userName);
        Write(marchPurposeText, data.marchPurpose);
    }
    if (data.showCoordinatesAndArrivalTime) {
        Show(coordinatesBar, true);
        Write(userCoordinatesText, data.userCoordinates);
        Write(arrivalTimeText, data.arrivalTime);
    }
    // An empty troop list keeps the bar hidden even when the level reveals troops.
    if (data.showTroopInfo && !data.troopData.empty()) {
        Show(troopBar, true);
        const army::TroopManager* troops = army::TroopManager::instance.TryGet();
        for (const UsersMarchingTroopData& entry : data.troopData) {
            // The plain estimate names no troop type, so it needs no lookup and works without a
            // TroopManager.
            if (data.troopDataVisiblity == Visibility::ShowTroopEstimate) {
                AddTroopLine("Troops", Estimate(entry.troop_count));
                continue;
            }
            const std::shared_ptr<army::TroopDataUnit> kind =
                troops != nullptr ? troops->GetTroopDataUnit(entry.troop_statistics_id) : nullptr;
            // Reached for an unknown id and also when there is no TroopManager; the other entries
            // are still tried.
            if (kind == nullptr) {
                engine::Log("watchtower: no troop kind {} for the warning {}; its line is left out",
                            entry.troop_statistics_id, id);
                continue;
            }
            const std::string count = data.troopDataVisiblity == Visibility::ShowExactTroopCountWithTroopType
                                          ? std::to_string(entry.troop_count)
                                          : Estimate(entry.troop_count);
            AddTroopLine(kind->troopType, count);
        }
    }
    // The hero's bar tells what the level reveals: the name from level 15, its level from 18.
    if (data.showHeroInfo) {
        Show(heroBar, true);
        Write(heroNameText, data.heroName.empty() ? "No hero" : data.heroName);
        // A level without a name stays blank, so "No hero" never stands beside a level.
        Write(heroLevelText, data.heroLevel.empty() || data.heroName.empty() ? "" : "Level " + data.heroLevel);
    }
}

void WatchTowerDataScript::ClearTroopLines() {
    engine::Object* parent = troopLineParent.TryGet();
    if (parent == nullptr) return;
    for (engine::Object& line : parent->Children()) engine::Destroy(line);
}

void WatchTowerDataScript::AddTroopLine(const std::string& type, const std::string& count) {
    engine::Object* parent = troopLineParent.TryGet();
    if (parent == nullptr || !troopLine) return;
    engine::Object& line = troopLine(*parent);
    if (auto* labels = line.GetComponent<WatchTowerTroopLine>()) {
        Write(labels->troopTypeText, type);
        Write(labels->troopCountText, count);
    }
}

// "0 - r" with r drawn evenly from 0 up to twice the count, less one: a guess that may fall below the truth.
std::string WatchTowerDataScript::Estimate(std::int32_t count) {
    std::int64_t drawn = 0;
    if (count > 0) {
        // Doubled in 64 bits because a count of 2000000000 gives 4000000000, which an int32 cannot
        // hold. Counts of zero or less skip the draw and read "0 - 0".
        const std::int64_t high = 2 * static_cast<std::int64_t>(count);
        drawn = engine::Current().Rand().Range(std::int64_t{0}, high);
    }
    return "0 - " + std::to_string(drawn);
}

}  // namespace marches
