/*
 * Listens to the size of its own object's rect and has the list view refresh its bar at each
 * change; scMod0 is read at that moment, so it may be set after Awake.
 */
#include "ui/scroll/trigger_handle_size.h"

#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"

namespace ui {

void TriggerHandleSize::Awake() {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    rect->onSizeChanged.Add(*this, [self = engine::Handle<TriggerHandleSize>(*this)](glm::vec2) {
        if (TriggerHandleSize* trigger = self.TryGet()) {
            if (ScrollViewMod0* view = trigger->scMod0.TryGet()) view->UpdateScrollBarToContent();
        }
    });
}

}  // namespace ui
