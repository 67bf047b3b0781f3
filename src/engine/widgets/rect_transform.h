#pragma once
// A widget's rectangle: anchors in its parent's rectangle, a pivot, a size delta and an anchored position,
// with scale and rotation about its pivot (also about the vertical axis: a card turning over).
//
// Units are the canvas's, y up. The widget pass computes the rectangle and its matrix once a frame, top down;
// layout groups and size fitters write the fields of the rectangles they drive before that.

#include <glm/glm.hpp>

#include "engine/base/event.h"
#include "engine/widgets/widget.h"

namespace engine {

// An axis-aligned rectangle: its lower left corner and its size.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

class RectTransform final : public CloneableComponent<RectTransform, Widget> {
public:
    std::uint16_t Roles() const override { return kRoleRect; }

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 rotation{0.0f};  // degrees, z then x then y

    // Stretches to fill the parent, with an inset on each side.
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // Anchors and pivot together at one point of the parent (0..1 on each axis), at a fixed size.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));

    // Computed by the widget pass.
    // The rectangle in its own space (the pivot at the origin).
    const UiRect& Rect() const { return rect_; }
    glm::vec2 Size() const { return rect_.size; }
    // Its own space to the canvas (units, y up, z towards the viewer).
    const glm::mat4& ToCanvas() const { return toCanvas_; }
    // The rectangle's corners on the canvas: lower left, upper left, upper right, lower right.
    void CanvasCorners(glm::vec2 corners[4]) const;
    // A canvas point into its own space, through the rectangle's plane; false when seen edge on.
    bool CanvasToLocal(glm::vec2 canvasPoint, glm::vec2& local) const;

    // Heard when the computed size changes, once the widget pass has placed every widget (a listener may change
    // the tree; what it changes is laid out in the next frame).
    Event<glm::vec2> onSizeChanged;

    // The widget pass's call: places it within the parent's rectangle. True when its size changed since the
    // last time (not on the first).
    bool Compute(const UiRect& parentRect, const glm::mat4& parentToCanvas);
    // Set by a layout group that drives it this frame.
    bool drivenByLayout = false;

private:
    UiRect rect_;
    glm::mat4 toCanvas_{1.0f};
    glm::vec2 lastSize_{-1.0f};
};

}  // namespace engine
