/*
 * Fills in the drawer's steps: where a restarted move begins, what either end of it leaves behind,
 * and how a size change is noted. The content must be alive here, while the list view is optional.
 */
#include "ui/scroll/scroll_size_fitter.h"

namespace ui {

void ScrollSizeFitter::RestartMove(float h) {
    if (closing_) {
        content->anchoredPosition = {0.0f, 0.0f};
        goal_ = {0.0f, h};
    } else {
        content->anchoredPosition = {0.0f, h};
    }
}

void ScrollSizeFitter::EndClosing() {
    content->pivot = {0.0f, 0.0f};
    content->anchoredPosition = {0.0f, 0.0f};
    if (ScrollViewMod0* view = scrollViewMod0.TryGet()) view->SetEnabled(false);
    isOpen = false;
}

void ScrollSizeFitter::EndOpening() {
    if (ScrollViewMod0* view = scrollViewMod0.TryGet()) view->SetEnabled(true);
    isOpen = true;
}

void ScrollSizeFitter::OnSizeChanged(float length) {
    // Outside a move the length is not even recorded, as the test stops at isOnTransit.
    if (isOnTransit && RecordLength(length)) dimensionChangedDuringTransitionAndRemovalOfElements = true;
}

}  // namespace ui
