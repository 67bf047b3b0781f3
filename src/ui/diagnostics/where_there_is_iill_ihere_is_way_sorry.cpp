/*
 * Sets wentDown afresh each frame, true if at least one touch has just begun.
 */
#include "ui/diagnostics/where_there_is_iill_ihere_is_way_sorry.h"

#include "engine/widgets/ui_system.h"

namespace ui {

void WhereThereIsIillIhereIsWaySorry::Update() {
    // Cleared before the UI system is looked up, so without one it reads false.
    wentDown = false;
    if (engine::UiSystem* ui = engine::UiSystem::TryCurrent()) {
        for (const engine::Touch& touch : ui->Input().Touches()) wentDown |= touch.phase == engine::TouchPhase::Began;
    }
}

}  // namespace ui
