// The healing timer: the one builder of healing timers, for a new healing, the start-up restore and the timer
// engine's rebuild after a speed-up or an alliance help.

#include <memory>
#include <string>

#include "army/hospital/hospital_manager_deux.h"
#include "army/hospital/hospital_rows.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rebuild.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "progression/shop/city_timer_options.h"

namespace army {
namespace {

// "Healing " and each kind with its count, separated by commas; a kind the catalogue lacks shows its id.
std::string HealingLabel(const std::vector<HealTroopsData>& troops) {
    // Two kinds named Archer and Pikeman with counts 5 and 3 give "Healing Archer X5,Pikeman X3",
    // with no space after the comma. An empty list leaves only the opening word and its trailing
    // space.
    std::string label = "Healing ";
    for (std::size_t i = 0; i < troops.size(); ++i) {
        if (i > 0) label += ",";
        label += TroopNameOf(troops[i].troop_statistics_id) + " X" + troops[i].heal_count;
    }
    return label;
}

}  // namespace

// Both hooks live outside the hospital and look up the instance when they run instead of capturing
// this, so they can outlast the hospital that installed them and then serve a later one.
void HospitalManagerDeux::InstallTimerHooks() {
    // Every row of the wounded list tells the hospital when its count changes.
    TroopPanelReferenceHolder::hooks().hospitalUpdateCumulativeVal = [] {
        if (HospitalManagerDeux* hospital = instance.TryGet()) hospital->UpdateCumulativeVal();
    };
    core::TimeManager::builders().GetHospitalTimerData =
        [](const core::TimerRebuild& rebuild) -> std::shared_ptr<core::TimerDataUnit> {
        HospitalManagerDeux* hospital = instance.TryGet();
        // The timer engine gets a null timer when no hospital is live, so it has to be ready for
        // one.
        if (hospital == nullptr) return nullptr;
        // totalTime and executionTime are neighbouring 64-bit integers, and timerDicID and plot_id
        // neighbouring strings, so a swap within either pair would compile unnoticed.
        return hospital->GetHospitalTimerData(rebuild.heal_troops_data, rebuild.totalTime, rebuild.executionTime,
                                              rebuild.timerDicID, rebuild.plot_id, rebuild._received_help_count,
                                              rebuild.is_helped);
    };
}

// Fills the timer in two stages: first what needs only the arguments and this hospital, then what
// needs a live TimeManager, namely the list node, the bar, and the speed-up and help. The result
// is never null.
std::shared_ptr<core::CastleViewTimerDataUnit> HospitalManagerDeux::GetHospitalTimerData(
    const std::vector<HealTroopsData>& heal_troops_data, std::int64_t totalTime, std::int64_t executionTime,
    const std::string& timerDicID, const std::string& plot_id, std::int32_t _received_help_count, bool is_helped) {
    auto timer = std::make_shared<core::CastleViewTimerDataUnit>();
    timer->buildingLevelTintColor = levelTint;
    timer->executedTime = executionTime;
    timer->timeDuration = totalTime;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::CastleViewTimers;
    timer->objPoolinsideCastle = hospitalPool;
    timer->poolinsideCastleElementName = "BuildingScreenTimerPrefab";
    timer->plot_id = plot_id;
    timer->is_helped = is_helped;
    timer->timerDicID = timerDicID;
    timer->heal_troops_data = heal_troops_data;
    timer->castleTimerTypes = EnumData::CastleViewTimer::Healing;
    timer->_received_help_count = _received_help_count;
    timer->uiData = HealingLabel(heal_troops_data);
    // The troops are given to the timer twice, here and in heal_troops_data, both from the same
    // argument so that the two agree.
    timer->relatedItems = core::TroopHealSpeedUpData{heal_troops_data};
    timer->functionToInvokeIfScreenOpen.Add(*this, engine::Bind(*this, &HospitalManagerDeux::OpenHospitalMenu));
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // Without a TimeManager the timer goes back with its data, label and menu callback, but with
    // no bar, speed-up or help.
    if (timers == nullptr) return timer;
    timer->nodeToExpand = timers->healingParentTimerUINode;
    // A bar needs both a live holder and a ProgressBar function. If either is missing, the timer
    // carries on without a bar and still gets its speed-up and help below.
    if (engine::Object* holder = timers->healingParentTimerHolder.TryGet(); holder != nullptr && timers->ProgressBar) {
        timer->timerToDestroy = timers->ProgressBar(*holder);
    } else {
        engine::LogError("hospital: no healing timer list to show {} in", timerDicID);
    }
    progression::AddSpeedUpAndHelp(timer, "hospital");
    timer->onUseSeedUp = &progression::UseCitySpeedUp;
    return timer;
}

}  // namespace army
