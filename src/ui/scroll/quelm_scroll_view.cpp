/*
 * Lays out a row of items around its middle one, moves the row by drag or snap, and turns short
 * presses into clicks. Dragging, snapping and focusing move `layOutRoot` and not the items; the
 * late update then rescales and respaces the items from the root's new place and finds the nearest
 * one. A release starts Snapper, and `isSnapping` keeps drags from moving the root until it ends.
 * Refill fills `layoutElements` and `keyPositions` with matching indices, so it must run again
 * after the cards change.
 */
#include "ui/scroll/quelm_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/ui_system.h"
#include "ui/scroll/rect_steps.h"

namespace ui {

void QUELMScrollView::Refill() {
    InitializeLayout();
    // Scale depends on position and position on scale, hence a second pass. With 560-unit cards
    // that all start at 0 and the root at 0, the first pass gives scale 1 and a neighbour at 40 +
    // 280 + 280 = 600; the second scales it to 0.7 and sets it at 40 + 280 + 196 = 516, which is
    // what `keyPositions` records.
    CalliberateLayout();
    keyPositions.clear();
    // The pass above has dropped the gone items, so each handle here can be dereferenced.
    for (const auto& item : layoutElements) keyPositions.push_back(item->anchoredPosition);
}

void QUELMScrollView::InitializeLayout() {
    layoutElements.clear();
    if (engine::RectTransform* root = layOutRoot.TryGet()) {
        for (engine::Object& child : root->Owner().Children()) {
            auto* rect = child.GetComponent<engine::RectTransform>();
            if (rect != nullptr && child.ActiveSelf()) layoutElements.emplace_back(rect);
        }
    }
    CalliberateLayout();
}

void QUELMScrollView::DropGoneItems() {
    const auto gone = std::ranges::remove_if(layoutElements, [](const auto& item) { return !item.Alive(); });
    if (gone.empty()) return;
    engine::LogWarning("carousel '{}' lost {} of its items", Owner().Path(), gone.size());
    layoutElements.erase(gone.begin(), gone.end());
}

float QUELMScrollView::Distance(const engine::RectTransform& item) const {
    return std::abs(layOutRoot->anchoredPosition.x + item.anchoredPosition.x);
}

void QUELMScrollView::CalliberateLayout() {
    DropGoneItems();
    if (layoutElements.empty() || !layOutRoot) return;
    InitializeScaleFromPosition();
    InitializePositonFromSize();
}

void QUELMScrollView::InitializeScaleFromPosition() {
    const std::size_t middle = layoutElements.size() / 2;
    for (std::size_t i = 0; i < layoutElements.size(); ++i) {
        engine::RectTransform& item = *layoutElements[i];
        // The middle item is about to be put at 0, so its old place must not count; after a Refill
        // it may still stand in another slot.
        const float distance = i == middle ? std::abs(layOutRoot->anchoredPosition.x) : Distance(item);
        // With the defaults, 300 units off centre gives 1 - 0.18 = 0.82, and from 500 units on the
        // scale stays at 0.7.
        const float scale = std::clamp(maxScale - scaleScale * distance, minScale, maxScale);
        item.scale = glm::vec3(scale);
    }
}

void QUELMScrollView::InitializePositonFromSize() {
    const int count = static_cast<int>(layoutElements.size());
    const int middle = count / 2;
    auto item = [this](int index) -> engine::RectTransform& {
        return *layoutElements[static_cast<std::size_t>(index)];
    };
    auto gap = [&](int a, int b) {
        return cellSpacing + SizeOf(item(a)).x * item(a).scale.x / 2.0f + SizeOf(item(b)).x * item(b).scale.x / 2.0f;
    };
    item(middle).anchoredPosition = glm::vec2(0.0f);
    for (int k = middle; k >= 1; --k) {
        item(k - 1).anchoredPosition = item(k).anchoredPosition - glm::vec2(gap(k, k - 1), 0.0f);
    }
    for (int k = middle; k <= count - 2; ++k) {
        item(k + 1).anchoredPosition = item(k).anchoredPosition + glm::vec2(gap(k, k + 1), 0.0f);
    }

    // The nearest item: the middle one only when strictly nearer than the nearest of the others.
    int nearest = 0;
    float best = Distance(item(0));
    auto consider = [&](int index) {
        if (const float distance = Distance(item(index)); distance < best) {
            best = distance;
            nearest = index;
        }
    };
    for (int i = middle - 1; i >= 0; --i) consider(i);
    for (int i = middle + 1; i < count; ++i) consider(i);
    consider(middle);

    // The comparison uses the index stored by the pass before: when the nearest goes from 2 to 3,
    // this pass stores 3, and the next one sees 3 against 2 and raises the event. The very first
    // pass only records.
    if (!lastFrameIndexInitialised) {
        lastFrameIndexInitialised = true;
        lastFrameIndex = nearest;
    } else if (currentSelectedIndex != lastFrameIndex) {
        lastFrameIndex = currentSelectedIndex;
        OnSelectedIndexChangedCallback.Invoke();
    }
    currentSelectedIndex = nearest;
}

void QUELMScrollView::FocusElementAtIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= keyPositions.size() || !layOutRoot) {
        engine::LogWarning("carousel '{}' has no item {} to focus ({} items)", Owner().Path(), index,
                           keyPositions.size());
        return;
    }
    layOutRoot->anchoredPosition = -keyPositions[static_cast<std::size_t>(index)];
}

void QUELMScrollView::SnapToPosition(const engine::Handle<engine::RectTransform>& item) {
    // A stopped snap never reaches its last line, so the flag is cleared here; left running, it
    // would pull the root towards its own item against the new one.
    StopTask(snapper_);
    isSnapping = false;
    snapper_ = StartTask(Snapper(item), "Snapper");
}

engine::Task QUELMScrollView::Snapper(engine::Handle<engine::RectTransform> target) {
    isSnapping = true;
    while (true) {
        engine::RectTransform* item = target.TryGet();
        engine::RectTransform* root = layOutRoot.TryGet();
        if (item == nullptr || root == nullptr) break;
        if (std::abs(item->anchoredPosition.x + root->anchoredPosition.x) < 0.1f) break;
        // The item's place is read afresh each frame, as the layout shifts it while scales change.
        // At 1/60 s and speed 10 a sixth of the way is covered: 300 left becomes 250, then about
        // 208. A frame of 0.1 s or more covers it all at once.
        root->anchoredPosition.x =
            EaseTowards(root->anchoredPosition.x, -item->anchoredPosition.x, engine::Time().deltaTime * snapSpeed);
        co_await engine::NextFrame();
    }
    isSnapping = false;
}

void QUELMScrollView::OnDisable() {
    // Hiding ends the snap and the drag with it; neither may keep the carousel locked when it shows again.
    isSnapping = false;
    isPointerLocked = false;
}

engine::Handle<QUELMSVButton> QUELMScrollView::ButtonOn(engine::Object* object) const {
    for (; object != nullptr && object != &Owner(); object = object->Parent()) {
        if (auto* button = object->GetComponent<QUELMSVButton>()) return button;
    }
    return {};
}

void QUELMScrollView::OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) {
    switch (kind) {
        case engine::kPointerDown:
            OnPress(data);
            break;
        case engine::kPointerUp:
            OnRelease(data);
            break;
        case engine::kBeginDrag:
            if (isNavigationControlled) break;
            if (!isPointerLocked) {
                isPointerLocked = true;
                lockedPointerID = data.fingerId;
            }
            if (data.fingerId != lockedPointerID || isSnapping) break;
            StopTask(snapper_);
            break;
        case engine::kDrag:
            if (isNavigationControlled || (isPointerLocked && data.fingerId != lockedPointerID) || isSnapping) break;
            if (engine::RectTransform* root = layOutRoot.TryGet()) {
                // At 1/60 s the factor is 60 / 60 = 1, so 10 pixels of drag move the root 10
                // units.
                root->anchoredPosition.x += data.pixelDelta.x * dragSens * engine::Time().deltaTime;
            }
            break;
        case engine::kEndDrag:
            if (isNavigationControlled) break;
            // The locked finger always frees the lock: its own release has just started a snap.
            if (isPointerLocked && data.fingerId == lockedPointerID) isPointerLocked = false;
            break;
        default:
            break;
    }
}

void QUELMScrollView::OnPress(const engine::PointerEventData& data) {
    if (data.pressed != nullptr) buttonMetaDown = ButtonOn(data.pressed);
    QUELMSVButton* button = buttonMetaDown.TryGet();
    if (button == nullptr) return;
    isClicked = true;
    downPos = data.pixelPosition;
    downTime = engine::Time().unscaledTime;
    button->OnPressClick();
}

void QUELMScrollView::OnRelease(const engine::PointerEventData& data) {
    DropGoneItems();
    if (!layoutElements.empty() && layOutRoot) {
        std::size_t nearest = 0;
        // A release snaps to the nearest item whether or not a button was pressed; on a tie the
        // lower index stays.
        for (std::size_t i = 1; i < layoutElements.size(); ++i) {
            if (Distance(*layoutElements[i]) < Distance(*layoutElements[nearest])) nearest = i;
        }
        SnapToPosition(layoutElements[nearest]);
    }
    engine::UiHit hit;
    if (const engine::UiSystem* ui = engine::UiSystem::TryCurrent();
        ui != nullptr && ui->RaycastTop(data.pixelPosition, hit)) {
        buttonMetaUp = ButtonOn(hit.object);
    }
    if (!isClicked) return;
    isClicked = false;
    upPos = data.pixelPosition;
    upTime = engine::Time().unscaledTime;
    QUELMSVButton* pressed = buttonMetaDown.TryGet();
    if (pressed == nullptr) return;
    pressed->OnReleaseClick();
    const QUELMSVButton* released = buttonMetaUp.TryGet();
    // A press of 12 pixels and 0.2 s on one card is a click; exactly 30 pixels or 0.5 s is not.
    // The action runs last, so nothing here uses the button after it.
    if (released != nullptr && released->localID == pressed->localID &&
        glm::length(downPos - upPos) < clickThreshholdDistance && std::abs(downTime - upTime) < clickThreshholdTime) {
        pressed->OnClickSuccess();
    }
}

}  // namespace ui
