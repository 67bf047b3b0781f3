/*
 * Asks the running widget system's input on each call and keeps nothing, so two calls can give
 * different answers.
 */
#include "ui/input/pointer_position.h"

#include "engine/widgets/ui_system.h"

namespace ui {

glm::vec2 CurrentPointerPosition() {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    if (ui == nullptr) return glm::vec2(0.0f);
    const engine::TouchInput& input = ui->Input();
    if (!input.Touches().empty()) return input.Touches().front().position;
    return input.MousePosition();
}

}  // namespace ui
