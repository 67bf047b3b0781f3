// Placing the player's buildings from the start-up fetch, and restoring their running constructions.

#include "army/hospital/hospital_manager_deux.h"
#include "city/buildings/building_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"

namespace city {

// Works in two passes over the same answer: the first puts the buildings on their plots, the
// second starts timers. A timer finds its plot's level badge through the placed building, so the
// placing has to come first.
void BuildingManager::ResponseForRunningBuildingConstructionTimers(const std::string& json) {
    const AllBuildingPlotData answer = AllBuildingPlotData::parse(json);
    if (!answer.success) return;
    AddMissingPlots();
    for (const AllBuildingPlotUnit& record : answer.data) {
        if (!ValueOfName<EnumData::Buildings>(record.building_id)) {
            engine::LogError("BuildingManager: the server names an unknown building {}; skipped", record.building_id);
            continue;
        }
        // Only a known, free plot gets a new object. Otherwise this stays null, and the two calls
        // below still run with the record's level.
        engine::Object* building = FindPlot(record.plot_id) != nullptr && !FindPlot(record.plot_id)->isOccupied
                                       ? CreateBuildingObject(record.building_id)
                                       : nullptr;
        AddBuildingLevelsToPlot(record.building_id, record.plot_id, record.level);
        UpdateBuildingPlotDataStructure(building, record._id, record.plot_id, record.building_id, record.level);
        if (record.building_id == "Hospital") {
            if (auto* hospital = army::HospitalManagerDeux::instance.TryGet()) {
                hospital->TroopsAvailablityInHospital(record.plot_id, record.troop_exist);
            }
        }
    }
    // Runs once after the loop, so the stronghold's panels are refreshed from the final levels and
    // not from a half-placed city.
    if (StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet()) {
        stronghold->UpdateUserCastleSkinMenu();
        stronghold->SetBuildingsHeading("User Buildings");
        // The cast needs the enum's values to run from 0 to kBuildingCount - 1 without gaps.
        for (int kind = 0; kind < EnumData::kBuildingCount; ++kind) {
            stronghold->UpdateStrongholdPanel(std::string(NameOf(static_cast<EnumData::Buildings>(kind))));
        }
    }
    GenerateBuildingsUIData();

    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return;
    for (const AllBuildingPlotUnit& record : answer.data) {
        // The record's id is the timer's key, so a timer already running under it is kept and not
        // added twice.
        if (timers->ContainsTimerID(record._id)) {
            engine::LogError("Key already exists");
            continue;
        }
        if (record.state != 1) continue;
        timers->AddTimerMaster(GetBuildingTimerData(record.building_id, record.total_time, record.execution_time,
                                                    record._id, record.plot_id, record.helped_count, record.is_helped));
    }
}

}  // namespace city
