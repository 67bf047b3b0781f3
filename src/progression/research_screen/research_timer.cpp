// The research timer: the one builder of research timers, used for a new research, the start-up restore and
// the timer engine's rebuild after a speed-up or an alliance help.

#include <memory>
#include <string>

#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rebuild.h"
#include "core/timers/timer_related_items.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "progression/research/enum_text.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_enums.h"
#include "progression/shop/city_timer_options.h"

namespace progression {

// Connects the timer engine to this screen through plain callbacks. Each looks the screen up
// through `instance` when called, so they may stay installed after the screen is gone: the builder
// then returns null and the hide hook does nothing.
void ResearchScreen::InstallTimerHooks() {
    core::TimeManager::builders().GetAcademyTimerData =
        [](const core::TimerRebuild& rebuild) -> std::shared_ptr<core::TimerDataUnit> {
        ResearchScreen* screen = instance.TryGet();
        if (screen == nullptr) return nullptr;
        return screen->GetAcademyTimerData(rebuild.researchingLevel, rebuild.researchLesson, rebuild.chapter_id,
                                           rebuild.lesson_id, rebuild.totalTime, rebuild.executionTime,
                                           rebuild.timerDicID, rebuild.plot_id, rebuild._received_help_count,
                                           rebuild.is_helped);
    };
    core::TimeManager::hooks().closeResearchTimerUINode = [] {
        const ResearchScreen* screen = instance.TryGet();
        if (screen == nullptr) return;
        if (engine::Object* node = screen->closeResearchTimerUINode.TryGet()) node->SetActive(false);
    };
}

// Builds the timer record and its progress bar row, and returns it without adding it to the
// TimeManager; that is left to the caller, who must expect null.
std::shared_ptr<core::CastleViewTimerDataUnit> ResearchScreen::GetAcademyTimerData(
    std::int32_t researchingLevel, const std::string& researchLesson, const std::string& chapter_id,
    const std::string& lesson_id, std::int64_t totalTime, std::int64_t executionTime, const std::string& timerDicID,
    const std::string& plot_id, std::int32_t received_help_count, bool is_helped) {
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // One timer per id: a repeated id gives null before any row is made, so a restore that meets a
    // running timer adds no second bar.
    if (timers == nullptr || timers->ContainsTimerID(timerDicID)) return nullptr;
    auto timer = std::make_shared<core::CastleViewTimerDataUnit>();
    timer->timeDuration = totalTime;
    timer->executedTime = executionTime;
    timer->timerDicID = timerDicID;
    timer->plot_id = plot_id;
    timer->is_helped = is_helped;
    timer->_received_help_count = received_help_count;
    timer->castleTimerTypes = EnumData::CastleViewTimer::Research;
    timer->nodeToExpand = timers->researchParentTimerUINode;
    timer->lesson_id = lesson_id;
    timer->chapter_id = chapter_id;
    timer->researchingLevel = researchingLevel;
    timer->researchLesson = researchLesson;
    timer->buildingLevelTintColor = levelTintColor;
    // The pool and the template name go together: the name is the key under which BuildTopBar
    // registered the row builder.
    timer->objPoolinsideCastle = researchUIPool;
    timer->poolinsideCastleElementName = std::string(NameOf(EnumData::ResearchPool::ResearchTimerProgressBarPrefab));
    timer->researchBookTimerNode = openResearchTimerUINode;
    // Level 3 of a lesson called Masonry reads "Researching Level 3 of Masonry".
    timer->uiData = "Researching Level " + std::to_string(researchingLevel) + " of " + researchLesson;
    if (engine::Object* holder = timers->researchParentTimerHolder.TryGet(); holder != nullptr && timers->ProgressBar) {
        // The row has to exist before AddSpeedUpAndHelp below, which finds the place for its
        // buttons through timerToDestroy. Without a holder or a ProgressBar builder the timer is
        // still returned, only without a row.
        timer->timerToDestroy = timers->ProgressBar(*holder);
    }
    // Captures the id by value and not the timer, so the button does not keep the timer alive.
    const TimerOption cancelOption{timers->cancelButtonSprite, [timerDicID] {
                                       if (core::TimeManager* live = core::TimeManager::instance.TryGet()) {
                                           live->CancelTimer(timerDicID, "Researching");
                                       }
                                   }};
    const auto cancel = AddSpeedUpAndHelp(timer, "research", {cancelOption});
    // Cancel is the only further option passed, so it is the front one; the list is empty when the
    // buttons could not be placed.
    if (!cancel.empty()) timer->cancelTimerOptions = cancel.front();
    // Tells the speed-up which research this timer stands for, by level and lesson.
    timer->relatedItems = core::UserResearchSpeedUpData{researchingLevel, researchLesson};
    timer->onUseSeedUp = &UseCitySpeedUp;
    return timer;
}

}  // namespace progression
