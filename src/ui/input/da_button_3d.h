#pragma once
// A simple 3D button driven by the pointer notices on its own collider (see ColliderPointerRelay): a press
// arms it, the finger leaving the collider disarms it, and the release of an armed press clicks.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/input/collider_pointer_relay.h"

namespace ui {

class DaButton3D final : public engine::CloneableComponent<DaButton3D>, public IColliderPointerHandler {
public:
    engine::Event<> onClickFunctions;
    bool isTriggered = false;

    void ClickEvent() { onClickFunctions.Invoke(); }

    void OnColliderPointerDown() override { isTriggered = true; }
    void OnColliderPointerExit() override { isTriggered = false; }
    void OnColliderPointerUp() override {
        if (!isTriggered) return;
        isTriggered = false;
        ClickEvent();
    }
};

}  // namespace ui
