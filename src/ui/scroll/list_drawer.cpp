/*
 * Slides the list's rectangle in and out as a task. A press starts Move, which has the subclass
 * place the list for closing or places it itself for opening, then steps it to `goal_` and ends in
 * EndMove, where the subclass sets the final state. `isOnTransit` guards the whole move: it turns
 * presses away and tells OnDisable that there is a move to finish.
 */
#include "ui/scroll/list_drawer.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/scroll/rect_steps.h"

namespace ui {

void ListDrawer::Awake() {
    isOpen = false;
    content = Owner().GetComponent<engine::RectTransform>();
    if (engine::Button* button = open_closeButton.TryGet()) {
        button->onClick.Add(*this, engine::Bind(*this, &ListDrawer::Open_Close_Elements));
        open_close_Text = button->Owner().GetComponentInChildren<engine::Label>(true);
    } else {
        engine::LogWarning("drawer '{}' has no open/close button", Owner().Path());
    }
    ShowWord("Open");
    if (engine::RectTransform* area = myScrollRect.TryGet()) {
        scrollHeight = SizeOf(*area).y;
        scrollViewMod0 = area->Owner().GetComponent<ScrollViewMod0>();
        scrollImage = area->Owner().GetComponent<engine::Image>();
    } else {
        engine::LogWarning("drawer '{}' has no scroll area", Owner().Path());
    }
    SetListView(false, false);
    if (engine::RectTransform* rect = content.TryGet()) {
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->pivot = {0.0f, 0.0f};
        // The handle in the capture makes the call do nothing once the drawer is gone, and
        // `content` is checked because Height dereferences it.
        rect->onSizeChanged.Add(*this, [self = engine::Handle<ListDrawer>(*this)](glm::vec2 size) {
            if (ListDrawer* drawer = self.TryGet(); drawer != nullptr && drawer->content) drawer->OnSizeChanged(size.y);
        });
    }
}

void ListDrawer::Open_Close_Elements() {
    if (isOnTransit || !content) return;
    // `isOpen` still holds the state before the move, so the word already names what the next
    // press does: closing an open list shows "Open".
    ShowWord(isOpen ? "Open" : "Close");
    StartTask(Move(), "Move");
}

engine::Task ListDrawer::Move() {
    closing_ = isOpen;
    isOnTransit = true;
    SetListView(false, false);
    const float h = Height();
    goal_ = glm::vec2(0.0f);
    if (closing_) {
        StartClosing(h);
    } else {
        // Pivot at the top and y at h puts the bottom edge at 0, just where the closed list rests,
        // so opening starts without a jump; a list of 600 units then takes 600 / 2400 = 0.25 s.
        content->pivot = {0.0f, 1.0f};
        content->anchoredPosition = {0.0f, h};
    }
    while (engine::RectTransform* rect = content.TryGet()) {
        if (glm::length(rect->anchoredPosition - goal_) <= 0.02f) {
            EndMove();
            co_return;
        }
        if (dimensionChangedDuringTransitionAndRemovalOfElements) {
            dimensionChangedDuringTransitionAndRemovalOfElements = false;
            RestartMove(Height());
        }
        rect->anchoredPosition = MoveTowards(rect->anchoredPosition, goal_, speedOfTransit * engine::Time().deltaTime);
        co_await engine::NextFrame();
    }
}

void ListDrawer::EndMove() {
    isOnTransit = false;
    if (!content) return;
    if (closing_) {
        EndClosing();
    } else {
        EndOpening();
    }
}

void ListDrawer::OnDisable() {
    if (!isOnTransit) return;
    if (engine::RectTransform* rect = content.TryGet()) rect->anchoredPosition = goal_;
    EndMove();
}

void ListDrawer::ShowWord(std::string_view word) {
    if (engine::Label* label = open_close_Text.TryGet()) label->SetText(word);
    // A caption with a drop shadow is two labels: the copy under it says the same.
    engine::Button* button = open_closeButton.TryGet();
    if (button == nullptr) return;
    std::vector<engine::Label*> labels;
    button->Owner().GetComponentsInChildren(labels, true);
    for (engine::Label* label : labels) label->SetText(word);
}

bool ListDrawer::RecordLength(float length) {
    // Equal counts as not longer: after 500, another 500 gives true and then 620 gives false.
    const bool notLonger = length <= contentSharedLength;
    contentSharedLength = length;
    return notLonger;
}

void ListDrawer::SetListView(bool enabled, bool raycast) {
    if (ScrollViewMod0* view = scrollViewMod0.TryGet()) view->SetEnabled(enabled);
    if (engine::Image* image = scrollImage.TryGet()) image->raycastTarget = raycast;
}

}  // namespace ui
