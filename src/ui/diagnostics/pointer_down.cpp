/*
 * Logs where a press fell, to one decimal; the kind goes unread because PointerEvents() asks for
 * presses alone.
 */
#include "ui/diagnostics/pointer_down.h"

#include "engine/base/log.h"

namespace ui {

void PointerDown::OnPointerEvent(engine::PointerEventKind, const engine::PointerEventData& data) {
    engine::Log("OnPointerDown: ({:.1f}, {:.1f})", data.position.x, data.position.y);
}

}  // namespace ui
