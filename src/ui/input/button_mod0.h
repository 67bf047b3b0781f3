#pragma once
// A 2D button that tells a tap from a swipe: it follows the finger that pressed it and clicks only when that
// finger is lifted (or its touch cancelled) less than `clickTolerance` of the screen's width from where it went
// down. Only touches count; on a desktop the mouse is one too.
//
// A row inside a scrolling list can carry it: the list still gets the drag, and a long drag simply clicks
// nothing. Hidden before the release, or left with no touch to follow, it returns to rest without a click.

#include <glm/glm.hpp>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_events.h"

namespace ui {

class ButtonMod0 final : public engine::CloneableComponent<ButtonMod0>, public engine::PointerHandler {
public:
    ButtonMod0() = default;
    // A copy starts at rest, whatever the original was doing.
    ButtonMod0(const ButtonMod0& other);

    glm::vec4 defaultColor{1.0f};
    glm::vec4 onClickColor{1.0f};
    float clickTolerance = 0.1f;
    float finalTolerance = 0.0f;  // in pixels, from the screen's width when the button wakes
    engine::Event<> onClickFunctions;
    bool clickTrigger = false;
    int clickTouchID = 0;
    // Tinted while pressed: the colour multiplies the image's own, so a styled row keeps its colour.
    engine::Handle<engine::Image> targetGraphic;
    glm::vec2 initialPosition{0.0f};
    glm::vec2 endPos{0.0f};

    void Awake() override;
    void OnDisable() override;
    void AfterCopy(const engine::CopyMap& map) override;

    std::uint16_t PointerEvents() const override { return engine::kPointerDown; }
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;

    void ClickEvent();
    void SetTargetGraphicDefault();
    void SetTargetGraphicClick();
    // A click at once, as if tapped.
    void OnPointerClick();

private:
    engine::Task ReleaseCheck();
    void Tint(const glm::vec4& color);
};

}  // namespace ui
