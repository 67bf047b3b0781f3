// The forge's timer: one builder for a fresh forge, the start-up restore and the timer engine's rebuild after a
// speed-up or an alliance help; and the Forge building's screen, which shows the running forge's row.

#include <memory>
#include <string>

#include "army/gear/gear_manager.h"
#include "city/buildings/building_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rebuild.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "progression/shop/city_timer_options.h"

namespace army {

// An empty string stands for both no city and no Forge; with several Forges the first plot listed
// is taken.
std::string GearManager::FirstForgePlot() {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    if (city == nullptr) return {};
    const auto plots = city->GetPlotIDListForBuildingID("Forge");
    return plots.empty() ? std::string() : plots.front();
}

void GearManager::UseSpeedUp(const core::SpeedUpData& data) { progression::UseCitySpeedUp(data); }

void GearManager::InstallTimerBuilder() {
    // The builder captures nothing and looks the manager up at each call, so it yields null rather
    // than touching a manager that is gone.
    core::TimeManager::builders().GetForgeTimerData =
        [](const core::TimerRebuild& rebuild) -> std::shared_ptr<core::TimerDataUnit> {
        GearManager* gear = instance.TryGet();
        if (gear == nullptr) return nullptr;
        // A rebuilt timer keeps the speed-up handler it came with; `UseSpeedUp` steps in only when
        // there is none.
        return gear->GetForgeTimerData(rebuild.totalTime, rebuild.executionTime, rebuild.timerDicID, rebuild.plot_id,
                                       rebuild.isGetAPI, rebuild._received_help_count, rebuild.is_helped,
                                       rebuild.gearStatKey, rebuild.onSpeedUp ? rebuild.onSpeedUp : &UseSpeedUp);
    };
}

std::shared_ptr<core::CastleViewTimerDataUnit> GearManager::GetForgeTimerData(
    std::int64_t totalTime, std::int64_t executionTime, const std::string& timerDicID, const std::string& plot_id,
    bool isGetAPI, std::int32_t receive_help_count, bool is_helped, const std::string& gearStatKey,
    core::OnSpeedUp onSpeedUp) {
    engine::Log("gear: forge timer {} on {}: {} of {} s, {} helps{}", timerDicID, plot_id, executionTime, totalTime,
                receive_help_count, is_helped ? ", help asked" : "");
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // A timer already running under that id keeps its row; a second one would leave an empty bar behind.
    if (timers == nullptr || timers->ContainsTimerID(timerDicID)) return nullptr;
    // The timer comes back unregistered; handing it to the time manager is left to the caller, as
    // `onRunningForgeGear` does.
    auto timer = std::make_shared<core::CastleViewTimerDataUnit>();
    timer->timeDuration = totalTime;
    timer->executedTime = executionTime;
    timer->castleTimerTypes = EnumData::CastleViewTimer::Forging;
    timer->nodeToExpand = timers->forgeParentTimerUINode;
    timer->objPoolinsideCastle = forgeBuildingPool;
    // The element name is the text of the enumerator, so renaming `BuildingScreenTimerPrefab`
    // changes it too.
    timer->poolinsideCastleElementName = std::string(engine::NameOf(EnumData::TimersPool::BuildingScreenTimerPrefab));
    timer->timerDicID = timerDicID;
    timer->isGetAPI = isGetAPI;
    timer->plot_id = plot_id;
    timer->is_helped = is_helped;
    timer->_received_help_count = receive_help_count;
    // Without a holder or a `ProgressBar` function the timer is still built, only with no row
    // assigned here.
    if (engine::Object* holder = timers->forgeParentTimerHolder.TryGet(); holder != nullptr && timers->ProgressBar) {
        timer->timerToDestroy = timers->ProgressBar(*holder);
    }
    progression::AddSpeedUpAndHelp(timer, "gear");
    timer->functionToInvokeIfScreenOpen.Add(*this, [this] { OpenForgeMenu(); });
    timer->uiData = "Forging " + gearStatKey;
    // Moved from here, so `onSpeedUp` must not be used below.
    timer->onUseSeedUp = std::move(onSpeedUp);
    return timer;
}

void GearManager::onRunningForgeGear(const UserForgedGearsData::Datum& forge) {
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return;
    // Takes the times as the server gives them: a forge with 150 of 600 seconds run gets
    // `executedTime` 150 and `timeDuration` 600.
    timers->AddTimerMaster(GetForgeTimerData(forge.total_time, forge.execution_time, forge._id, forge.plot_id, true,
                                             forge.helped_count, forge.is_helped, forge.stat_key, &UseSpeedUp));
}

void GearManager::OnRunningForges(const std::string& text) {
    engine::Log("gear: running forges {}", text);
    auto answer = UserForgedGearsData::RootObject::parse(text);
    const std::string plot = FirstForgePlot();
    if (!answer.success) return;
    if (plot.empty()) {
        engine::LogWarning("gear: running forges but no Forge plot; they are not shown");
        return;
    }
    for (UserForgedGearsData::Datum& forge : answer.data) {
        // The plot is the city's first Forge for each entry, replacing whatever the answer held;
        // that is why the loop takes the entries by mutable reference.
        forge.plot_id = plot;
        onRunningForgeGear(forge);
    }
}

// Shows the running forge's row for the selected plot. Each step needs the one before: a selected
// plot, production under way on it, a timer id, then the timer itself; a gap ends the call with no
// row shown.
void GearManager::OpenForgeMenu() {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (city == nullptr || timers == nullptr || city->currentlySelected_plot_data == nullptr) return;
    if (!city->currentlySelected_plot_data->isCurrentlyProductive) return;
    // Either no list or an empty one means that nothing runs there; otherwise only the first id is
    // used.
    const auto running = city->GetTimerIdRunningOnPlot(city->currentlySelected_plot_data->PlotId());
    if (!running || running->empty()) return;
    // The cast gives null both when `Find` has nothing and when the timer is of another kind, and
    // the two share the log line below.
    const auto timer = std::dynamic_pointer_cast<core::CastleViewTimerDataUnit>(timers->Find(running->front()));
    if (timer == nullptr) {
        engine::Log("Timer for this key does not exist, timerDataUnit.timerDicID: {}", running->front());
        return;
    }
    if (engine::Object* row = timer->insideCastleTimerObject.TryGet()) row->SetActive(true);
}

}  // namespace army
