/*
 * Carries out one screen change from two lists of handles. GoNextNode picks the mode for the whole
 * change: either objects are activated and deactivated, or their CanvasGroup is switched and they
 * stay active.
 */
#include "ui/navigation/ui_node.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"

namespace ui {
namespace {

void AlphaOf(const engine::Handle<engine::Object>& handle, bool status) {
    engine::Object* object = handle.TryGet();
    if (object == nullptr) return;
    auto* group = object->GetComponent<engine::CanvasGroup>();
    // Alpha mode works only on objects that already carry a CanvasGroup; none is added here.
    if (group == nullptr) {
        engine::LogError("Please attach canvas group component to your gameObject");
        return;
    }
    UINode::SwitchAlpha(*group, status);
}

}  // namespace

void UINode::SwitchAlpha(engine::CanvasGroup& canvasGroup, bool status) {
    canvasGroup.alpha = status ? 1.0f : 0.0f;
    canvasGroup.blocksTouches = status;
    canvasGroup.interactable = status;
}

void UINode::GoNextNode() {
    if (isInAlphaSwitchMode) {
        // The disable list runs last in both modes, so an object in both lists ends up hidden.
        for (const auto& object : objects2Enable) AlphaOf(object, true);
        for (const auto& object : objects2Disable) AlphaOf(object, false);
        return;
    }
    for (const auto& handle : objects2Enable) {
        if (engine::Object* object = handle.TryGet()) object->SetActive(true);
    }
    for (const auto& handle : objects2Disable) {
        if (engine::Object* object = handle.TryGet()) object->SetActive(false);
    }
}

}  // namespace ui
