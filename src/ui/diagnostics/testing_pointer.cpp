/*
 * Names the event by its kind and logs it with the position.
 */
#include "ui/diagnostics/testing_pointer.h"

#include "engine/base/log.h"

namespace ui {

void TestingPointer::OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) {
    // A press is what remains after drag and click, so a kind added to PointerEvents() must be
    // named here too or it is logged as OnPointerDown.
    const char* what = kind == engine::kDrag           ? "OnDrag"
                       : kind == engine::kPointerClick ? "OnPointerClick"
                                                       : "OnPointerDown";
    engine::LogError("{} ({:.1f}, {:.1f})", what, data.position.x, data.position.y);
}

}  // namespace ui
