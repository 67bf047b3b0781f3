#pragma once
// Keeps a target rectangle the size of this one: whenever this rectangle's size changes, the target's size
// (relative to its anchors) is set to it. A picture that must match a frame laid out by others uses it; the
// game's two such components are this one under their own names.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/rect_transform.h"

namespace ui {

class RectSizeFollower : public engine::Component {
public:
    engine::Handle<engine::RectTransform> targetRect;
    engine::Handle<engine::RectTransform> thisRect;  // its own, taken when it is made

    void Awake() override;

private:
    void OnSizeChanged(glm::vec2 size);
};

}  // namespace ui
