/*
 * On each update, looks for the first finger that has just gone down, records it in
 * m_PointerEventData and logs the names of the objects hit there.
 */
#include "ui/diagnostics/custom_event_system.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace ui {

void CustomEventSystem::Update() {
    engine::UiSystem* ui = m_Raycaster != nullptr ? m_Raycaster : engine::UiSystem::TryCurrent();
    if (ui == nullptr) return;
    for (const engine::Touch& touch : ui->Input().Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        m_PointerEventData = {};
        m_PointerEventData.fingerId = touch.fingerId;
        m_PointerEventData.pixelPosition = touch.position;
        // The list is kept between presses, so it is emptied before the new ray cast fills it.
        hits_.clear();
        ui->Raycast(touch.position, hits_);
        for (const engine::UiHit& hit : hits_) {
            if (hit.object != nullptr) engine::Log("Hit {}", hit.object->Name());
        }
        break;  // the first finger only
    }
}

}  // namespace ui
