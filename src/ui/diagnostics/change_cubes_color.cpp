/*
 * Toggles a cube's colour on presses away from the interface, and separately offers a helper that
 * calls the second of several callbacks.
 */
#include "ui/diagnostics/change_cubes_color.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/widgets/ui_system.h"

namespace ui {

void ChangeCubesColor::OnColliderPointerDown() {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    bool overUi = false;
    if (ui != nullptr) {
        // Every current touch is checked, so one finger resting on the interface blocks a press
        // made elsewhere by another.
        for (const engine::Touch& touch : ui->Input().Touches()) {
            if (ui->IsPointerOverUi(touch.position)) overUi = true;
        }
    }
    engine::Log("{}", overUi ? "True" : "False");
    if (overUi) return;
    isPressed = !isPressed;
    auto* renderer = Owner().GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) return;
    // The material may be shared with other renderers, so a copy is coloured; changing it in place
    // would recolour them too.
    auto material = std::make_shared<engine::Material>(renderer->material ? *renderer->material : engine::Material{});
    material->color = isPressed ? glm::vec4(0.0f, 0.0f, 1.0f, 1.0f) : glm::vec4(1.0f);
    renderer->material = std::move(material);
}

void ChangeCubesColor::test(const std::vector<std::function<void(const std::any&)>>& onDoWorks) {
    if (onDoWorks.size() < 2) {
        engine::LogWarning("ChangeCubesColor::test: no second callback");
        return;
    }
    if (onDoWorks[1]) onDoWorks[1](std::any());
}

}  // namespace ui
