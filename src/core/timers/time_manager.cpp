/*
 * Starts, marks and removes timers, keeping the registry in step with the widgets, plots and lists
 * that show them. AddTimerMaster collects every label and bar a timer moves into two lists,
 * registers the record and hands both lists to TimerCoroutiner. Removal looks the record up again
 * and undoes those marks: ClearTimerMaster does it in full, while the march branch of
 * DeleteTimerWithID and ClearBaseParentTimers take shorter paths. City, alliance and panel
 * features are reached only through hooks(), and each hook is tested before it is called, so an
 * unfilled one skips its step.
 */
#include "core/timers/time_manager.h"

#include "core/frame/api_const.h"
#include "core/frame/string_constants.h"
#include "core/timers/alliance_timer_lists.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/plot_timer_lists.h"
#include "core/timers/time_header.h"
#include "core/timers/timer_coroutiner.h"
#include "core/timers/timer_node_switch.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/text/marquee_text_manager1.h"

namespace core {

namespace {

// Removes every occurrence; an identifier that is not in the list is no error.
void Erase(std::vector<std::string>& list, const std::string& id) { std::erase(list, id); }

// The view's text, bar and label join the countdown's lists; its script learns the identifier.
void TakeView(engine::Object& view, TimerDataUnit& timer, std::vector<engine::Handle<engine::Label>>& texts,
              std::vector<FillImageUnit>& bars) {
    // A view without a TimerScript adds nothing to the lists, and the timer still runs.
    TimerScript* script = view.GetComponent<TimerScript>();
    if (script == nullptr) return;
    script->_id = timer.timerDicID;
    if (engine::Image* fill = script->timerFillImage.TryGet()) bars.push_back({true, fill->Owner(), fill});
    texts.push_back(script->timerValueText);
    if (ui::MarqueeTextManager1* marquee = script->timerTextMarquee.TryGet()) {
        marquee->ShowMarqueeString(timer.uiData);
        // Remembered on the record so that ClearTimerMaster can close the running text again.
        timer.marqueeTextManagerList.emplace_back(marquee);
    }
}

}  // namespace

// The kind is tested first and the cast confirms it, so a record marked as a city timer but built
// as another type also gives null.
CastleViewTimerDataUnit* AsCastle(TimerDataUnit& timer) {
    if (timer.masterTimerTypes != EnumData::MasterTimerTypes::CastleViewTimers) return nullptr;
    return dynamic_cast<CastleViewTimerDataUnit*>(&timer);
}

KingdomViewTimerDataUnit* AsMarch(TimerDataUnit& timer) {
    if (timer.masterTimerTypes != EnumData::MasterTimerTypes::KingdomViewTimers) return nullptr;
    return dynamic_cast<KingdomViewTimerDataUnit*>(&timer);
}

// One table for the whole program, constructed on the first call, so it can be filled before any
// TimeManager exists.
TimerHooks& TimeManager::hooks() {
    static TimerHooks filled;
    return filled;
}

TimerBuilders& TimeManager::builders() {
    static TimerBuilders filled;
    return filled;
}

// Hands out a shared pointer, not a reference into the map: the removal methods go on using the
// record while its entry is being erased.
std::shared_ptr<TimerDataUnit> TimeManager::Find(const std::string& id) const {
    auto found = timerDataDic.find(id);
    return found == timerDataDic.end() ? nullptr : found->second;
}

// Three ways to open a node, in order of preference: the hook if filled, then the object's own
// TimerNodeSwitch, then plain activation. An empty or dead handle does nothing.
void TimeManager::GoNextNode(const engine::Handle<engine::Object>& node) {
    engine::Object* target = node.TryGet();
    if (target == nullptr) return;
    if (hooks().goNextNode) {
        hooks().goNextNode(*target);
    } else if (auto* node = target->GetComponent<TimerNodeSwitch>()) {
        node->GoNextNode();
    } else {
        target->SetActive(true);
    }
}

void TimeManager::AddTimerMaster(const std::shared_ptr<TimerDataUnit>& timerDataUnit) {
    if (!timerDataUnit) {
        engine::LogWarning("timerDataUnit is null double socket reply issue");
        return;
    }
    TimerDataUnit& timer = *timerDataUnit;
    // A duplicate is refused before anything is touched, so the timer already running under this
    // identifier keeps its record, view and countdown.
    if (ContainsTimerID(timer.timerDicID)) {
        engine::LogWarning("Timer already exist for this timer for id: {}", timer.timerDicID);
        return;
    }
    using EnumData::MasterTimerTypes;
    // Checked ahead of every side effect: a refused kind leaves no plot mark, list entry or opened
    // node behind.
    if (timer.masterTimerTypes != MasterTimerTypes::BaseViewTimer &&
        timer.masterTimerTypes != MasterTimerTypes::CastleViewTimers &&
        timer.masterTimerTypes != MasterTimerTypes::KingdomViewTimers) {
        engine::LogWarning("timers: {} has no known kind and is not started", timer.timerDicID);
        return;
    }

    std::vector<engine::Handle<engine::Label>> texts;
    std::vector<FillImageUnit> bars;
    if (engine::Object* view = timer.timerToDestroy.TryGet()) TakeView(*view, timer, texts, bars);
    // The two shared nodes are advanced before the timer's own panel node.
    if (timer.nodeToExpand) {
        GoNextNode(timerXNode);
        GoNextNode(timerX2Node);
        GoNextNode(timer.nodeToExpand);
    }
    if (timer.isBuildingTimer) {
        if (auto parts = hooks().findPlot ? hooks().findPlot(timer.plot_id) : std::nullopt) {
            if (hooks().setUnderConstruction) hooks().setUnderConstruction(timer.plot_id, true);
            if (engine::Object* animation = parts->constructionAnimationGO.TryGet()) animation->SetActive(true);
        }
    }
    if (AllianceTimerLists* lists = hooks().allianceLists ? hooks().allianceLists() : nullptr) {
        if (timer.isAllianceClaimGiftTimer) lists->toClaimGiftTimerIDsList.push_back(timer.timerDicID);
        if (timer.isAllianceToGiveHelpTimer) lists->toGiveHelpTimerIDsList.push_back(timer.timerDicID);
    }

    // Stays empty for anything but a march, and the countdown then has no figure to move.
    engine::Handle<MarchMarker> marker;
    if (auto* march = AsMarch(timer)) marker = march->attackNotificationScript;
    if (auto* castle = AsCastle(timer)) {
        if (castle->objPoolinsideCastle) {
            GoNextNode(castle->researchBookTimerNode);
            // The pool may give no row; the timer then runs with its list view and plot marks
            // alone.
            if (engine::Object* row = castle->objPoolinsideCastle->Take(castle->poolinsideCastleElementName)) {
                castle->insideCastleTimerObject = row;
                if (castle->isGetAPI) row->SetActive(false);
                // A hidden row joins the countdown too, so its time is already right when
                // something shows it.
                TakeView(*row, timer, texts, bars);
            }
        }
        ShowOnPlot(*castle, bars);
        if (PlotTimerLists* lists = hooks().plotToTimerDic ? hooks().plotToTimerDic() : nullptr) {
            lists->Add(timer.plot_id, timer.timerDicID);
        }
    }

    // Registration must come before the countdown starts. With timeDuration 100 and executedTime
    // 100 nothing is left, and the timer completes inside the TimerCoroutine call; its removal has
    // to find the entry, or the entry added afterwards would stay with no countdown to end it.
    timerDataDic.emplace(timer.timerDicID, timerDataUnit);
    TimerCoroutiner* runner = TimerCoroutiner::instance.TryGet();
    if (runner == nullptr) {
        engine::LogError("timers: no countdown runner; {} is registered but stands still", timer.timerDicID);
        return;
    }
    // Passes the full length and the seconds left: timeDuration 100 with executedTime 40 gives 100
    // and 60. The lists are moved away and must not be used after this call.
    engine::TaskHandle running =
        runner->TimerCoroutine(timerDataUnit, timer.timeDuration, timer.timeDuration - timer.executedTime,
                               std::move(texts), std::move(bars), marker);
    // A timer with nothing left has already completed and gone; keep no handle on it then.
    if (ContainsTimerID(timer.timerDicID)) timer.runningCor = running;
}

// Adds the plot's level indicator to the bars the countdown moves. An unknown plot is only logged;
// the caller still lists the timer under that plot.
void TimeManager::ShowOnPlot(const CastleViewTimerDataUnit& timer, std::vector<FillImageUnit>& bars) {
    auto parts = hooks().findPlot ? hooks().findPlot(timer.plot_id) : std::nullopt;
    if (!parts) {
        engine::LogWarning("Key does not exists : {}", timer.plot_id);
        return;
    }
    if (hooks().setCurrentlyProductive) hooks().setCurrentlyProductive(timer.plot_id, true);
    engine::Image* indicator = parts->levelCircleIndicator.TryGet();
    if (indicator == nullptr) return;
    if (engine::Image* badge = parts->levelBg.TryGet()) {
        badge->color = timer.buildingLevelTintColor;
    }
    indicator->Owner().SetActive(true);
    // False makes this bar empty rather than fill: with 40 of 100 seconds executed it starts at
    // 0.6 and runs to 0, while the bars from TakeView start at 0.4 and run to 1.
    bars.push_back({false, indicator->Owner(), indicator});
}

// The list entry is removed before the plot is looked up, so it goes even when the plot is
// unknown. Without a plot list the count is taken as 0 and the plot is treated as free.
void TimeManager::FreeFromPlot(TimerDataUnit& timer) {
    PlotTimerLists* lists = hooks().plotToTimerDic ? hooks().plotToTimerDic() : nullptr;
    // Only this timer leaves the plot's list; the plot is free once no other timer runs on it.
    const std::size_t left = lists != nullptr ? lists->Remove(timer.plot_id, timer.timerDicID) : 0;
    auto parts = hooks().findPlot ? hooks().findPlot(timer.plot_id) : std::nullopt;
    if (!parts) {
        engine::LogWarning("Key does not exists : {}", timer.plot_id);
        return;
    }
    const bool selected = hooks().isSelectedPlot && hooks().isSelectedPlot(timer.plot_id);
    // With two timers on a plot, removing the first leaves 1 and the plot stays productive and
    // tinted; removing the second leaves 0 and resets it.
    if (left == 0) {
        if (hooks().setCurrentlyProductive) hooks().setCurrentlyProductive(timer.plot_id, false);
        if (engine::Image* badge = parts->levelBg.TryGet()) {
            badge->color = glm::vec4(1.0f);
            if (engine::Image* indicator = parts->levelCircleIndicator.TryGet()) indicator->Owner().SetActive(false);
        }
        if (selected && hooks().enableSelectedPlotButtons) hooks().enableSelectedPlotButtons();
    }
    // Runs for the selected plot even while other timers remain on it. The record is still in
    // timerDataDic at this moment, since ClearTimerMaster erases it last.
    if (selected) timer.functionToInvokeIfScreenOpen.Invoke();
}

void TimeManager::ClearTimerMaster(const std::string& timerDicID) {
    std::shared_ptr<TimerDataUnit> found = Find(timerDicID);
    if (!found) {
        engine::LogWarning("Could not find the key for this timerData to delete");
        return;
    }
    TimerDataUnit& timer = *found;
    for (const auto& marquee : timer.marqueeTextManagerList) {
        if (ui::MarqueeTextManager1* label = marquee.TryGet()) label->CloseMarqueeString();
    }
    if (timer.isBuildingTimer) {
        if (auto parts = hooks().findPlot ? hooks().findPlot(timer.plot_id) : std::nullopt) {
            if (hooks().setUnderConstruction) hooks().setUnderConstruction(timer.plot_id, false);
            if (engine::Object* animation = parts->constructionAnimationGO.TryGet()) animation->SetActive(false);
        } else {
            engine::LogWarning("Key does not exists : {}", timer.plot_id);
        }
    }
    if (AllianceTimerLists* lists = hooks().allianceLists ? hooks().allianceLists() : nullptr) {
        if (timer.isAllianceClaimGiftTimer) Erase(lists->toClaimGiftTimerIDsList, timerDicID);
        if (timer.isAllianceToGiveHelpTimer) Erase(lists->toGiveHelpTimerIDsList, timerDicID);
        if (timer.is_helped) Erase(lists->requestedForHelpTimersIDList, timerDicID);
    }
    // The countdown is stopped before its widgets go: it holds the labels and bars of the pooled
    // row returned below, which another timer may take next. A timer that completed inside
    // AddTimerMaster has no handle stored yet.
    if (TimerCoroutiner* runner = TimerCoroutiner::instance.TryGet()) runner->StopThisCoroutine(timer.runningCor);
    if (auto* castle = AsCastle(timer)) {
        engine::Object* row = castle->insideCastleTimerObject.TryGet();
        if (row != nullptr && castle->objPoolinsideCastle) {
            castle->objPoolinsideCastle->Return(*row);
            if (castle->researchBookTimerNode && hooks().closeResearchTimerUINode) hooks().closeResearchTimerUINode();
        }
        FreeFromPlot(timer);
    }
    if (engine::Object* view = timer.timerToDestroy.TryGet()) {
        // Must precede Destroy, because the panel check skips rows already pending destruction and
        // expects exactly one left. With two rows it sees 2 and keeps the panel open; after
        // Destroy it would see 1 and close the panel over the other row.
        if (timer.nodeToExpand) CloseTimerScreenIfNeeded(timer.nodeToExpand);
        engine::Destroy(*view);
    }
    timerDataDic.erase(timerDicID);
}

void TimeManager::DeleteTimerWithID(const std::string& timerId) {
    std::shared_ptr<TimerDataUnit> found = Find(timerId);
    if (!found) {
        engine::LogError("TimerManager, DeleteTimerWithID(timerId) --> Timer ID: {} NOT FOUND..", timerId);
        return;
    }
    KingdomViewTimerDataUnit* march = AsMarch(*found);
    // Branches on the kind, not on the cast, so a record marked as a march stays on this path even
    // if the cast gave null; only its marker is then skipped.
    if (found->masterTimerTypes != EnumData::MasterTimerTypes::KingdomViewTimers) {
        ClearTimerMaster(timerId);
        return;
    }
    if (TimerCoroutiner* runner = TimerCoroutiner::instance.TryGet()) runner->StopThisCoroutine(found->runningCor);
    if (engine::Object* view = found->timerToDestroy.TryGet()) engine::Destroy(*view);
    MarchMarker* marker = march != nullptr ? march->attackNotificationScript.TryGet() : nullptr;
    if (marker != nullptr) engine::Destroy(marker->Owner());
    timerDataDic.erase(timerId);
}

// Plot marks, alliance lists, running texts and the pooled in-building row are left as they stand.
void TimeManager::ClearBaseParentTimers(const std::string& timer_id) {
    std::shared_ptr<TimerDataUnit> found = Find(timer_id);
    if (!found) {
        engine::LogWarning("timers: no timer {} to clear", timer_id);
        return;
    }
    if (TimerCoroutiner* runner = TimerCoroutiner::instance.TryGet()) runner->StopThisCoroutine(found->runningCor);
    if (engine::Object* view = found->timerToDestroy.TryGet()) engine::Destroy(*view);
    // A march's line goes with it, or it would stay on the map for good.
    KingdomViewTimerDataUnit* march = AsMarch(*found);
    if (MarchMarker* marker = march != nullptr ? march->attackNotificationScript.TryGet() : nullptr) {
        engine::Destroy(marker->Owner());
    }
    timerDataDic.erase(timer_id);
}

// A node that is gone or carries no TimeHeader counts as nothing to close.
void TimeManager::CloseTimerScreenIfNeeded(const engine::Handle<engine::Object>& nodeExpanded) {
    engine::Object* node = nodeExpanded.TryGet();
    const TimeHeader* header = node != nullptr ? node->GetComponent<TimeHeader>() : nullptr;
    if (header != nullptr && header->HasNoTimerAndIsOpenWhenTimerFinished()) {
        GoNextNode(closeUINode);
    } else {
        engine::Log("timers: the panel keeps other rows, or is closed; it stays as it is");
    }
}

void TimeManager::CancelTimer(const std::string& timer_id, const std::string& type) {
    // Holds a handle and its own copy of the identifier, because the answer can arrive after this
    // manager or the caller's string is gone.
    responseData = [self = engine::Handle<TimeManager>(*this), timer_id](const std::string&) {
        if (TimeManager* timers = self.TryGet()) timers->OnCancelAnswer(timer_id);
    };
    PostData(APIConst::OnBase("api/auth/canceltoanyaction"),
             engine::WebForm{{std::string(StringConstants::TIMER_ID), timer_id},
                             {std::string(StringConstants::TYPE), type}});
}

void TimeManager::OnCancelAnswer(const std::string& timer_id) {
    // The record supplies the plot, so the building is told before DeleteTimerWithID drops it. If
    // the timer ended while the request was under way, this step is skipped and the deletion only
    // logs.
    if (std::shared_ptr<TimerDataUnit> timer = Find(timer_id); timer && timer->isBuildingTimer) {
        const bool known = hooks().findPlot && hooks().findPlot(timer->plot_id).has_value();
        if (known && hooks().CancelBuildingUpgradation) hooks().CancelBuildingUpgradation(timer->plot_id);
    }
    DeleteTimerWithID(timer_id);
}

}  // namespace core
