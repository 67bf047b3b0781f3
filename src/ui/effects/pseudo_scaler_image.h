#pragma once
// Keeps a target rectangle the size of this one: whenever this rectangle's size changes, the target's size
// (relative to its anchors) is set to it. A picture that must match a frame laid out by others uses it.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/rect_transform.h"

namespace ui {

class PseudoScalerImage final : public engine::Component {
public:
    engine::Handle<engine::RectTransform> targetRect;
    engine::Handle<engine::RectTransform> thisRect;  // its own, taken when it is made

    void Awake() override;

private:
    void OnSizeChanged(glm::vec2 size);
};

}  // namespace ui
