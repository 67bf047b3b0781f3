/*
 * Moves the content by the drag's vertical delta and, once the drag ends, runs a task that calls
 * ClampContent each frame until the list lies at an end of its range. The handles are looked up
 * anew each frame, as either object may go while the task waits.
 */
#include "ui/scroll/scroll_mod01.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/scroll/rect_steps.h"

namespace ui {

void ScrollMod01::OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) {
    engine::RectTransform* list = content.TryGet();
    if (list == nullptr || !viewPort) {
        engine::LogWarning("a drag view without its content or view port ignores the pointer");
        return;
    }
    switch (kind) {
        case engine::kBeginDrag:
            isDrag = true;
            break;
        case engine::kDrag:
            list->anchoredPosition += glm::vec2(0.0f, data.delta.y * moveSens);
            break;
        case engine::kEndDrag:
            isDrag = false;
            // The earlier settling task ends first, so that two do not move the list at once.
            StopTask(settling_);
            settling_ = StartTask(SnapBackToReality(), "SnapBackToReality");
            break;
        default:
            break;
    }
}

engine::Task ScrollMod01::SnapBackToReality() {
    while (engine::RectTransform* list = content.TryGet()) {
        if (!viewPort) break;
        // The far end: a 900-tall list in a 600-tall port ends at y = 300.
        const glm::vec2 end(0.0f, SizeOf(*list).y - SizeOf(*viewPort).y);
        const glm::vec2 at = list->anchoredPosition;
        if (glm::length(at) <= 0.02f || glm::length(at - end) <= 0.02f) break;
        ClampContent();
        co_await engine::NextFrame();
    }
}

void ScrollMod01::ClampContent() {
    engine::RectTransform* list = content.TryGet();
    if (list == nullptr || !viewPort) return;
    // The step uses the fixed time step, not the frame's own length: 0.02 s with a springConstant
    // of 10 gives t = 0.2.
    const float t = engine::Time().fixedDeltaTime * springConstant;
    const float ch = SizeOf(*list).y;
    const float vh = SizeOf(*viewPort).y;
    if (list->anchoredPosition.y < 0.0f) list->anchoredPosition = EaseTowards(list->anchoredPosition, {0.0f, 0.0f}, t);
    if (list->anchoredPosition.y > ch - vh) {
        // A list no taller than its port goes back to the top: for 400 in 600, ch - vh is -200, so
        // at y = 50 the goal is 0, not -200.
        const glm::vec2 goal = ch <= vh ? glm::vec2(0.0f) : glm::vec2(0.0f, ch - vh);
        list->anchoredPosition = EaseTowards(list->anchoredPosition, goal, t);
    }
}

}  // namespace ui
