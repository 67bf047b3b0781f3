/*
 * Listens for size changes of its own rectangle and passes each new size to the target's
 * sizeDelta.
 */
#include "ui/effects/pseudo_scaler_image.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace ui {

void PseudoScalerImage::Awake() {
    thisRect = Owner().GetComponent<engine::RectTransform>();
    if (engine::RectTransform* own = thisRect.TryGet()) {
        own->onSizeChanged.Add(*this, engine::Bind(*this, &PseudoScalerImage::OnSizeChanged));
    } else {
        engine::LogWarning("'{}' copies its size but has no rectangle", Owner().Path());
    }
}

void PseudoScalerImage::OnSizeChanged(glm::vec2 size) {
    // Sizes reported while this is disabled are ignored; the target keeps its old size until the
    // next change.
    if (!IsActiveAndEnabled()) return;
    if (engine::RectTransform* target = targetRect.TryGet()) target->sizeDelta = size;
}

}  // namespace ui
