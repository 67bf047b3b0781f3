#pragma once
// The hospital: the level registry of every Hospital of the city, and its panel in the building's screen,
// where the player picks how many wounded of each kind to heal and pays in resources (Heal, waited for) or in
// gold (Instant Heal). The server keeps the wounded per Hospital and owns every cost and duration; the panel
// fetches the list whenever it opens and whenever new wounded are announced, shows the summed costs, sends
// the request and runs the healing's countdown. While a healing runs on a plot, its countdown row stands
// over the list.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "army/hospital/heal_totals.h"
#include "army/hospital/hospital_records.h"
#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"
#include "core/timers/timer_row_pool.h"
#include "engine/base/handle.h"

namespace engine {
class Button;
class Label;
class Object;
class Toggle;
}  // namespace engine

namespace core {
struct CastleViewTimerDataUnit;
}

namespace city {
struct PlotData;
}

namespace army {

class HospitalManagerDeux : public city::RegistryManager<HospitalManagerDeux> {
public:
    using city::RegistryManager<HospitalManagerDeux>::RegistryManager;

    // The in-screen timer row, over the list while a healing runs.
    std::shared_ptr<core::TimerRowPool> hospitalPool = std::make_shared<core::TimerRowPool>();
    // The wounded list's rows, under the list.
    std::shared_ptr<core::TimerRowPool> woundedRowPool = std::make_shared<core::TimerRowPool>();
    glm::vec4 levelTint{1.0f};  // the level badge while a healing runs
    engine::Handle<engine::Label> foodText, woodText, oreText, stoneText, silverText;
    engine::Handle<engine::Label> goldText, instantGoldText;
    engine::Handle<engine::Label> troopsSelectedToHealText;
    engine::Handle<engine::Label> totalTimeToHealText;
    engine::Handle<engine::Button> healButton, instantHealButton;
    engine::Handle<engine::Toggle> selectAllToggle;
    // The panel in the Hospital's building screen: the list's rows count as shown only while it is.
    engine::Handle<engine::Object> hospitalPanel;
    // The rows of the wounded list now shown, in answer order.
    std::vector<engine::Handle<engine::Object>> attackObjects;
    std::vector<city::ModifyingParam> modParams;  // of the Hospital level last opened; 0 is the capacity
    std::vector<TotalTroopInHospital> totalTroopInHospitals;
    ActiveHealingDataDeux activeHealingData;
    // The plot whose screen the rows were made for.
    std::string rowsPlotId;

    void Awake() override;

    // Opens or refreshes the screen of the selected plot: its running healing, or the wounded list.
    void OpenHospitalMenu();
    void OnGetResponseForHospitalisedData(const std::string& json, const std::string& plotId);
    // Sums, texts and buttons from the rows; every row calls it when its count changes.
    void UpdateCumulativeVal();
    void selectAll(bool on);
    void HealButton();
    void InstantHealButton();
    void OnHealingStarted(const std::string& json, const std::string& plot_id, const std::string& typeAction);
    // A healing's timer, not registered; also what the timer engine rebuilds a sped-up or helped one with.
    std::shared_ptr<core::CastleViewTimerDataUnit> GetHospitalTimerData(
        const std::vector<HealTroopsData>& heal_troops_data, std::int64_t totalTime, std::int64_t executionTime,
        const std::string& timerDicID, const std::string& plot_id, std::int32_t _received_help_count, bool is_helped);
    // The running healings of the start-up fetch.
    void OnGoinHealings(const std::string& json);
    // Whether wounded wait in the hospital on the plot: its building shows it.
    void TroopsAvailablityInHospital(const std::string& plotId, bool available);
    void SetModPanelText(const std::string& plot_id);
    void FillHospitalisedTroopWithHospital(const std::string& plotId, const std::vector<HealTroopsData>& troopData);

    // The capacity at the opened level, with research, or none without parameters.
    std::optional<std::int64_t> Capacity() const;
    // Whether the screen of the Hospital on the plot is the one shown now.
    bool IsScreenShownFor(const std::string& plotId) const;

private:
    void SendHeal(const char* type);
    void InstallTimerHooks();
    // The wounded list's rows, as the selector rows of the troop catalogue give them.
    std::vector<HealSelection> Selections() const;
    engine::Object* MakeRow(const HospitalUnitData& record);
    void SetEverySlider(float value);
};

}  // namespace army
