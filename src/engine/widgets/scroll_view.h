#pragma once
// A viewport onto a larger content rectangle, dragged, flung, wheeled or set by normalized position.
//
// The content is the viewport's child; its anchored position is the scroll. With elasticity the content can be
// pulled past an end and springs back; with inertia a fling runs on and slows. Bottom-anchored content (a
// chat) starts at its foot and grows upward. A drag that starts on a row cancels that row's click.

#include "engine/scene/copy_map.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/widget.h"

namespace engine {

class ScrollView final : public CloneableComponent<ScrollView, Widget>, public PointerHandler {
public:
    // A copied scrollview points at its own copied parts.
    void AfterCopy(const CopyMap& map) override {
        viewport = map.Remap(viewport);
        content = map.Remap(content);
        horizontalScrollbar = map.Remap(horizontalScrollbar);
        verticalScrollbar = map.Remap(verticalScrollbar);
    }
    ScrollView();
    std::uint16_t Roles() const override { return 0; }
    std::uint16_t PointerEvents() const override { return kPointerDown | kBeginDrag | kDrag | kEndDrag | kScroll; }
    void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) override;

    Handle<RectTransform> viewport;
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // of the velocity left after a second
    float scrollSensitivity = 60.0f;  // canvas units per wheel notch
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;

    // Puts the content's anchors and pivot at the viewport's top (or foot, for bottom-anchored content).
    void SetBottomAnchored(bool bottom);
    bool BottomAnchored() const { return bottomAnchored_; }

    // 0..1 on each axis: x 0 at the left, y 0 at the foot (1 at the top).
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool Dragging() const { return dragging_; }

    Event<glm::vec2> onValueChanged;

    void LateUpdate() override;

private:
    struct Bounds {
        glm::vec2 viewMin, viewMax, contentMin, contentMax;
    };
    bool ComputeBounds(Bounds& bounds) const;
    glm::vec2 Offset(const Bounds& bounds, glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    void UpdateScrollbars(const Bounds& bounds);
    void FromScrollbar(int axis, float value);
    bool ViewportPoint(glm::vec2 canvasPoint, glm::vec2& local) const;

    bool dragging_ = false;
    bool bottomAnchored_ = false;
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    glm::vec2 lastReported_{-1.0f};
    bool barsBound_ = false;
};

}  // namespace engine
