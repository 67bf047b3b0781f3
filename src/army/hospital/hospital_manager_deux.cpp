/*
 * Drives the hospital panel through the selected plot: opening it stores the plot's id in
 * `rowsPlotId`, then either reveals a running healing's row or loads the level's parameters and
 * requests the wounded. The JSON answer rebuilds the rows, whose selections are summed into texts
 * and button states, and a heal button turns the same selections into a request. The reply starts
 * a timer or reopens the panel. `OpenHospitalMenu` has to run before a list answer can fill rows,
 * since `IsScreenShownFor` compares the answer's plot with `rowsPlotId`. Other managers are looked
 * up when needed and may be absent.
 */
#include "army/hospital/hospital_manager_deux.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "army/hospital/hospital_requests.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/level_holders.h"
#include "city/resources/resource_manager.h"
#include "core/frame/make_singleton.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "progression/research/research_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/text/shn_converter.h"

namespace army {
namespace {

using EnumData::ResearchLesson;

// Does nothing when the handle yields no label, so texts may be written before
// `BuildHospitalPanel` has filled the handles.
void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

void Clickable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* shown = button.TryGet()) shown->SetInteractable(on);
}

std::string Short(std::int64_t value) { return ui::SHNConverter::GetShorthandNotation(value); }

// A value with the research lessons on it, truncated towards zero; the value itself without research.
std::int64_t Researched(const std::vector<ResearchLesson>& lessons, double value, bool increase) {
    const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
    const double changed = research != nullptr
                               ? research->GetModifiedEffectedValue(static_cast<int>(EnumData::VIPLevelBenefits::NONE),
                                                                    lessons, value, increase)
                               : value;
    // A NaN would pass through the clamp below unchanged, and casting it to an integer is
    // undefined, so a non-finite result counts as 0.
    if (!std::isfinite(changed)) return 0;
    // Both bounds lie inside the signed 64-bit range, which ends near 9.22e18, so the cast stays
    // defined. 1250.9 becomes 1250 and -1.5 becomes -1.
    return static_cast<std::int64_t>(std::clamp(std::trunc(changed), -9.0e18, 9.0e18));
}

void PlayCompletion() {
    if (ui::SoundManager* sound = core::MakeSingleton::Sound()) {
        sound->PlaySound(art::AllGameAudioNames::EventCompletionSound);
    }
}

}  // namespace

void HospitalManagerDeux::Awake() {
    city::RegistryManager<HospitalManagerDeux>::Awake();
    InstallTimerHooks();
}

std::optional<std::int64_t> HospitalManagerDeux::Capacity() const {
    // No parameters means an unknown capacity, not 0; callers then leave the selection text as it
    // is.
    if (modParams.empty()) return std::nullopt;
    return Researched({ResearchLesson::HOSPITAL_CAPACITY, ResearchLesson::HOSPITAL_HEALING_CAPACITY_INCREASE},
                      modParams.front().value, true);
}

bool HospitalManagerDeux::IsScreenShownFor(const std::string& plotId) const {
    const engine::Object* panel = hospitalPanel.TryGet();
    // `rowsPlotId` keeps its value after the panel closes or another building is selected, so a
    // match alone is not enough: the panel must be active and the current selection must be the
    // same plot.
    if (panel == nullptr || !panel->ActiveInHierarchy() || rowsPlotId != plotId) return false;
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    return buildings != nullptr && buildings->currentlySelected_plot_data != nullptr &&
           buildings->currentlySelected_plot_data->PlotId() == plotId;
}

void HospitalManagerDeux::OpenHospitalMenu() {
    city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    const city::PlotDataRef plot = buildings != nullptr ? buildings->currentlySelected_plot_data : nullptr;
    if (plot == nullptr || !plot->placedBuildingInfo) {
        engine::LogError("HospitalManagerDeux: no hospital is selected");
        return;
    }
    // Set before the branches, so that an answer arriving later for this plot passes
    // `IsScreenShownFor`.
    rowsPlotId = plot->PlotId();
    if (plot->isCurrentlyProductive) {
        // A healing runs here: its row stands over the list, which is not fetched.
        const auto timers = buildings->GetTimerIdRunningOnPlot(rowsPlotId);
        core::TimeManager* time = core::TimeManager::instance.TryGet();
        if (!timers || timers->empty() || time == nullptr) return;
        const auto timer = time->Find(timers->front());
        auto* castle = timer != nullptr ? core::AsCastle(*timer) : nullptr;
        if (castle == nullptr) return;
        // Only the row is switched on here; `HealingCover` finds it active among its `rows` and
        // raises the cover over the list and buttons.
        if (engine::Object* row = castle->insideCastleTimerObject.TryGet()) row->SetActive(true);
        return;
    }
    const city::BuildingPlacedDataRarid& placed = *plot->placedBuildingInfo;
    if (const auto* row =
            buildings->GetBuildingInfoFromLevelAndBuildingID(placed.currentLevelOfBuilding, placed.building_id)) {
        // Has to precede `Capacity()`, which reads the first entry. `UpdateCumulativeVal` reads it
        // again whenever the selection changes.
        modParams = row->modParamList;
        if (const auto capacity = Capacity()) Write(troopsSelectedToHealText, "0 / " + Short(*capacity));
    } else {
        engine::LogError("Could not find the value of key");
    }
    // Requested even when the level has no parameter row, since listing the wounded does not need
    // the capacity.
    HospitalRequests::GetInjuredTroopsInHospital(*plot);
}

// An unreadable answer changes nothing: indicator, rows and texts stay as they were.
void HospitalManagerDeux::OnGetResponseForHospitalisedData(const std::string& json, const std::string& plotId) {
    HospitalData answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("HospitalManagerDeux: an unreadable wounded list; skipped");
        return;
    }
    // The indicator follows the records, whatever their counts.
    TroopsAvailablityInHospital(plotId, !answer.data.empty());
    // The rows, their texts and the troop catalogue's counts belong to the screen now shown: a push about
    // another Hospital, or one that comes after the screen closed, leaves them alone.
    if (!IsScreenShownFor(plotId)) return;
    // Live rows go back to the pool before the handles are dropped, because the handles are what
    // finds them here. A handle whose object is gone is skipped.
    for (const auto& row : attackObjects) {
        if (engine::Object* live = row.TryGet()) woundedRowPool->Return(*live);
    }
    attackObjects.clear();
    // The new rows start at none chosen, so the switch that chose them all is off again.
    if (engine::Toggle* all = selectAllToggle.TryGet()) all->SetIsOnWithoutNotify(false);
    for (const auto& label :
         {foodText, woodText, oreText, stoneText, silverText, goldText, instantGoldText, totalTimeToHealText}) {
        Write(label, "0");
    }
    for (const HospitalUnitData& record : answer.data) {
        // A record without wounded gets no row, although it has already counted for the indicator
        // above: counts of 0 and 12 give one row and a lit building.
        if (record.troop_count < 1) continue;
        if (engine::Object* row = MakeRow(record)) attackObjects.emplace_back(*row);
    }
}

void HospitalManagerDeux::UpdateCumulativeVal() {
    // Summed afresh from all rows rather than adjusted by the latest change, so repeated calls, or
    // calls in any order, end in the same figures.
    const HealTotals sum = SumHealing(Selections());
    Write(foodText, Short(sum.food));
    Write(woodText, Short(sum.wood));
    Write(stoneText, Short(sum.stone));
    Write(oreText, Short(sum.ore));
    Write(silverText, Short(sum.silver));
    Write(goldText, Short(sum.gold));
    Write(instantGoldText, Short(sum.gold));
    if (const auto capacity = Capacity()) Write(troopsSelectedToHealText, Short(sum.selected) + "/" + Short(*capacity));
    // The lessons are applied once to the summed time, not per row, so truncation drops less than
    // one unit from the whole.
    Write(totalTimeToHealText,
          Short(Researched({ResearchLesson::HOSPITAL_HEALING_TIME_REDUCTION, ResearchLesson::TROOP_HEALING_SPEED,
                            ResearchLesson::HOSPITAL_HEALING_SPEED_INCREASE},
                           static_cast<double>(sum.time), false)));
    const city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
    // The arguments run silver, wood, food, ore, stone, unlike the writes above. All are doubles,
    // so a swapped pair would still compile. Gold is left out because only the instant button
    // needs it, and it is checked separately below. Without a ResourceManager both buttons are
    // off.
    const bool affordable =
        resources != nullptr && resources
                                    ->CheckAvailibility(static_cast<double>(sum.silver), static_cast<double>(sum.wood),
                                                        static_cast<double>(sum.food), static_cast<double>(sum.ore),
                                                        static_cast<double>(sum.stone))
                                    .netAvailable;
    Clickable(healButton, affordable);
    Clickable(instantHealButton,
              resources != nullptr &&
                  resources->CheckIndividualAvailable(static_cast<double>(sum.gold), EnumData::ResourceNames::Gold));
}

void HospitalManagerDeux::selectAll(bool on) { SetEverySlider(on ? 1.0f : 0.0f); }

void HospitalManagerDeux::HealButton() { SendHeal("usual"); }

void HospitalManagerDeux::InstantHealButton() { SendHeal("instant"); }

// `type` goes into the request as given. `OnHealingStarted` compares its action with the same two
// words, so their spelling has to agree.
void HospitalManagerDeux::SendHeal(const char* type) {
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    const city::PlotDataRef plot = buildings != nullptr ? buildings->currentlySelected_plot_data : nullptr;
    if (plot == nullptr || !plot->placedBuildingInfo) {
        engine::LogError("HospitalManagerDeux: no hospital is selected for the healing");
        return;
    }
    HealRootObject body;
    // The request's `building_id` is filled from `main_id`. The placed building's own
    // `building_id` is a different value, the one `OpenHospitalMenu` looks up level data with.
    body.building_id = plot->placedBuildingInfo->main_id;
    body.plot_id = plot->PlotId();
    body.type = type;
    for (const HealSelection& row : Selections()) {
        // Rows with nothing chosen stay out of the request: choices of 0, 25 and 0 send one entry.
        if (row.selected <= 0) continue;
        // The selection is 64-bit but the request field is 32-bit, so the count is capped before
        // the cast: 3,000,000,000 would go out as 2,147,483,647 instead of wrapping to a negative
        // number.
        body.healtroopsdata.push_back({row.troopTrainedId, row.troopStatsId,
                                       static_cast<std::int32_t>(std::min<std::int64_t>(
                                           row.selected, std::numeric_limits<std::int32_t>::max()))});
    }
    if (body.healtroopsdata.empty()) return;  // nothing chosen: nothing sent, nothing shown
    HospitalRequests::HealTroopsAPIHit(body);
}

void HospitalManagerDeux::OnHealingStarted(const std::string& json, const std::string& plot_id,
                                           const std::string& typeAction) {
    HealingTimerResponse answer;
    // An unreadable reply and a refused one both end here, before a button or timer is touched.
    if (!engine::ReadJson(json, answer) || !answer.success) return;
    if (typeAction == "usual") {
        if (city::BuildingManager* buildings = city::BuildingManager::instance.TryGet()) {
            Clickable(buildings->mainUpgradeButton, false);
            Clickable(buildings->deconstructionButton, false);
        }
        if (core::TimeManager* time = core::TimeManager::instance.TryGet()) {
            // The healing's `_id` becomes the timer's id, and the completion push names it again
            // as `timer_id` to clear it. A healing that has just begun has received no help, hence
            // 0 and false.
            time->AddTimerMaster(GetHospitalTimerData(answer.data.heal_troops_data, answer.data.total_time,
                                                      answer.data.execution_time, answer.data._id, plot_id, 0, false));
        }
    } else if (typeAction == "instant") {
        // An instant healing has no countdown. Reopening the menu requests the selected plot's
        // wounded again, unless a healing runs there.
        OpenHospitalMenu();
        PlayCompletion();
    }
}

void HospitalManagerDeux::OnGoinHealings(const std::string& json) {
    ActiveHealingDataDeux answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("HospitalManagerDeux: an unreadable list of healings; skipped");
        return;
    }
    // Stored before the success test, so a refused answer replaces the previous list too.
    activeHealingData = answer;
    if (!activeHealingData.success) return;
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    for (const ActiveHealingUnitDataDeux& healing : activeHealingData.data) {
        const std::string& plot = healing.userbuildingdata.plot_id;
        // Tested first, so that fetching the list again does not add a second timer for a healing
        // already counted down.
        if (time != nullptr && time->ContainsTimerID(healing._id)) {
            engine::Log("HospitalManagerDeux: the healing {} runs already", healing._id);
        } else if (time != nullptr && healing.execution_time != healing.total_time) {
            // Reached only when the two times differ: 250 against 600 gets a timer, 600 against
            // 600 does not.
            time->AddTimerMaster(GetHospitalTimerData(healing.heal_troops_data, healing.total_time,
                                                      healing.execution_time, healing._id, plot, healing.helped_count,
                                                      healing.is_helped));
        }
        // Runs for each healing, with or without a new timer; the indicator depends only on
        // whether the healing lists troops.
        TroopsAvailablityInHospital(plot, !healing.heal_troops_data.empty());
    }
}

void HospitalManagerDeux::TroopsAvailablityInHospital(const std::string& plotId, bool available) {
    engine::Log("TroopsAvailablityInHospital, plotId: {}, available: {}", plotId, available);
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    // Null is carried through both lookups, so a missing manager, building or `LevelHolders` ends
    // in the one test below.
    engine::Object* building = buildings != nullptr ? buildings->GetBuildingWorldGameObjectFromPlotID(plotId) : nullptr;
    auto* holders = building != nullptr ? building->GetComponentInChildren<city::LevelHolders>(true) : nullptr;
    if (holders == nullptr) {
        engine::Log("HospitalManagerDeux: no hospital stands on {}", plotId);
        return;
    }
    holders->SetEventAnimation(available);
}

void HospitalManagerDeux::SetModPanelText(const std::string& plot_id) {
    // Cleared before the lookups, so that a failed one leaves no parameters of another plot behind
    // and `Capacity()` gives none.
    modParams.clear();
    const auto found = plotToLevelDic.find(plot_id);
    if (found == plotToLevelDic.end()) {
        engine::LogError("Could not find any plot id : {} in dic", plot_id);
        return;
    }
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    // The level comes from the registry's entry for the plot, while the building id is fixed, so
    // this works without a selected plot.
    const auto* row =
        buildings != nullptr ? buildings->GetBuildingInfoFromLevelAndBuildingID(found->second, "Hospital") : nullptr;
    if (row == nullptr) {
        engine::LogError("Could not find the building hash id: {} Hospital", found->second);
        return;
    }
    modParams = row->modParamList;
}

// Condenses one Hospital's troop list into a single total and appends it to
// `totalTroopInHospitals`. Entries already there are neither searched nor replaced, also when they
// name the same plot.
void HospitalManagerDeux::FillHospitalisedTroopWithHospital(const std::string& plotId,
                                                            const std::vector<HealTroopsData>& troopData) {
    TotalTroopInHospital total;
    total.hospitalPlot = plotId;
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    city::PlotDataRef plot;
    if (buildings != nullptr) {
        if (const auto found = buildings->plotDataDic.find(plotId); found != buildings->plotDataDic.end()) {
            plot = found->second;
        }
    }
    if (plot != nullptr && plot->placedBuildingInfo) {
        total.hospitalBuilding = plot->placedBuildingInfo->building_id;
        engine::Log("Found Building: {}", total.hospitalBuilding);
    } else {
        // The total is still recorded in this case, with `hospitalBuilding` left empty.
        engine::Log("No building found on the given PlotId");
    }
    std::int64_t sum = 0;
    for (const HealTroopsData& entry : troopData) {
        std::int64_t count = 0;
        const char* end = entry.heal_count.data() + entry.heal_count.size();
        // The whole text has to be a number: "25" counts 25, while "25x" stops before the end and
        // counts 0. Empty text needs its own test, because parsing it stops at `end` as well.
        if (std::from_chars(entry.heal_count.data(), end, count).ptr != end || entry.heal_count.empty()) {
            engine::LogError("HospitalManagerDeux: the count '{}' is no number; counted as 0", entry.heal_count);
            count = 0;
        }
        sum += count;
    }
    // Added up in 64 bits and limited only here, so large counts cannot overflow along the way.
    // Counts "30", "25x" and "12" give 42, and a negative sum is stored as 0.
    total.troopCount =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    totalTroopInHospitals.push_back(total);
}

}  // namespace army
