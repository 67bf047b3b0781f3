/*
 * Records the rectangle's anchored position in Awake and restores it on enable or when
 * ResetPositionContent is called.
 */
#include "ui/effects/reset_position_on_enable.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace ui {

void ResetPositionOnEnable::Awake() {
    rectTransform = Owner().GetComponent<engine::RectTransform>();
    if (const engine::RectTransform* rect = rectTransform.TryGet()) {
        // Taken once, so later scrolling or moves do not shift the place it returns to.
        initialRectPosition = rect->anchoredPosition;
    } else {
        engine::LogWarning("'{}' resets a position but has no rectangle", Owner().Path());
    }
}

void ResetPositionOnEnable::OnEnable() { ResetPositionContent(); }

void ResetPositionOnEnable::ResetPositionContent() {
    if (engine::RectTransform* rect = rectTransform.TryGet()) rect->anchoredPosition = initialRectPosition;
}

}  // namespace ui
