// A training's timer: the one builder, used for a new training, the start-up restore and the timer engine's
// rebuild after a speed-up or an alliance help; and the answers that make and clear it.

#include <memory>
#include <string>

#include "army/training/training_records.h"
#include "army/troops/troop_manager.h"
#include "city/buildings/building_manager.h"
#include "core/frame/make_singleton.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rebuild.h"
#include "core/timers/timer_related_items.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "progression/shop/city_timer_options.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_slider_script.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace army {
namespace {

// The speed-up target of every training timer: the slider opens on the chosen item, and its quantity goes to
// the city's speed-up.
void UseSpeedUp(const core::SpeedUpData& data) {
    // The pointer form of any_cast gives null when packData holds another type, instead of
    // throwing. Without the slider or a live item there is no quantity to choose, so the speed-up
    // is paid at once with the data as it came.
    progression::ShopSliderScript* slider = progression::ShopSliderScript::Instance();
    const auto* row = std::any_cast<engine::Handle<progression::ShopItemScript>>(&data.packData);
    progression::ShopItemScript* item = row != nullptr ? row->TryGet() : nullptr;
    if (slider == nullptr || item == nullptr) {
        core::CastleSpeedUp::PayAtOnce()(data);
        return;
    }
    // The player confirms later, so the data is captured by value. It is copied once more inside
    // because the capture is const there and the quantity has to be set. The callback is in place
    // before SetUpSlideVal opens the slider.
    slider->onItemUsed = [data](std::int32_t quantity) {
        core::SpeedUpData chosen = data;
        chosen.quantity = quantity;
        if (core::CastleSpeedUp* speedUp = core::CastleSpeedUp::instance.TryGet()) {
            speedUp->castleViewSpeedUp(core::CastleSpeedUp::createKingdomViewSpeedUpData(chosen));
        }
    };
    slider->SetUpSlideVal(*item);
}

}  // namespace

// Gives the timer engine a function to rebuild a training's timer. The manager is looked up at
// each call, so the hook may outlive it and then returns null.
void TroopManager::InstallTimerHooks() {
    core::TimeManager::builders().GetTroopTimerData =
        [](const core::TimerRebuild& rebuild) -> std::shared_ptr<core::TimerDataUnit> {
        TroopManager* troops = instance.TryGet();
        if (troops == nullptr) return nullptr;
        return troops->GetTroopTimerData(rebuild.troopStatsID, rebuild.troopCount, rebuild.totalTime,
                                         rebuild.executionTime, rebuild.timerDicID, rebuild.plot_id, rebuild.isGetAPI,
                                         rebuild._received_help_count, rebuild.is_helped);
    };
}

std::shared_ptr<core::CastleViewTimerDataUnit> TroopManager::GetTroopTimerData(
    const std::string& troopStatsID, std::int32_t troopCount, std::int64_t totalTime, std::int64_t executionTime,
    const std::string& timerDicID, const std::string& plot_id, bool isGetAPI, std::int32_t receive_help_count,
    bool is_helped) {
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // One timer for each id: null comes back while the id is still listed. A rebuild under the
    // same id therefore gets a timer only after the old one has been taken off.
    if (timers == nullptr || timers->ContainsTimerID(timerDicID)) return nullptr;
    auto timer = std::make_shared<core::CastleViewTimerDataUnit>();
    timer->buildingLevelTintColor = levelIndicatorTint;
    // Time already run, out of the duration on the next line: 150 of 600 seconds leaves 450. A new
    // training passes 0.
    timer->executedTime = executionTime;
    timer->timeDuration = totalTime;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::CastleViewTimers;
    timer->nodeToExpand = timers->troopParentTimerUINode;
    timer->objPoolinsideCastle = barrackTimerPool;
    // Names the row that BuildTrainingScreen registers in this same pool.
    timer->poolinsideCastleElementName = "BuildingScreenTimerPrefab";
    timer->timerDicID = timerDicID;
    timer->isGetAPI = isGetAPI;
    timer->plot_id = plot_id;
    timer->is_helped = is_helped;
    timer->castleTimerTypes = EnumData::CastleViewTimer::TroopTraining;
    timer->troopCount = troopCount;
    timer->troop_stats_id = troopStatsID;
    timer->_received_help_count = receive_help_count;
    // The progress bar is made only when its holder is alive and a bar builder is set; otherwise
    // the timer goes without one.
    if (engine::Object* holder = timers->troopParentTimerHolder.TryGet(); holder != nullptr && timers->ProgressBar) {
        timer->timerToDestroy = timers->ProgressBar(*holder);
    }
    // Captures the id by value and finds the time manager when pressed, as the option lives on
    // after this function returns.
    const progression::TimerOption cancelOption{
        timers->cancelButtonSprite, [timerDicID] {
            if (core::TimeManager* live = core::TimeManager::instance.TryGet()) {
                live->CancelTimer(timerDicID, "TroopTraining");
            }
        }};
    const auto cancel = progression::AddSpeedUpAndHelp(timer, "TroopManager", {cancelOption});
    if (!cancel.empty()) timer->cancelTimerOptions = cancel.front();
    timer->functionToInvokeIfScreenOpen.Add(*this, engine::Bind(*this, &TroopManager::OpenTroopScreenUI));
    // An id missing from the troop table still gets a caption, with the id in place of the name:
    // 50 of a kind named "Archers" reads "Training X50 Archers".
    const std::shared_ptr<TroopDataUnit> kind = GetTroopDataUnit(troopStatsID);
    timer->uiData =
        "Training X" + std::to_string(troopCount) + " " + (kind != nullptr ? kind->troopName : troopStatsID);
    // The kind and count go with the timer for its speed-up, and UseSpeedUp becomes the function
    // called when a speed-up item is used.
    timer->relatedItems = core::TroopSpeedUpData{troopStatsID, troopCount};
    timer->onUseSeedUp = &UseSpeedUp;
    return timer;
}

// Takes the answer to a training request. A refused or unreadable one ends in a popup, an instant
// one only refreshes the screen, and a timed one gets a timer under the training's `_id`.
void TroopManager::OnTroopsScheduledToAdd(const std::string& json, EnumData::TypeAction typeAction) {
    TroopTimerResponse answer;
    if (!engine::ReadJson(json, answer) || !answer.success) {
        if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) {
            popups->LoadInfoPopUp(answer.message, "OK");
        }
        return;
    }
    // An instant training has nothing to count down, so it must leave before the timer is made.
    if (typeAction == EnumData::TypeAction::instant) {
        OpenTroopScreenUI();
        return;
    }
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    // The answer's record carries no plot id, so the timer takes the plot selected when the answer
    // arrives.
    const city::PlotDataRef plot = buildings != nullptr ? buildings->currentlySelected_plot_data : nullptr;
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    if (plot == nullptr || time == nullptr) {
        engine::LogError("TroopManager: the training {} has no plot to run on", answer.data._id);
        return;
    }
    // A new training starts with no time run, no helps received, and isGetAPI false;
    // TroopOnGoingTrainings passes true and the server's own figures.
    time->AddTimerMaster(GetTroopTimerData(answer.data.troop_statistics_id, answer.data.total_troops_count,
                                           answer.data.total_time, 0, answer.data._id, plot->PlotId(), false, 0,
                                           false));
}

// Restores timers from the start-up fetch. The server reports an empty list through its message,
// so that text is compared letter for letter, misspelling included.
void TroopManager::TroopOnGoingTrainings(const std::string& json) {
    AllOnGoingRunningTrainings answer;
    if (!engine::ReadJson(json, answer) || !answer.success || answer.message == "No any timmer running yet!") return;
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    if (time == nullptr) return;
    for (const AllOnGoingRunningUnitTrainings& training : answer.data) {
        // A training that is already counting keeps its timer, and the loop goes on with the
        // others.
        if (time->ContainsTimerID(training._id)) {
            engine::LogError("Key already exists");
            continue;
        }
        // Time run equal to the total means the training is over: 600 of 600 gets no timer, while
        // 599 of 600 still gets one.
        if (training.execution_time == training.total_time) continue;
        time->AddTimerMaster(GetTroopTimerData(
            training.troop_statistics_id, training.total_troops_count, training.total_time, training.execution_time,
            training._id, training.userbuildingdata.plot_id, true, training.helped_count, training.is_helped));
    }
}

// Clears the timer that OnTroopsScheduledToAdd or TroopOnGoingTrainings added. The event's
// timer_id is the key they used, so it must stay the training's `_id` on all three paths.
void TroopManager::OnTrainingUpdateSocketResponse(const std::string& json) {
    SocketInfoTrainedTroops event;
    if (!engine::ReadJson(json, event)) {
        engine::LogError("TroopManager: an unreadable training completion; skipped");
        return;
    }
    if (core::TimeManager* time = core::TimeManager::instance.TryGet()) time->ClearTimerMaster(event.timer_id);
}

}  // namespace army
