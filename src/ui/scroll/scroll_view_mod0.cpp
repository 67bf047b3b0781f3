#include "ui/scroll/scroll_view_mod0.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/scroll/rect_steps.h"

namespace ui {

float ScrollViewMod0::ContentHeight() const { return SizeOf(content.Get()).y; }
float ScrollViewMod0::ViewHeight() const { return SizeOf(viewPort.Get()).y; }

void ScrollViewMod0::Start() {
    UpdateScrollBarToContent();
    StartTask(FirstLayout(), "FirstLayout");
    if (engine::Scrollbar* bar = verticalScroll.TryGet(); bar != nullptr && !barWired_) {
        barWired_ = true;
        barListener_ = bar->onValueChanged.Add(*this, engine::Bind(*this, &ScrollViewMod0::UpdateContentWithScrollBar));
    }
}

void ScrollViewMod0::OnDisable() {
    StopAllTasks();
    isDrag = false;
}

void ScrollViewMod0::AfterCopy(const engine::CopyMap& map) {
    content = map.Remap(content);
    viewPort = map.Remap(viewPort);
    const engine::Handle<engine::Scrollbar> original = verticalScroll;
    verticalScroll = map.Remap(verticalScroll);
    // A copied bar copied its listeners too: the original list's must not follow the copy's bar.
    if (engine::Scrollbar* bar = verticalScroll.TryGet(); bar != nullptr && verticalScroll != original && barWired_) {
        bar->onValueChanged.Remove(barListener_);
    }
    barWired_ = false;
}

void ScrollViewMod0::OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) {
    if (!content || !viewPort) {
        engine::LogWarning("a list view without its content or view port ignores the pointer");
        return;
    }
    switch (kind) {
        case engine::kBeginDrag:
            isDrag = true;
            UpdateScrollBarToContent();
            StopTask(settling_);
            break;
        case engine::kDrag:
            // Canvas units, y up: the list stays under the finger on any screen size.
            MoveTo(content->anchoredPosition.y + data.delta.y * senstivity);
            break;
        case engine::kEndDrag:
            isDrag = false;
            SnapBack2Back();
            break;
        case engine::kScroll:
            if (isDrag) break;
            StopTask(settling_);
            MoveTo(content->anchoredPosition.y - data.scrollNotches * wheelStep);
            SnapBack2Back();
            break;
        default:
            break;
    }
}

void ScrollViewMod0::MoveTo(float y) {
    const float ch = ContentHeight();
    const float vh = ViewHeight();
    if (isSpringy) {
        y = ch >= vh ? std::clamp(y, -vh / 2.0f, ch - vh / 2.0f) : std::clamp(y, (ch - vh) / 2.0f, ch / 2.0f);
    } else {
        y = ch >= vh ? std::clamp(y, 0.0f, ch - vh) : 0.0f;
    }
    content->anchoredPosition = {0.0f, y};
    UpdateScrollBarToContent();
}

void ScrollViewMod0::ResetScrollBar() {
    if (!Owner().ActiveInHierarchy()) return;
    StartTask(ResetSnapper(), "ResetSnapper");
}

engine::Task ScrollViewMod0::ResetSnapper() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    UpdateScrollBarToContent();
    SnapBack2Back();
}

engine::Task ScrollViewMod0::FirstLayout() {
    // Rows made before the first layout pass raise no size change: the bar learns their height here.
    co_await engine::EndOfFrame();
    UpdateScrollBarToContent();
}

void ScrollViewMod0::SnapBack2Back() {
    if (!isSpringy) return;
    StopTask(settling_);
    settling_ = StartTask(SnapBack2Reality(), "SnapBack2Reality");
}

engine::Task ScrollViewMod0::SnapBack2Reality() {
    if (!content || !viewPort) co_return;
    // The range and the case are read once; the loop re-reads the position each frame.
    const float ch = ContentHeight();
    const float vh = ViewHeight();
    const float t = engine::Time().fixedDeltaTime * springConstant;
    const float y = content->anchoredPosition.y;
    float goal = 0.0f;
    float tolerance = 0.02f;
    if (ch >= vh && y > ch - vh) {
        goal = ch - vh;
        tolerance = 0.0f;  // this end is reached exactly, or when a step no longer moves the list
    } else if (!(y < 0.0f || (ch < vh && y > 0.0f))) {
        co_return;  // inside its range
    }
    const float side = y < goal ? -1.0f : 1.0f;  // which side of the goal the list starts on
    while (engine::RectTransform* list = content.TryGet()) {
        if ((list->anchoredPosition.y - goal) * side <= tolerance) break;
        const glm::vec2 before = list->anchoredPosition;
        list->anchoredPosition = EaseTowards(before, glm::vec2(0.0f, goal), t);
        UpdateScrollBarToContent();
        if (list->anchoredPosition == before) break;
        co_await engine::NextFrame();
    }
    if (engine::RectTransform* list = content.TryGet()) {
        list->anchoredPosition = {0.0f, goal};
        UpdateScrollBarToContent();
    }
}

void ScrollViewMod0::UpdateScrollBarToContent() {
    engine::Scrollbar* bar = verticalScroll.TryGet();
    if (bar == nullptr || !content || !viewPort) return;
    const float ch = ContentHeight();
    const float vh = ViewHeight();
    bar->SetSize(ch < vh ? 1.0f : vh / ch);
    const float value = ch > vh ? content->anchoredPosition.y / (ch - vh) : 0.0f;
    // The bar's own value is 0 at its foot; without notice, or it would start settling in mid-drag.
    bar->SetValueWithoutNotify(1.0f - value);
}

void ScrollViewMod0::UpdateContentWithScrollBar(float value) {
    if (!content || !viewPort) return;
    const float range = ContentHeight() - ViewHeight();
    content->anchoredPosition = {0.0f, (1.0f - value) * range};
    SnapBack2Back();
}

}  // namespace ui
