/*
 * Looks each frame for the first touch that has just begun and records whether its ray struck
 * something.
 */
#include "ui/diagnostics/dud.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/widgets/ui_system.h"

namespace ui {

void Dud::Update() {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    const engine::Camera* view = camera ? camera.TryGet() : Owner().GetComponent<engine::Camera>();
    if (ui == nullptr || view == nullptr) return;
    for (const engine::Touch& touch : ui->Input().Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        // Further touches of this frame are not cast, and lastHit keeps its value through frames
        // in which no finger goes down.
        lastHit = engine::Physics::RaycastFromScreen(*view, touch.position).has_value();
        break;
    }
}

}  // namespace ui
