/*
 * Casts the pointer's position through the widget system and judges it by the layer of the first
 * hit. IsOverUIObject does the work and logs what it hit, which is why Update can call it for
 * debugging and drop the answer.
 */
#include "ui/input/ui_object_detector.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "ui/input/pointer_position.h"
#include "ui/input/ui_layers.h"

namespace ui {

engine::Handle<UIObjectDetector> UIObjectDetector::instance;

// A later detector simply replaces an earlier one here.
void UIObjectDetector::Awake() { instance = *this; }

void UIObjectDetector::Start() {
    pointerEventData = {};
    hitPoints.clear();
}

void UIObjectDetector::Update() {
    if (!debug) return;
    engine::UiSystem* ui = eventSystem != nullptr ? eventSystem : engine::UiSystem::TryCurrent();
    if (ui == nullptr) return;
    for (const engine::Touch& touch : ui->Input().Touches()) {
        if (touch.fingerId == 0 && touch.phase == engine::TouchPhase::Began) {
            IsOverUIObject();
            return;
        }
    }
}

bool UIObjectDetector::IsOverUIObject() {
    engine::UiSystem* ui = eventSystem != nullptr ? eventSystem : engine::UiSystem::TryCurrent();
    if (ui == nullptr) return false;
    pointerEventData.pixelPosition = CurrentPointerPosition();
    hitPoints.clear();
    ui->Raycast(pointerEventData.pixelPosition, hitPoints);
    if (hitPoints.empty() || hitPoints.front().object == nullptr) return false;
    const engine::Object& top = *hitPoints.front().object;
    const engine::Object* parent = top.Parent();
    engine::Log("Object Clicked on {} Parent is {}", top.Name(), parent != nullptr ? parent->Name() : "");
    // Only the first hit counts: a widget on another layer gives false even with a "UI" one
    // beneath it.
    return top.Layer() == kUILayer;
}

}  // namespace ui
