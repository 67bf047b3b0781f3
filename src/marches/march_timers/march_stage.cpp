/*
 * Carries a march stage from its description to a running timer with buttons, and offers small
 * helpers for its marker and for the player's own cell. StartStage chains the steps, while a
 * creator that must change the timer before it runs can call BuildStage and Register itself. A
 * missing factory, timer list or marker ends a step quietly, so callers need to test only the
 * result.
 */
#include "marches/march_timers/march_stage.h"

#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/troop_attack_manager.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_input/kingdom_input_ui.h"

namespace marches {

std::shared_ptr<core::KingdomViewTimerDataUnit> BuildStage(const MarchStage& stage) {
    TroopAttackManager* factory = TroopAttackManager::instance.TryGet();
    if (factory == nullptr) {
        engine::LogWarning("marches: no march factory for {}", stage.id);
        return nullptr;
    }
    return factory->GetKingdomViewTimer(stage.from, stage.to, stage.name, stage.total, stage.elapsed, stage.id,
                                        stage.kind, stage.family, stage.heroKeys);
}

bool Register(const std::shared_ptr<core::KingdomViewTimerDataUnit>& timer) {
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timer == nullptr || timers == nullptr) return false;
    timers->AddTimerMaster(timer);
    return true;
}

std::shared_ptr<core::KingdomViewTimerDataUnit> StartStage(const MarchStage& stage, MarchButtons buttons) {
    auto timer = BuildStage(stage);
    // Registration must come before the buttons, which need the timer's bar. A null timer from
    // BuildStage is also caught here.
    if (!Register(timer)) return nullptr;
    AddMarchButtons(*timer, buttons);
    return timer;
}

AttackScoutNotificationUnit* MarkerOf(const core::KingdomViewTimerDataUnit& timer) {
    // Null when the timer has no marker or one of another type.
    return dynamic_cast<AttackScoutNotificationUnit*>(timer.attackNotificationScript.TryGet());
}

void PrisonByKey(const core::KingdomViewTimerDataUnit& timer, const std::string& key, std::size_t shortest) {
    // With the default of 2, an empty or one-character key hides the wagon.
    SetPrison(timer, key.size() >= shortest);
}

void SetPrison(const core::KingdomViewTimerDataUnit& timer, bool shown) {
    if (AttackScoutNotificationUnit* marker = MarkerOf(timer)) marker->setPrisonState(shown);
}

glm::ivec2 OwnCastleCell() {
    if (const world::KingdomObjectHandler* map = world::KingdomObjectHandler::instance.TryGet()) {
        // A position of exactly zero counts as not placed yet, so the login's cell is used
        // instead.
        if (map->myCastle != glm::vec3(0.0f)) return world::KingdomInputUI::GetCoordinateByPosition(map->myCastle);
    }
    const core::DashboardInfo& login = core::DashboardManager::instance().dashBoardInfo;
    return {login.x_axis, login.y_axis};
}

}  // namespace marches
