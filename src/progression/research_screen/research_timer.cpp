// The research timer: the one builder of research timers, used for a new research, the start-up restore and
// the timer engine's rebuild after a speed-up or an alliance help.

#include <memory>
#include <string>

#include "city/buildings/building_manager.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_options_bar.h"
#include "core/timers/timer_rebuild.h"
#include "core/timers/timer_related_items.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "progression/research/enum_text.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_enums.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_slider_script.h"

namespace progression {
namespace {

void ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* live = button.TryGet(); live != nullptr && live->Owner().ActiveSelf() != shown) {
        live->Owner().SetActive(shown);
    }
}

// How many alliance helps a timer may take: the city's limit, from the stronghold's row at its level.
int MaxHelps() {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    return city != nullptr ? city->HelpLimit() : 0;
}

// The speed-up target of every research timer: the slider opens on the chosen item, and its quantity goes to
// the city's speed-up.
void UseSpeedUp(const core::SpeedUpData& data) {
    ShopSliderScript* slider = ShopSliderScript::Instance();
    const auto* row = std::any_cast<engine::Handle<ShopItemScript>>(&data.packData);
    ShopItemScript* item = row != nullptr ? row->TryGet() : nullptr;
    if (slider == nullptr || item == nullptr) {
        engine::LogError("research: no item or slider for the speed-up of {}", data.timerID);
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

std::shared_ptr<core::CastleViewTimerDataUnit> ResearchScreen::GetAcademyTimerData(
    std::int32_t researchingLevel, const std::string& researchLesson, const std::string& chapter_id,
    const std::string& lesson_id, std::int64_t totalTime, std::int64_t executionTime, const std::string& timerDicID,
    const std::string& plot_id, std::int32_t received_help_count, bool is_helped) {
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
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
    timer->objPoolinsideCastle = researchUIPool;
    timer->poolinsideCastleElementName = std::string(NameOf(EnumData::ResearchPool::ResearchTimerProgressBarPrefab));
    timer->researchBookTimerNode = openResearchTimerUINode;
    timer->uiData = "Researching Level " + std::to_string(researchingLevel) + " of " + researchLesson;
    if (engine::Object* holder = timers->researchParentTimerHolder.TryGet(); holder != nullptr && timers->ProgressBar) {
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
                 engine::Log("research: help asked for {}", timerDicID);
             },
             [timerDicID] {
                 if (core::TimeManager* live = core::TimeManager::instance.TryGet()) {
                     live->CancelTimer(timerDicID, "Researching");
                 }
             }});
        if (script->buttons.size() == 3) {
            timer->speedUpTimerOptions = script->buttons[0];
            timer->allianceTimerOptions = script->buttons[1];
            timer->cancelTimerOptions = script->buttons[2];
            core::ShowHelpState(timer->allianceTimerOptions.TryGet(), is_helped, received_help_count, MaxHelps());
        }
    }
    timer->relatedItems = core::UserResearchSpeedUpData{researchingLevel, researchLesson};
    if (is_helped) core::ListRequestedForHelp(timerDicID);
    const std::weak_ptr<core::CastleViewTimerDataUnit> weak = timer;
    timer->onEventCheckForInAlliance = [weak] {
        // Without an alliance there is no one to ask.
        const auto& inAlliance = FeatureLinks::Get().inAlliance;
        if (const auto live = weak.lock()) ShowButton(live->allianceTimerOptions, inAlliance && inAlliance());
    };
    timer->onUseSeedUp = &UseSpeedUp;
    return timer;
}

}  // namespace progression
