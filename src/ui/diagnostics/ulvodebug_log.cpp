/*
 * Keeps a shared handle to one component and writes debug text into a label looked up on demand.
 */
#include "ui/diagnostics/ulvodebug_log.h"

#include "engine/scene/object.h"

namespace ui {

void UlvodebugLog::Awake() {
    if (!instance) instance = engine::Handle<UlvodebugLog>(*this);
}

void UlvodebugLog::UlvoLog(std::string_view dummy) {
    // When no label is found the search is repeated at the next call, so one added later still
    // gets the text.
    if (!thisText) {
        if (auto* label = Owner().GetComponent<engine::Label>()) thisText = *label;
    }
    if (engine::Label* label = thisText.TryGet()) label->SetText(dummy);
}

void UlvodebugLog::OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData&) {
    if (kind == engine::kPointerDown) UlvoLog("UlvoDebug");
}

}  // namespace ui
