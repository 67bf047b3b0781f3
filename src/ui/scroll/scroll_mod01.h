#pragma once
// A plain vertical drag view: the content follows the finger without limit and eases back to its nearer end
// once let go. A list let go inside its range stays where it is, its settling task idling until the next drag
// ends.

#include "engine/scene/component.h"
#include "engine/scene/copy_map.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/rect_transform.h"

namespace ui {

class ScrollMod01 final : public engine::CloneableComponent<ScrollMod01>, public engine::PointerHandler {
public:
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::RectTransform> viewPort;
    float springConstant = 10.0f;
    float moveSens = 1.0f;
    bool isDrag = false;

    // One easing step towards the range's ends.
    void ClampContent();
    bool Settling() const { return settling_.Running(); }

    std::uint16_t PointerEvents() const override { return engine::kBeginDrag | engine::kDrag | engine::kEndDrag; }
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;
    void Start() override { moveSens = 1.0f; }
    void AfterCopy(const engine::CopyMap& map) override {
        content = map.Remap(content);
        viewPort = map.Remap(viewPort);
    }

private:
    engine::Task SnapBackToReality();
    engine::TaskHandle settling_;
};

}  // namespace ui
