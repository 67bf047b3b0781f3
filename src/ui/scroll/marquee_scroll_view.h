#pragma once
// A row of items running steadily sideways like a train: each time the row has moved one item's width, the
// items jump back to the rest places, each taking the place of the one before it in the queue, so with rest
// places from left to right and a negative speed the leftmost item comes round again at the right end.
//
// The items are the children of `content` when it wakes, placed by their anchors (not by a layout group). With
// fewer than two items the row stands still.

#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/widgets/rect_transform.h"

namespace ui {

class MarqueeScrollView final : public engine::Component {
public:
    MarqueeScrollView() : Component(engine::kFixedUpdatePhase) {}

    engine::Handle<engine::RectTransform> content;
    float childWidth = 0.0f;
    float disFlag = 0.0f;
    float marqueeSpeed = -120.0f;  // units per second; negative runs left
    std::vector<engine::Handle<engine::RectTransform>> childrenArray;
    std::deque<engine::Handle<engine::RectTransform>> children;
    std::vector<glm::vec2> restPositions;

    void ArrangeChildren();

    void Awake() override;
    void FixedUpdate() override;

private:
    void Resync();
};

}  // namespace ui
