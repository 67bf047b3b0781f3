#pragma once
// The springy vertical list of the mail, report and troop screens: a drag moves the content, a list pulled past
// an end eases back into range once let go, and the bar follows the list both ways.
//
// It sits on the view port (which needs a ray-cast image to take drags between rows); the content is the view
// port's child, anchored at its top, and a larger y shows rows further down. Owners call ResetScrollBar after a
// refill: it only settles the list back into its range, it does not return it to the top.

#include "engine/scene/component.h"
#include "engine/scene/copy_map.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scrollbar.h"

namespace ui {

class ScrollViewMod0 final : public engine::CloneableComponent<ScrollViewMod0>, public engine::PointerHandler {
public:
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::RectTransform> viewPort;
    float springConstant = 30.0f;
    float senstivity = 1.0f;
    bool isSpringy = true;
    // Optional. Its handle stands at the top while the list shows its first rows.
    engine::Handle<engine::Scrollbar> verticalScroll;
    bool isDrag = false;
    // Units the list moves per notch of a desktop wheel.
    float wheelStep = 60.0f;

    void ResetScrollBar();
    void UpdateScrollBarToContent();
    // The bar's value-changed notification: `value` as the bar reads it.
    void UpdateContentWithScrollBar(float value);
    void SnapBack2Back();
    bool Settling() const { return settling_.Running(); }

    std::uint16_t PointerEvents() const override {
        return engine::kBeginDrag | engine::kDrag | engine::kEndDrag | engine::kScroll;
    }
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;
    void Start() override;
    void OnDisable() override;
    void AfterCopy(const engine::CopyMap& map) override;

private:
    engine::Task SnapBack2Reality();
    engine::Task ResetSnapper();
    engine::Task FirstLayout();
    // Moves the content to `y`, held to the range a drag may reach.
    void MoveTo(float y);
    float ContentHeight() const;
    float ViewHeight() const;

    engine::TaskHandle settling_;
    bool barWired_ = false;
    engine::ListenerId barListener_ = 0;
};

}  // namespace ui
