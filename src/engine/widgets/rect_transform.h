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

    // Its anchors, pivot and size delta (and a driven row's position) against what the layout pass saw.
    bool LayoutInputsChanged() override { return seen_.Changed(Placement()); }
    // The layout pass wrote them itself: notes them as seen, and tells the layout above when they changed.
    void AcceptPlacement();

    // What the layout pass keeps for this widget between frames.
    struct MeasureMemo {
        std::uint64_t stamp = 0;  // the object's layout stamp it holds for; 0: none
        float width = 0.0f;
        LayoutSizes sizes;
    };
    struct LayoutMemo {
        MeasureMemo measured[2][2];  // by axis, the two widths asked last
        std::uint8_t nextSlot[2] = {0, 0};
        std::uint64_t arrangedStamp = 0;  // its group arranged the children at this stamp
        glm::vec2 arrangedSize{-1.0f};
        // Its children were not laid out in the last frame it was walked: it lay outside its list's view.
        bool childrenSkipped = false;
        std::uint32_t walkedPass = 0;  // the widget pass that last walked it as the top of a layout
    };
    LayoutMemo& Memo() { return memo_; }
    const LayoutMemo& Memo() const { return memo_; }

private:
    struct PlacementValues {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, drivenPosition;
        bool driven;
        bool operator==(const PlacementValues&) const = default;
    };
    // A list's content scrolls by its position, which moves nothing inside it; a row's position is its group's
    // to set, so a write to it from outside calls the group back.
    PlacementValues Placement() const {
        return {anchorMin,     anchorMax, pivot, sizeDelta, drivenByLayout ? anchoredPosition : glm::vec2(0.0f),
                drivenByLayout};
    }
    SeenSettings<PlacementValues> seen_;
    LayoutMemo memo_;

    UiRect rect_;
    glm::mat4 toCanvas_{1.0f};
    glm::vec2 lastSize_{-1.0f};
};

}  // namespace engine
