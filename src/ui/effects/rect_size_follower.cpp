/*
 * Awake finds the object's own rectangle and subscribes to its size changes; the handler hands
 * each size on to the target.
 */
#include "ui/effects/rect_size_follower.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace ui {

void RectSizeFollower::Awake() {
    thisRect = Owner().GetComponent<engine::RectTransform>();
    if (engine::RectTransform* own = thisRect.TryGet()) {
        own->onSizeChanged.Add(*this, engine::Bind(*this, &RectSizeFollower::OnSizeChanged));
    } else {
        engine::LogWarning("'{}' copies its size but has no rectangle", Owner().Path());
    }
}

void RectSizeFollower::OnSizeChanged(glm::vec2 size) {
    // While disabled it leaves the target alone, and enabling it does not copy the size by itself.
    if (!IsActiveAndEnabled()) return;
    if (engine::RectTransform* target = targetRect.TryGet()) target->sizeDelta = size;
}

}  // namespace ui
