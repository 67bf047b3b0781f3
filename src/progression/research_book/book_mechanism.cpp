#include "progression/research_book/book_mechanism.h"

#include "engine/widgets/rect_transform.h"

namespace progression {

void BookMechanism::Start() {
    const engine::RectTransform* parent = parentOfLeaves.TryGet();
    if (parent == nullptr) return;
    // Before its first layout a rectangle knows only the size it was given.
    parentWidth = parent->Size().x > 0.0f ? parent->Size().x : parent->sizeDelta.x;
    const float half = parentWidth / 2.0f;
    if (engine::RectTransform* left = leftPage.TryGet()) left->sizeDelta.x = half;
    if (engine::RectTransform* right = rightPage.TryGet()) {
        right->sizeDelta.x = half;
        right->anchoredPosition = {half, 0.0f};
    }
}

}  // namespace progression
