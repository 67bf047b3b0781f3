/*
 * Subscribes to its own rectangle's size change in Awake and writes each reported size to the
 * target's sizeDelta.
 */
#include "ui/effects/copy_rect_size_to_rect_size.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace ui {

void CopyRectSizeToRectSize::Awake() {
    thisRect = Owner().GetComponent<engine::RectTransform>();
    if (engine::RectTransform* own = thisRect.TryGet()) {
        own->onSizeChanged.Add(*this, engine::Bind(*this, &CopyRectSizeToRectSize::OnSizeChanged));
    } else {
        engine::LogWarning("'{}' copies its size but has no rectangle", Owner().Path());
    }
}

void CopyRectSizeToRectSize::OnSizeChanged(glm::vec2 size) {
    // A change reported while this is disabled is dropped, and nothing here copies it later.
    if (!IsActiveAndEnabled()) return;
    if (engine::RectTransform* target = targetRect.TryGet()) target->sizeDelta = size;
}

}  // namespace ui
