/*
 * Supplies the list drawer's placing for each direction and decides, after opening and on later
 * size changes, whether the list view is on.
 */
#include "ui/scroll/oc_drawer.h"

namespace ui {

void OCDrawer::StartClosing(float h) {
    // Moving the pivot from top to bottom while lowering y by h leaves an unscrolled list where it
    // was.
    content->pivot = {0.0f, 0.0f};
    content->anchoredPosition = {0.0f, -h};
}

void OCDrawer::RestartMove(float h) { content->anchoredPosition = {0.0f, closing_ ? -h : h}; }

void OCDrawer::EndOpening() {
    CheckOverflow();
    isOpen = true;
}

void OCDrawer::OnSizeChanged(float length) {
    if (isOnTransit) {
        if (RecordLength(length)) dimensionChangedDuringTransitionAndRemovalOfElements = true;
        return;
    }
    if (isOpen) CheckOverflow();
}

// A list exactly as tall as its area counts as overflowing.
void OCDrawer::CheckOverflow() {
    const float h = Height();
    const ScrollViewMod0* view = scrollViewMod0.TryGet();
    const bool viewOn = view != nullptr && view->IsActiveAndEnabled();
    if (scrollHeight <= h && !viewOn) {
        SetListView(true, true);
    } else if (scrollHeight > h && viewOn) {
        content->anchoredPosition = {0.0f, 0.0f};
        SetListView(false, false);
    }
}

}  // namespace ui
