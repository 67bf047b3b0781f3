// Building and upgrading, the construction timer, the server's completion, the free finish and the cancel.

#include <algorithm>
#include <any>

#include "city/buildings/building_manager.h"
#include "city/buildings/building_requests.h"
#include "city/buildings/level_holders.h"
#include "city/buildings/plot_element_3d.h"
#include "city/city_api.h"
#include "city/screens/building_selection_element_neo.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/frame/make_singleton.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_options_bar.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_slider_script.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/navigation/object_pool.h"
#include "ui/sound/sound_manager.h"

namespace city {
namespace {

// Compared with the answer's message as a whole: an answer with this text counts as a failure even
// if its success flag is set.
constexpr std::string_view kNotEnough = "You have not required resources!";

void Play(art::AllGameAudioNames sound) {
    if (ui::SoundManager* sounds = core::MakeSingleton::Sound()) sounds->PlaySound(sound);
}

void SetShown(const engine::Handle<engine::Object>& object, bool on) {
    if (engine::Object* shown = object.TryGet()) shown->SetActive(on);
}

void ShowButton(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* shown = button.TryGet()) shown->Owner().SetActive(on);
}

// A building object leaves the city: no more taps reach its plot, and it goes.
void RemoveBuildingObject(engine::Object* building) {
    if (building == nullptr) return;
    // The click handlers come off before the object enters the pool, so it does not carry them
    // along.
    if (auto* button = building->GetComponent<ui::Button3DMod0>()) button->onClickFunctions.RemoveAll();
    ui::ObjectPool::ReturnObjectToPool(*building);
}

void RefreshTotals() {
    if (StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet()) stronghold->RefreshActiveBoosts();
}

void UpdatePanel(const std::string& building_id) {
    if (StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet()) {
        stronghold->UpdateStrongholdPanel(building_id);
    }
}

}  // namespace

void BuildingManager::EditAddBuilding() { BuildBuilding(EnumData::TypeAction::usual); }
void BuildingManager::InstantEditAddBuilding() { BuildBuilding(EnumData::TypeAction::instant); }
void BuildingManager::BuildBuilding(EnumData::TypeAction buildType) {
    BuildingRequests::UpgradeBuildingInCaseOfUpgradeLevel(buildType);
}

// Gathers the plot, the building row, the list element and the build type at the moment of
// ordering. OnBuildAnswer works from this order, because the selection may have moved on by the
// time the answer arrives.
BuildingManager::BuildOrder BuildingManager::CurrentOrder(EnumData::TypeAction buildType) const {
    return BuildOrder{currentlySelected_plot_data != nullptr ? currentlySelected_plot_data->PlotId() : std::string(),
                      currentlySelectedBuildingInfo, buildingElementUI, buildType};
}

// Sets the plot up for construction before it is known whether the server agreed;
// OnBuildingUpgradeResponse then confirms it or has BuildFailure undo it. That is why the action
// is noted as add or edit: a failed add must remove the object made here, a failed edit must leave
// the standing building.
void BuildingManager::OnBuildAnswer(const std::string& json, const BuildOrder& order) {
    const PlotDataRef plot = FindPlot(order.plot_id);
    engine::Object* building = nullptr;
    EnumData::BuildAction action = EnumData::BuildAction::none;
    const BuildingPlacedResponseData answer = BuildingPlacedResponseData::parse(json);
    if (plot == nullptr) {
        engine::LogError("Could Not Find any building for given ID: {}", order.plot_id);
    } else {
        if (plot->isOccupied && plot->placedBuildingInfo) {
            building = plot->placedBuildingInfo->buildingGO.TryGet();
            action = EnumData::BuildAction::edit;
        } else {
            // An answer without a building name, as a refusal may be, falls back to the name in
            // the order.
            building = CreateBuildingObject(answer.data.building_id.empty() && order.row ? order.row->buildingName
                                                                                         : answer.data.building_id);
            action = EnumData::BuildAction::add;
        }
        if (const PlotElement3D* element = plot->plotElement.TryGet()) {
            // Kept in a member because the later steps, hiding the site after an instant build or
            // a failure, read it from there.
            constructionAnimationToMonitor = element->constructionAnimationGO;
            PlaceBuildingAtPlot(building, element->Owner());
        }
        SetShown(constructionAnimationToMonitor, true);
        Play(art::AllGameAudioNames::BuildingConstructionBeginSound);
    }
    // The order ends the selection only when the player has not picked another plot since it left.
    if (currentlySelected_plot_data != nullptr && currentlySelected_plot_data == plot) ClearPlotData();
    // A single building leaves the list it was picked from, not whatever list entry is open now.
    if (order.row && order.row->occurance == "Single") SetShown(order.element, false);
    OnBuildingUpgradeResponse(json, building, order.type, action, order.row ? &*order.row : nullptr);
}

// Settles an answered order. A usual build records the building and starts its timer; the level
// registry, panel and totals wait for the completion push. Any other type has no timer, so those
// three steps are done here at once.
void BuildingManager::OnBuildingUpgradeResponse(const std::string& json, engine::Object* buildingGO,
                                                EnumData::TypeAction buildType, EnumData::BuildAction buildAction,
                                                const BuildingInfoDataRarid* ordered) {
    const BuildingPlacedResponseData answer = BuildingPlacedResponseData::parse(json);
    if (!answer.success || answer.message == kNotEnough) {
        BuildFailure(buildingGO, buildAction, ordered);
        return;
    }
    const BuildingPlacedResponseUnitData& data = answer.data;
    // Runs for both build types and before the timer is made, so that the plot already holds its
    // building when the timer's handlers ask for its level.
    UpdateBuildingPlotDataStructure(buildingGO, data._id, data.plot_id, data.building_id, data.level);
    if (buildType == EnumData::TypeAction::usual) {
        if (core::TimeManager* timers = core::TimeManager::instance.TryGet()) {
            timers->AddTimerMaster(
                GetBuildingTimerData(data.building_id, data.total_time, 0, data._id, data.plot_id, 0, false));
        }
        return;
    }
    SetShown(constructionAnimationToMonitor, false);
    AddBuildingLevelsToPlot(data.building_id, data.plot_id, data.level);
    UpdatePanel(data.building_id);
    RefreshTotals();
}

void BuildingManager::BuildFailure(engine::Object* buildingGO, EnumData::BuildAction buildAction,
                                   const BuildingInfoDataRarid* ordered) {
    if (!constructionAnimationToMonitor) return;
    SetShown(constructionAnimationToMonitor, false);
    // After a failed upgrade the old building still stands, so hiding the construction site is
    // enough.
    if (buildAction != EnumData::BuildAction::add) return;
    // The ordered row goes first, since the player may have selected another building meanwhile.
    // The current selection serves only when the caller passed no row.
    if (ordered == nullptr && currentlySelectedBuildingInfo) ordered = &*currentlySelectedBuildingInfo;
    if (ordered != nullptr) GenerateBuildingUIElement(*ordered);
    RemoveBuildingObject(buildingGO);
}

// Reads how many helps a construction may get from the Stronghold's row at the current level, at
// the Max_Helps position of its parameter list. A missing row or a list too short for that
// position gives 0.
int BuildingManager::HelpLimit() const {
    const StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet();
    // Without a stronghold the level is -1, and the lookup below goes on with it.
    const int level = stronghold != nullptr ? stronghold->GetMaxLevelAvailable() : -1;
    const auto found = buildingInfoDicRarid.find(BuildingLevelBuildingIDKey(level, "Stronghold"));
    if (found == buildingInfoDicRarid.end()) return 0;
    const auto& params = found->second.modParamList;
    const auto index = static_cast<std::size_t>(EnumData::StrongholdFunctions::Max_Helps);
    return index < params.size() ? params[index].value : 0;
}

// Builds the timer and its bar but does not start it; the caller hands the result to the time
// manager. Gives null when there is no time manager or when a timer with this id is already known,
// so one building record does not get two timers.
std::shared_ptr<core::TimerDataUnit> BuildingManager::GetBuildingTimerData(
    const std::string& buildingID, std::int64_t totalTime, std::int64_t executionTime, const std::string& timerDicID,
    const std::string& plot_id, int received_help_count, bool is_helped) {
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr || timers->ContainsTimerID(timerDicID)) return nullptr;
    auto timer = std::make_shared<core::TimerDataUnit>();
    timer->timeDuration = totalTime;
    timer->executedTime = executionTime;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::BaseViewTimer;
    timer->nodeToExpand = timers->buildingParentTimerUINode;
    timer->timerDicID = timerDicID;
    timer->plot_id = plot_id;
    timer->is_helped = is_helped;
    timer->_received_help_count = received_help_count;
    timer->isBuildingTimer = true;
    timer->uiData = buildingID;
    timer->building_id = buildingID;
    // Without a holder or a bar factory the timer is still made and returned; it just has no bar
    // and no buttons.
    if (engine::Object* holder = timers->buildingParentTimerHolder.TryGet(); holder != nullptr && timers->ProgressBar) {
        timer->timerToDestroy = timers->ProgressBar(*holder);
    }
    engine::Object* bar = timer->timerToDestroy.TryGet();
    core::TimerScript* script = bar != nullptr ? bar->GetComponentInChildren<core::TimerScript>(true) : nullptr;
    if (script != nullptr) {
        // The button callbacks can outlive the row and the manager, so they hold handles and look
        // the object up at each tap.
        const engine::Handle<core::TimerScript> row(*script);
        const engine::Handle<BuildingManager> self(*this);
        // Sprites and callbacks pair up by position: speed-up, free finish, help, cancel. The
        // indices 0 to 3 below depend on this order, so a change here needs the same change there.
        script->AddTimerOptionButtons(
            {timers->speedUpButtonSprite, timers->freeButtonSprite, timers->helpButtonSprite,
             timers->cancelButtonSprite},
            {[row] {
                 if (core::TimerScript* live = row.TryGet()) live->TimerSpeedUp("SpeedUp");
             },
             [self, timerDicID] {
                 if (BuildingManager* city = self.TryGet()) city->FreeFinish(timerDicID);
             },
             [timerDicID] { core::AskForHelp(timerDicID); },
             [timerDicID] {
                 if (core::TimeManager* engineOfTimers = core::TimeManager::instance.TryGet()) {
                     engineOfTimers->CancelTimer(timerDicID, "BuildingConstruction");
                 }
             }});
        // The option handles are filled only when all four buttons are there, which keeps the
        // fixed indices within range.
        if (script->buttons.size() == 4) {
            timer->speedUpTimerOptions = script->buttons[0];
            timer->freeTimerOptions = script->buttons[1];
            timer->allianceTimerOptions = script->buttons[2];
            timer->cancelTimerOptions = script->buttons[3];
            // The free button starts hidden; the handler for the remaining seconds shows it once
            // the free time is reached.
            ShowButton(timer->freeTimerOptions, false);
            core::ShowHelpState(timer->allianceTimerOptions.TryGet(), is_helped, received_help_count, HelpLimit());
        }
    }
    if (is_helped) core::ListRequestedForHelp(timerDicID);

    // Each second: speed-up until the free finish is in reach, then the free button to the end.
    const std::weak_ptr<core::TimerDataUnit> weak = timer;
    // The timer owns this handler, so the handler holds the timer weakly. A shared pointer here
    // would make the timer keep itself alive.
    const engine::Handle<BuildingManager> self(*this);
    timer->onEventTriggeredForExecutionTime = [weak, self, buildingID, plot_id](std::int64_t secondsLeft) {
        const auto live = weak.lock();
        BuildingManager* city = self.TryGet();
        if (live == nullptr || city == nullptr) return;
        // The plot still has its old level while the construction runs, so the row of the level
        // being built is one higher: a plot at level 3 uses the free time of level 4. If no such
        // row exists, the buttons stay as they are.
        const auto found = city->buildingInfoDicRarid.find(
            BuildingLevelBuildingIDKey(city->GetBuildingLevelFromPlotID(plot_id) + 1, buildingID));
        if (found == city->buildingInfoDicRarid.end()) return;
        // The limit itself counts as free: with a freeTime of 300, the speed-up button shows at
        // 301 seconds left and the free button at 300.
        const bool free = secondsLeft <= found->second.freeTime;
        ShowButton(live->speedUpTimerOptions, !free);
        ShowButton(live->freeTimerOptions, free);
        // The switch happens once, so the handler removes itself. This stays the last statement
        // because it can release the very closure that is running.
        if (free) live->onEventTriggeredForExecutionTime = nullptr;
    };
    timer->onEventCheckForInAlliance = [weak] {
        const auto& inAlliance = progression::FeatureLinks::Get().inAlliance;
        // The alliance link is tested before it is called: while no function is set, the help
        // button is hidden just as for a player without an alliance.
        if (const auto live = weak.lock()) ShowButton(live->allianceTimerOptions, inAlliance && inAlliance());
    };
    timer->onUseSeedUp = [](const core::SpeedUpData& chosen) {
        progression::ShopSliderScript* slider = progression::ShopSliderScript::Instance();
        // The pointer form of any_cast gives null instead of throwing when packData holds another
        // type. Such a choice, or one whose shop row or slider is gone, is paid at once with the
        // quantity it came with.
        const auto* row = std::any_cast<engine::Handle<progression::ShopItemScript>>(&chosen.packData);
        progression::ShopItemScript* item = row != nullptr ? row->TryGet() : nullptr;
        if (slider == nullptr || item == nullptr) {
            core::CastleSpeedUp::PayAtOnce()(chosen);
            return;
        }
        // The player picks how many to use; the speed-up goes with that many.
        slider->onItemUsed = [chosen](std::int32_t quantity) {
            // The captured choice is constant inside this lambda, so the picked quantity goes into
            // a copy.
            core::SpeedUpData paid = chosen;
            paid.quantity = quantity;
            core::CastleSpeedUp::PayAtOnce()(paid);
        };
        slider->SetUpSlideVal(*item);
    };
    return timer;
}

void BuildingManager::FreeFinish(const std::string& timerId) {
    // The building_id field carries the timer's id, which is the `_id` of the building record, and
    // not the building's name.
    const engine::WebForm form{{"building_id", timerId}};
    // The answer ends the timer that was asked for; the level rises with the server's completion push.
    responseData = [timerId](const std::string& json) {
        const FreeTimeData::RootObject answer = FreeTimeData::RootObject::parse(json);
        if (!answer.success) return;
        if (core::TimeManager* timers = core::TimeManager::instance.TryGet()) timers->DeleteTimerWithID(timerId);
    };
    PostData(APIConst::FREE_UPDATE_BUILDING_URL(), form);
}

// Handles the push that a construction has finished. One that cannot be read is dropped whole,
// leaving both level and timer untouched.
void BuildingManager::OnBuildingUpdateSocketResponse(const std::string& json) {
    SocketInfoBuildings info;
    if (!engine::ReadJson(json, info)) {
        engine::LogError("BuildingManager: a completion that does not read: {}", json);
        return;
    }
    // The timer is cleared even if this call returns early because the plot is empty.
    IncrementBuildingLevelAtPlot(info.plot_id);
    if (core::TimeManager* timers = core::TimeManager::instance.TryGet()) timers->ClearTimerMaster(info.timer_id);
}

void BuildingManager::IncrementBuildingLevelAtPlot(const std::string& plot_id) {
    const PlotDataRef plot = FindPlot(plot_id);
    // A completion for an empty plot (its building was removed meanwhile) only clears its timer.
    if (plot == nullptr || !plot->isOccupied || !plot->placedBuildingInfo) {
        engine::LogWarning("BuildingManager: a completion for {}, which holds no building", plot_id);
        return;
    }
    BuildingPlacedDataRarid& placed = *plot->placedBuildingInfo;
    // The push carries no level, so the new one is counted up from the plot's own: 3 becomes 4,
    // and each call adds exactly one. The label, the registry, the panel and the totals follow
    // from this number, so it has to change first.
    placed.currentLevelOfBuilding += 1;
    if (engine::Object* building = placed.buildingGO.TryGet()) {
        if (auto* holders = building->GetComponent<LevelHolders>()) {
            if (engine::Label* label = holders->levelTextUI.TryGet()) {
                label->SetText(std::to_string(placed.currentLevelOfBuilding));
            }
        }
    }
    AddBuildingLevelsToPlot(placed.building_id, plot_id, placed.currentLevelOfBuilding);
    UpdatePanel(placed.building_id);
    RefreshTotals();
}

// Undoes a cancelled construction. An upgrade only loses its construction site, while a first
// construction is taken off the plot altogether, leaving it empty for a new order.
void BuildingManager::CancelBuildingUpgradation(const PlotDataRef& plotData) {
    if (plotData == nullptr) return;
    const PlotElement3D* element = plotData->plotElement.TryGet();
    if (element == nullptr || !element->constructionAnimationGO) return;
    SetShown(element->constructionAnimationGO, false);
    // Level 0 means that the first construction was never completed. A building at level 3 whose
    // upgrade is cancelled stays at 3, and the method ends here.
    if (!plotData->placedBuildingInfo || plotData->placedBuildingInfo->currentLevelOfBuilding != 0) return;
    // Copied because placedBuildingInfo is reset further down, while the panel update at the end
    // still needs the name.
    const std::string building_id = plotData->placedBuildingInfo->building_id;
    // Level 1 is the row that a first construction is ordered from, so the building can be offered
    // in the list again.
    if (const BuildingInfoDataRarid* first = GetBuildingInfoFromLevelAndBuildingID(1, building_id)) {
        GenerateBuildingUIElement(*first);
    }
    RemoveBuildingObject(plotData->placedBuildingInfo->buildingGO.TryGet());
    // A first construction restored at start-up was registered at level 0: it is gone now.
    const auto kind = ValueOfName<EnumData::Buildings>(building_id);
    LevelRegistry* registry = kind ? RegistryOf(*kind) : nullptr;
    // A construction started in this session is not registered before it completes, so the plot
    // may be missing from the registry.
    if (registry != nullptr && registry->plotToLevelDic.contains(element->plotID)) {
        registry->RemoveModParamFromPlot(element->plotID);
    }
    plotData->isCurrentlyProductive = false;
    plotData->isUnderConstruction = false;
    plotData->isOccupied = false;
    // Comes after the object has been removed, since its handle lives in this record. From here on
    // a late completion push for the plot finds no building and raises no level.
    plotData->placedBuildingInfo.reset();
    if (PlotElement3D* plot = plotData->plotElement.TryGet()) plot->ShowEmpty(true);
    UpdatePanel(building_id);
}

}  // namespace city
