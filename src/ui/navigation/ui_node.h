#pragma once
// The switch behind every screen change: shows one list of objects, then hides another; or, in alpha mode, makes
// them opaque and touchable or clear and touch-through, at once and without activating anything.

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class CanvasGroup;
}  // namespace engine

namespace ui {

class UINode final : public engine::CloneableComponent<UINode> {
public:
    std::vector<engine::Handle<engine::Object>> objects2Enable;
    std::vector<engine::Handle<engine::Object>> objects2Disable;
    bool isInAlphaSwitchMode = false;

    void GoNextNode();
    static void SwitchAlpha(engine::CanvasGroup& canvasGroup, bool status);
};

}  // namespace ui
