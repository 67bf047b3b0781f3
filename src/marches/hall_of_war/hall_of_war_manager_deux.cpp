/*
 * Lists the rally capacity of each hall level, keeps the capacity of the player's own hall, and
 * shows rallies as timers with a join button. AddRallyElement has GetRallyDataTimerDataUnit build
 * the timer and its row, then registers it with the TimeManager. The row's button leads to
 * JoinRallyPressed, which loads the hall's parameters through SetModPanelText, leaves the chosen
 * rally in the alliance hub, closes the open screens and last starts the join on the map.
 * modParamList links the two sides: SetModPanelText writes it and RallyCapacity reads it.
 */
#include "marches/hall_of_war/hall_of_war_manager_deux.h"

#include <exception>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/all_alliance_ui.h"
#include "city/buildings/building_manager.h"
#include "city/screens/building_benefits_script.h"
#include "core/frame/make_singleton.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_node.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/text/shn_converter.h"
#include "world/map_input/kingdom_input_ui.h"

namespace marches {
namespace {

constexpr std::string_view kBenefitRow = "BuildingBenefitsPrefab";

// Without a popup manager the message is dropped, and the caller carries on as if it had been
// shown.
void Info(const std::string& text) {
    if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(text, "OK");
}

}  // namespace

void HallOfWarManagerDeux::InitializeHallOfWarBenefits(const std::vector<city::BuildingLevelSpecific>& levels) {
    // The rows of the last call go back to the pool first, or the new levels would be listed below
    // the old ones. A row destroyed in the meantime gives null and is skipped.
    for (const engine::Handle<engine::Object>& shown : goListToClear) {
        if (engine::Object* row = shown.TryGet()) ui::ObjectPool::ReturnObjectToPool(*row);
    }
    goListToClear.clear();
    ui::ObjectPool* pool = objPool.TryGet();
    if (pool == nullptr) {
        engine::LogError("hall of war: no pool for the benefit rows; the {} levels are not listed", levels.size());
        return;
    }
    try {
        for (const city::BuildingLevelSpecific& level : levels) {
            // This check keeps front() below from being called on an empty list. The levels
            // already listed stay.
            if (level.modifying_params.empty()) {
                engine::LogError("hall of war: level {} gives no rally capacity; the benefit list stops there",
                                 level.level);
                return;
            }
            engine::Object* row = pool->GetObjectFromPool(kBenefitRow);
            auto* script = row != nullptr ? row->GetComponent<city::BuildingBenefitsScript>() : nullptr;
            if (script == nullptr) {
                engine::LogError("hall of war: no benefit row for level {}; the list stops there", level.level);
                // A row without the script isn't in goListToClear yet, so it has to be returned
                // here; the next call wouldn't know of it.
                if (row != nullptr) ui::ObjectPool::ReturnObjectToPool(*row);
                return;
            }
            // Only the first parameter is shown as the capacity, the same one that RallyCapacity
            // reads.
            script->PopulateFields(
                std::to_string(level.level),
                "Rally Capacity to be " + ui::SHNConverter::GetShorthandNotation(level.modifying_params.front().value));
            // Recorded only once it is filled, so the list holds exactly the rows that the next
            // call must return.
            goListToClear.emplace_back(*row);
        }
    } catch (const std::exception& failure) {
        // A failure midway ends the list but not the caller. Rows recorded before it stay visible
        // and are returned by the next call.
        engine::LogError("hall of war: the benefit list stopped: {}", failure.what());
    }
}

// Works in two steps: the plot id gives the hall's level, and the level with "HallOfWar" gives the
// building's data. A miss at either step leaves modParamList as it was.
void HallOfWarManagerDeux::SetModPanelText(const std::string& plot_id) {
    const auto found = plotToLevelDic.find(plot_id);
    if (found == plotToLevelDic.end()) {
        engine::LogWarning("Could not find any plot id : {} in dic", plot_id);
        return;
    }
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    const city::BuildingInfoDataRarid* info =
        city != nullptr ? city->GetBuildingInfoFromLevelAndBuildingID(found->second, "HallOfWar") : nullptr;
    if (info == nullptr) {
        engine::LogWarning("Could not find the building hash id: {} HallOfWar", found->second);
        return;
    }
    modParamList = info->modParamList;
}

// Gives no value while no parameters are loaded, so a caller can tell an unknown capacity from one
// of zero.
std::optional<std::int64_t> HallOfWarManagerDeux::RallyCapacity() const {
    if (modParamList.empty()) return std::nullopt;
    return modParamList.front().value;
}

// Builds the timer and, where a list exists, its row, but doesn't register it: the caller must
// pass the result to AddTimerMaster. Null means that there is no TimeManager or that the id is
// already counting down, so callers have to check.
std::shared_ptr<core::TimerDataUnit> HallOfWarManagerDeux::GetRallyDataTimerDataUnit(
    std::int32_t totalTime, std::int32_t executionTime, const std::string& ownerName, const std::string& victimName,
    const std::string& timerDicID, const std::string& rallyID, glm::ivec2 ownerCoordinate, bool isInAllianceWarUI) {
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) {
        engine::LogWarning("hall of war: no timers for the rally {}", timerDicID);
        return nullptr;
    }
    // Checked before any row is made, so a rally reported twice under one timer id gets no second
    // row.
    if (timers->ContainsTimerID(timerDicID)) {
        engine::Log("ContainsTimerID: {}", timerDicID);
        return nullptr;
    }
    auto timer = std::make_shared<core::TimerDataUnit>();
    timer->timeDuration = totalTime;
    timer->executedTime = executionTime;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::BaseViewTimer;
    timer->timerDicID = timerDicID;
    engine::Object* list = nullptr;
    // The flag picks both list and wording. For owner Ann and victim Bob, the war screen reads
    // "Ann Attacking Bob"; the other list reads "Scheduled Rally on Bob" and also gets a node to
    // expand.
    if (isInAllianceWarUI) {
        list = timers->warScreenRallyTimerHolder.TryGet();
        timer->uiData = ownerName + " Attacking " + victimName;
    } else {
        timer->nodeToExpand = timers->rallyParentTimerUINode;
        list = timers->rallyParentTimerHolder.TryGet();
        timer->uiData = "Scheduled Rally on " + victimName;
    }
    // A missing list or row maker isn't a failure: the timer is still returned, only without a row
    // or a join button.
    if (list == nullptr || !timers->ProgressBar) {
        engine::LogWarning("hall of war: no list for the rally {}; it counts down unseen", timerDicID);
        return timer;
    }
    engine::Object& row = timers->ProgressBar(*list);
    timer->timerToDestroy = row;
    if (auto* bar = row.GetComponentInChildren<core::TimerScript>(true)) {
        // The id and the coordinate are captured by value, because the button is pressed long
        // after this call's references have ended.
        bar->AddTimerOptionButtons({timers->joinRallyButtonSprite},
                                   {[rallyID, ownerCoordinate] { JoinRallyPressed(rallyID, ownerCoordinate); }});
    }
    return timer;
}

void HallOfWarManagerDeux::AddRallyElement(std::int32_t totalTime, std::int32_t executionTime,
                                           const std::string& /*owner_id*/, const std::string& ownerName,
                                           const std::string& targetName, glm::ivec2 ownerCoordinate,
                                           const std::string& timerID, const std::string& rallyID) {
    auto timer = GetRallyDataTimerDataUnit(totalTime, executionTime, ownerName, targetName, timerID, rallyID,
                                           ownerCoordinate, true);
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // Null covers a rally that is already listed, so reporting the same one again changes nothing.
    if (timer != nullptr && timers != nullptr) timers->AddTimerMaster(timer);
}

// Checks everything it needs before it changes anything: without the map or a hall, the player
// gets a message and the screens stay as they are.
void HallOfWarManagerDeux::JoinRallyPressed(const std::string& rallyID, glm::ivec2 ownerCoordinate) {
    world::KingdomInputUI* map = world::KingdomInputUI::instance.TryGet();
    if (map == nullptr) {
        Info("Switch to kingdom view once for sending your troops to rally");
        return;
    }
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    if (city == nullptr || !city->IsBuildingAvailable(EnumData::Buildings::HallOfWar)) {
        Info("Build a hall of war first");
        return;
    }
    const std::vector<std::string> halls = city->GetPlotIDListForBuildingID("HallOfWar");
    HallOfWarManagerDeux* hall = instance.TryGet();
    // With several halls, the first plot in the list decides which parameters are loaded.
    if (hall != nullptr && !halls.empty()) hall->SetModPanelText(halls.front());
    if (alliance::AllianceManagerDeux* hub = alliance::AllianceManagerDeux::instance.TryGet()) {
        // JoinRally takes no arguments, so the rally and its owner's cell are left in the hub
        // before it is called.
        hub->allianceRallyUI = {rallyID, ownerCoordinate};
        // The alliance screen may not have been built yet; then there is nothing to close and the
        // join goes on.
        ui::UINode* close = hub->allAllianceUIData ? hub->allAllianceUIData->closeAllAllianceUINode.TryGet() : nullptr;
        if (close != nullptr) close->GoNextNode();
    }
    // An optional hook: while it is unset, this step is skipped, since calling an empty
    // std::function would throw.
    if (hall != nullptr && hall->closeRallyScreens) hall->closeRallyScreens();
    map->JoinRally();
    map->OnAttackScreenDisplayOprations();
}

}  // namespace marches
