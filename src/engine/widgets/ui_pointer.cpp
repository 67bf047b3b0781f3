// The widget system's pointer handling: presses, clicks, drags, hover and the wheel.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_system.h"

namespace engine {
namespace {
// The first active component on the object that lists this kind in its mask takes it; later ones
// are not asked.
PointerHandler* HandlerOn(Object& object, PointerEventKind kind) {
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler != nullptr && (handler->PointerEvents() & kind) && component->IsActiveAndEnabled()) {
            return handler;
        }
    }
    return nullptr;
}
}  // namespace

// Climbs from the target to the nearest object that takes this kind. Kinds are looked up apart, so
// on a toggle row in a scroll view the click stops at the row while the drag goes on up to the
// view.
Object* UiSystem::FindHandler(Object* target, PointerEventKind kind) {
    for (Object* object = target; object != nullptr; object = object->Parent()) {
        if (HandlerOn(*object, kind) != nullptr) return object;
    }
    return nullptr;
}

bool UiSystem::SendPointerEvent(Object* target, PointerEventKind kind, const PointerEventData& data) {
    // Searched again at each send, so if the object remembered from the press has since stopped
    // taking events, an ancestor may get this one. The result says that a handler was found, not
    // that it acted: a disabled selectable ignores the event and this still returns true.
    Object* object = FindHandler(target, kind);
    if (object == nullptr) return false;
    PointerHandler* handler = HandlerOn(*object, kind);
    Guarded("a pointer event", [&] { handler->OnPointerEvent(kind, data); });
    return true;
}

UiSystem::Finger& UiSystem::FingerFor(int fingerId) {
    for (Finger& finger : fingers_) {
        if (finger.fingerId == fingerId) return finger;
    }
    for (Finger& finger : fingers_) {
        // A negative id marks a free slot. It is wiped before reuse, so nothing of an earlier
        // touch carries over.
        if (finger.fingerId < 0) {
            finger = Finger{};
            finger.fingerId = fingerId;
            return finger;
        }
    }
    fingers_.push_back(Finger{});
    fingers_.back().fingerId = fingerId;
    return fingers_.back();
}

void UiSystem::UpdateHover(Finger& finger, Object* now, const PointerEventData& data) {
    Object* enterTarget = now != nullptr ? FindHandler(now, kPointerEnter) : nullptr;
    Object* before = finger.hover.TryGet();
    // Compared after climbing to the object that takes the enter event, so moving between a
    // button's label and its icon sends neither exit nor enter.
    if (before == enterTarget) return;
    if (before != nullptr) SendPointerEvent(before, kPointerExit, data);
    if (enterTarget != nullptr) {
        finger.hover = enterTarget;
        SendPointerEvent(enterTarget, kPointerEnter, data);
    } else {
        finger.hover.Reset();
    }
}

// Runs one touch from press to release. The press fixes the canvas and the objects that will get
// the press, click and drag; later phases use those, wherever the finger has moved. The raycast is
// still made in each phase, for hover and for checking the click at the end.
void UiSystem::OnTouch(const Touch& touch) {
    Finger& finger = FingerFor(touch.fingerId);
    UiHit hit;
    const bool over = RaycastTop(touch.position, hit);
    PointerEventData data;
    data.fingerId = touch.fingerId;
    data.pixelPosition = touch.position;
    data.pixelDelta = touch.position - finger.lastPixel;

    if (touch.phase == TouchPhase::Began) {
        // Kept for the whole touch, so press, move and release points share one coordinate space.
        // A touch over nothing uses the first root canvas, or -1 if there is none.
        finger.canvas = over ? hit.canvas : (roots_.empty() ? -1 : 0);
        data.position = data.pressPosition = ToCanvas(finger.canvas, touch.position);
        data.pressed = over ? hit.object : nullptr;
        // A tap elsewhere ends the text edit first, so its end-of-edit comes before the tap's own events.
        if (InputField* field = FocusedField()) {
            // A tap on the field itself or on something inside it keeps the focus.
            if (!over || (!hit.object->IsChildOf(field->Owner()) && hit.object != &field->Owner())) {
                SetFocusedField(nullptr);
            }
        }
        finger.hit = over ? hit.object : nullptr;
        finger.pressCanvas = finger.lastCanvas = data.position;
        finger.lastPixel = touch.position;
        data.pixelDelta = glm::vec2(0.0f);
        finger.dragging = false;
        finger.eligibleForClick = true;
        finger.press = finger.click = finger.drag = nullptr;
        if (!over) return;
        Object* target = hit.object;
        finger.click = FindHandler(target, kPointerClick);
        finger.drag = FindHandler(target, kBeginDrag);
        Object* press = FindHandler(target, kPointerDown);
        // With no taker for the press itself, the click's object stands in, so the later
        // pointer-up starts its search there.
        finger.press = press != nullptr ? press : finger.click.TryGet();
        // Enter goes out before the press, so a widget hears of the finger's arrival first.
        UpdateHover(finger, target, data);
        if (press != nullptr) SendPointerEvent(press, kPointerDown, data);
        return;
    }

    data.position = ToCanvas(finger.canvas, touch.position);
    // Taken before lastCanvas is overwritten below; the other way round the delta would be zero.
    data.delta = data.position - finger.lastCanvas;
    data.pressPosition = finger.pressCanvas;
    data.pressed = finger.hit.TryGet();
    finger.lastCanvas = data.position;
    finger.lastPixel = touch.position;

    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        // Distance is measured straight from the press point, not added up along the path, so
        // small jitter in place does not start a drag.
        if (!finger.dragging && finger.drag.Alive() &&
            glm::length(data.position - finger.pressCanvas) >= kDragThreshold) {
            finger.dragging = true;
            finger.eligibleForClick = false;  // a drag of a list is not a tap on its row
            SendPointerEvent(finger.drag.TryGet(), kBeginDrag, data);
        }
        // The touch that starts the drag also sends its first drag event, right after the begin.
        // The handle is tested again because the begin handler may have destroyed the object.
        if (finger.dragging && finger.drag.Alive()) SendPointerEvent(finger.drag.TryGet(), kDrag, data);
        UpdateHover(finger, over ? hit.object : nullptr, data);
        return;
    }

    // Ended or canceled.
    if (Object* press = finger.press.TryGet()) SendPointerEvent(press, kPointerUp, data);
    // A click needs a real end, no drag, and a release whose click handler is the one found at the
    // press. Pressing a button's label and releasing on its icon counts; sliding off to another
    // button does not. A canceled touch still gets its pointer-up and end-drag, so pressed looks
    // and drags do not stay behind.
    if (touch.phase == TouchPhase::Ended && finger.eligibleForClick && over) {
        Object* click = finger.click.TryGet();
        if (click != nullptr && FindHandler(hit.object, kPointerClick) == click) {
            SendPointerEvent(click, kPointerClick, data);
        }
    }
    if (finger.dragging) {
        if (Object* drag = finger.drag.TryGet()) SendPointerEvent(drag, kEndDrag, data);
    }
    // No target means the finger has left: the hovered object gets its exit before the record is
    // wiped.
    UpdateHover(finger, nullptr, data);
    finger = Finger{};
}

void UiSystem::OnHover(glm::vec2 position) {
    UiHit hit;
    const bool over = RaycastTop(position, hit);
    PointerEventData data;
    data.fingerId = -1;
    data.position = ToCanvas(over ? hit.canvas : 0, position);
    data.pixelPosition = position;
    // The mouse has a hover record of its own, so its movement does not disturb the touches.
    UpdateHover(mouseHover_, over ? hit.object : nullptr, data);
}

bool UiSystem::OnWheel(glm::vec2 position, float notches) {
    UiHit hit;
    if (!RaycastTop(position, hit)) return false;
    PointerEventData data;
    data.fingerId = -1;
    data.position = hit.canvasPosition;
    data.pixelPosition = position;
    data.scrollNotches = notches;
    // False if no object from the one hit up to its root takes the wheel. A wheel over a row
    // climbs to the scroll view around it.
    return SendPointerEvent(hit.object, kScroll, data);
}

}  // namespace engine

namespace engine {

bool UiSystem::ScreenToLocal(const RectTransform& rect, glm::vec2 pixel, glm::vec2& local) const {
    // The root canvas the rectangle lies on: the topmost canvas above it.
    const Canvas* root = nullptr;
    for (Object* object = &rect.Owner(); object != nullptr; object = object->Parent()) {
        // The loop goes on after a find, so a canvas higher up replaces a nested one.
        if (const auto* canvas = object->GetComponent<Canvas>()) root = canvas;
    }
    // Pixels become canvas units, then the rectangle's own space. Without a canvas this gives
    // false and local stays as it was.
    return root != nullptr && rect.CanvasToLocal(root->PixelToCanvas(pixel), local);
}

}  // namespace engine
