// A training's timer: the one builder, used for a new training, the start-up restore and the timer engine's
// rebuild after a speed-up or an alliance help; and the answers that make and clear it.

#include <memory>
#include <string>

#include "army/training/training_records.h"
#include "army/troops/troop_manager.h"
#include "city/buildings/building_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/frame/make_singleton.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_options_bar.h"
#include "core/timers/timer_rebuild.h"
#include "core/timers/timer_related_items.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_slider_script.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace army {
namespace {

constexpr std::size_t kMaxHelpsParameter = 1;  // of the stronghold's building parameters

void ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* live = button.TryGet(); live != nullptr && live->Owner().ActiveSelf() != shown) {
        live->Owner().SetActive(shown);
    }
}

// How many alliance helps a timer may take: the stronghold's row at its highest level.
int MaxHelps() {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    const city::StrongholdManagerDeux* stronghold = city::StrongholdManagerDeux::instance.TryGet();
    if (city == nullptr || stronghold == nullptr) return 0;
    const auto* row = city->GetBuildingInfoFromLevelAndBuildingID(stronghold->GetMaxLevelAvailable(), "Stronghold");
    if (row == nullptr || row->modParamList.size() <= kMaxHelpsParameter) return 0;
    return row->modParamList[kMaxHelpsParameter].value;
}

// The speed-up target of every training timer: the slider opens on the chosen item, and its quantity goes to
// the city's speed-up.
void UseSpeedUp(const core::SpeedUpData& data) {
    progression::ShopSliderScript* slider = progression::ShopSliderScript::Instance();
    const auto* row = std::any_cast<engine::Handle<progression::ShopItemScript>>(&data.packData);
    progression::ShopItemScript* item = row != nullptr ? row->TryGet() : nullptr;
    if (slider == nullptr || item == nullptr) {
        core::CastleSpeedUp::PayAtOnce()(data);
        return;
    }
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
    if (timers == nullptr || timers->ContainsTimerID(timerDicID)) return nullptr;
    auto timer = std::make_shared<core::CastleViewTimerDataUnit>();
    timer->buildingLevelTintColor = levelIndicatorTint;
    timer->executedTime = executionTime;
    timer->timeDuration = totalTime;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::CastleViewTimers;
    timer->nodeToExpand = timers->troopParentTimerUINode;
    timer->objPoolinsideCastle = barrackTimerPool;
    timer->poolinsideCastleElementName = "BuildingScreenTimerPrefab";
    timer->timerDicID = timerDicID;
    timer->isGetAPI = isGetAPI;
    timer->plot_id = plot_id;
    timer->is_helped = is_helped;
    timer->castleTimerTypes = EnumData::CastleViewTimer::TroopTraining;
    timer->troopCount = troopCount;
    timer->troop_stats_id = troopStatsID;
    timer->_received_help_count = receive_help_count;
    if (engine::Object* holder = timers->troopParentTimerHolder.TryGet(); holder != nullptr && timers->ProgressBar) {
        timer->timerToDestroy = timers->ProgressBar(*holder);
    }
    engine::Object* bar = timer->timerToDestroy.TryGet();
    core::TimerScript* script = bar != nullptr ? bar->GetComponentInChildren<core::TimerScript>(true) : nullptr;
    if (script != nullptr) {
        const engine::Handle<core::TimerScript> row(*script);
        script->AddTimerOptionButtons(
            {timers->speedUpButtonSprite, timers->helpButtonSprite, timers->cancelButtonSprite},
            {[row] {
                 if (core::TimerScript* live = row.TryGet()) live->TimerSpeedUp("SpeedUp");
             },
             [timerDicID] {
                 // Alliance help reaches the alliance's request when it is part of the game.
                 engine::Log("TroopManager: help asked for {}", timerDicID);
             },
             [timerDicID] {
                 if (core::TimeManager* live = core::TimeManager::instance.TryGet()) {
                     live->CancelTimer(timerDicID, "TroopTraining");
                 }
             }});
        if (script->buttons.size() == 3) {
            timer->speedUpTimerOptions = script->buttons[0];
            timer->allianceTimerOptions = script->buttons[1];
            timer->cancelTimerOptions = script->buttons[2];
            core::ShowHelpState(timer->allianceTimerOptions.TryGet(), is_helped, receive_help_count, MaxHelps());
        }
    }
    if (is_helped) core::ListRequestedForHelp(timerDicID);
    const std::weak_ptr<core::CastleViewTimerDataUnit> weak = timer;
    timer->onEventCheckForInAlliance = [weak] {
        const auto& inAlliance = progression::FeatureLinks::Get().inAlliance;
        if (const auto live = weak.lock()) ShowButton(live->allianceTimerOptions, inAlliance && inAlliance());
    };
    timer->functionToInvokeIfScreenOpen.Add(*this, engine::Bind(*this, &TroopManager::OpenTroopScreenUI));
    const std::shared_ptr<TroopDataUnit> kind = GetTroopDataUnit(troopStatsID);
    timer->uiData =
        "Training X" + std::to_string(troopCount) + " " + (kind != nullptr ? kind->troopName : troopStatsID);
    timer->relatedItems = core::TroopSpeedUpData{troopStatsID, troopCount};
    timer->onUseSeedUp = &UseSpeedUp;
    return timer;
}

void TroopManager::OnTroopsScheduledToAdd(const std::string& json, EnumData::TypeAction typeAction) {
    TroopTimerResponse answer;
    if (!engine::ReadJson(json, answer) || !answer.success) {
        if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) {
            popups->LoadInfoPopUp(answer.message, "OK");
        }
        return;
    }
    if (typeAction == EnumData::TypeAction::instant) {
        OpenTroopScreenUI();
        return;
    }
    const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    const city::PlotDataRef plot = buildings != nullptr ? buildings->currentlySelected_plot_data : nullptr;
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    if (plot == nullptr || time == nullptr) {
        engine::LogError("TroopManager: the training {} has no plot to run on", answer.data._id);
        return;
    }
    time->AddTimerMaster(GetTroopTimerData(answer.data.troop_statistics_id, answer.data.total_troops_count,
                                           answer.data.total_time, 0, answer.data._id, plot->PlotId(), false, 0,
                                           false));
}

void TroopManager::TroopOnGoingTrainings(const std::string& json) {
    AllOnGoingRunningTrainings answer;
    if (!engine::ReadJson(json, answer) || !answer.success || answer.message == "No any timmer running yet!") return;
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    if (time == nullptr) return;
    for (const AllOnGoingRunningUnitTrainings& training : answer.data) {
        if (time->ContainsTimerID(training._id)) {
            engine::LogError("Key already exists");
            continue;
        }
        if (training.execution_time == training.total_time) continue;
        time->AddTimerMaster(GetTroopTimerData(
            training.troop_statistics_id, training.total_troops_count, training.total_time, training.execution_time,
            training._id, training.userbuildingdata.plot_id, true, training.helped_count, training.is_helped));
    }
}

void TroopManager::OnTrainingUpdateSocketResponse(const std::string& json) {
    SocketInfoTrainedTroops event;
    if (!engine::ReadJson(json, event)) {
        engine::LogError("TroopManager: an unreadable training completion; skipped");
        return;
    }
    if (core::TimeManager* time = core::TimeManager::instance.TryGet()) time->ClearTimerMaster(event.timer_id);
}

}  // namespace army
