/*
 * A press tints the graphic, records the position and a touch id, and starts ReleaseCheck, which
 * looks the touch up again each frame until it is over. A short enough movement goes to
 * ClickEvent, anything else straight back to rest. clickTrigger spans the whole press and blocks a
 * second one, so each way out has to pass through SetTargetGraphicDefault, which clears it.
 */
#include "ui/input/button_mod0.h"

#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/widgets/ui_system.h"

namespace ui {
namespace {

constexpr const char* kReleaseCheck = "ReleaseCheck";

const engine::Touch* FollowedTouch(int fingerId) {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    if (ui == nullptr) return nullptr;
    const auto& touches = ui->Input().Touches();
    for (const engine::Touch& touch : touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    // If the id is gone, the first remaining touch is followed instead; null means no touch or no
    // interface system.
    return touches.empty() ? nullptr : &touches.front();
}

}  // namespace

// Copies settings and handlers but no press state, so a new setting must be added to this list to
// reach copies.
ButtonMod0::ButtonMod0(const ButtonMod0& other)
    : CloneableComponent(other),
      defaultColor(other.defaultColor),
      onClickColor(other.onClickColor),
      clickTolerance(other.clickTolerance),
      finalTolerance(other.finalTolerance),
      onClickFunctions(other.onClickFunctions),
      targetGraphic(other.targetGraphic) {}

void ButtonMod0::Awake() {
    if (!targetGraphic.Alive()) targetGraphic = Owner().GetComponent<engine::Image>();
    const engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    const float width = ui != nullptr ? static_cast<float>(ui->ScreenSize().x) : 0.0f;
    // 0.1 on a screen 1080 pixels wide gives 108. Without an interface system the tolerance is 0,
    // which no distance can be less than.
    finalTolerance = clickTolerance * width;
}

void ButtonMod0::OnDisable() {
    // Without this reset, a button hidden while pressed would keep clickTrigger set and ignore
    // presses once shown again.
    if (clickTrigger) SetTargetGraphicDefault();
}

void ButtonMod0::AfterCopy(const engine::CopyMap& map) { targetGraphic = map.Remap(targetGraphic); }

void ButtonMod0::OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) {
    if (kind != engine::kPointerDown || clickTrigger) return;
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    if (ui == nullptr || ui->Input().Touches().empty()) return;
    SetTargetGraphicClick();
    initialPosition = data.pixelPosition;
    clickTrigger = true;
    clickTouchID = ui->Input().Touches().back().fingerId;
    StopTask(kReleaseCheck);
    StartTask(ReleaseCheck(), kReleaseCheck);
}

engine::Task ButtonMod0::ReleaseCheck() {
    while (true) {
        // Fetched anew each frame, as the pointer refers into the input's touch list and must not
        // be kept across the wait.
        const engine::Touch* touch = FollowedTouch(clickTouchID);
        if (touch == nullptr) {
            SetTargetGraphicDefault();
            co_return;
        }
        if (touch->Over()) {
            endPos = touch->position;
            break;
        }
        co_await engine::NextFrame{};
    }
    // The limit is exclusive: with 108, a lift 107 pixels away clicks and one at 108 does not.
    if (glm::distance(initialPosition, endPos) < finalTolerance) {
        ClickEvent();
    } else {
        SetTargetGraphicDefault();
    }
}

void ButtonMod0::ClickEvent() {
    // A handler may destroy the button, so the reset afterwards goes through a handle.
    // clickTrigger is still set during the handlers of a tap, so a press arriving then is ignored.
    const engine::Handle<ButtonMod0> self(*this);
    onClickFunctions.Invoke();
    if (ButtonMod0* button = self.TryGet()) button->SetTargetGraphicDefault();
}

void ButtonMod0::SetTargetGraphicDefault() {
    Tint(defaultColor);
    clickTrigger = false;
}

void ButtonMod0::SetTargetGraphicClick() { Tint(onClickColor); }

void ButtonMod0::OnPointerClick() { ClickEvent(); }

void ButtonMod0::Tint(const glm::vec4& color) {
    if (engine::Image* image = targetGraphic.TryGet()) image->tint = color;
}

}  // namespace ui
