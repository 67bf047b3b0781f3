#pragma once
// The VIP screen's horizontal carousel: items side by side from the middle one, each scaled down by its
// distance from the centre, snapping to the nearest item when let go, and a short tap on an item raising that
// item's click.
//
// It sits on the carousel's own object (which needs a ray-cast image to take drags between items); the items
// are the active children of `layOutRoot` when it wakes, or when `Refill` is called after they change. The
// selection callback comes one layout pass after the nearest item changed: read `currentSelectedIndex` in it.
// One finger drags at a time; that finger's drag end always frees the carousel for the next.

#include <vector>

#include <glm/glm.hpp>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/rect_transform.h"
#include "ui/scroll/quelm_sv_button.h"

namespace ui {

class QUELMScrollView final : public engine::Component, public engine::PointerHandler {
public:
    QUELMScrollView() : Component(engine::kLateUpdatePhase) {}

    engine::Handle<engine::RectTransform> layOutRoot;
    float cellSpacing = 40.0f;
    std::vector<engine::Handle<engine::RectTransform>> layoutElements;
    float dragSens = 60.0f;
    float maxScale = 1.0f;
    float minScale = 0.7f;
    float scaleScale = 0.0006f;
    float snapSpeed = 10.0f;
    int currentSelectedIndex = 0;
    bool isSnapping = false;
    float clickThreshholdDistance = 30.0f;  // screen pixels
    float clickThreshholdTime = 0.5f;       // seconds
    std::vector<glm::vec2> keyPositions;
    engine::Event<> OnSelectedIndexChangedCallback;
    bool isNavigationControlled = false;
    int lastFrameIndex = 0;
    bool lastFrameIndexInitialised = false;
    bool isPointerLocked = false;
    int lockedPointerID = 0;
    engine::Handle<QUELMSVButton> buttonMetaDown;
    bool isClicked = false;
    glm::vec2 downPos{0.0f};
    double downTime = 0.0;
    engine::Handle<QUELMSVButton> buttonMetaUp;
    glm::vec2 upPos{0.0f};
    double upTime = 0.0;

    void ShiftContentRightBy(int amount) { FocusElementAtIndex(static_cast<int>(layoutElements.size()) / 2 + amount); }
    void ShiftContentLeftBy(int amount) { FocusElementAtIndex(static_cast<int>(layoutElements.size()) / 2 - amount); }
    // Puts the root at once where item `index` stood centred after the wake; an index out of range is logged.
    void FocusElementAtIndex(int index);
    void CalliberateLayout();
    void InitializeLayout();
    void SnapToPosition(const engine::Handle<engine::RectTransform>& item);
    // What waking does, again: collect the items, lay them out twice and record where each stands.
    void Refill();

    std::uint16_t PointerEvents() const override {
        return engine::kPointerDown | engine::kPointerUp | engine::kBeginDrag | engine::kDrag | engine::kEndDrag;
    }
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;
    void Awake() override { Refill(); }
    void LateUpdate() override { CalliberateLayout(); }
    void OnDisable() override;

private:
    engine::Task Snapper(engine::Handle<engine::RectTransform> target);
    void InitializeScaleFromPosition();
    void InitializePositonFromSize();
    // The item's carousel button: on the object under the pointer or the nearest of its parents below the root.
    engine::Handle<QUELMSVButton> ButtonOn(engine::Object* object) const;
    float Distance(const engine::RectTransform& item) const;
    void DropGoneItems();
    void OnPress(const engine::PointerEventData& data);
    void OnRelease(const engine::PointerEventData& data);

    engine::TaskHandle snapper_;
};

}  // namespace ui
