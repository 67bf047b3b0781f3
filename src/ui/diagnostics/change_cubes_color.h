#pragma once
// A cube that answers a finger: a press on its collider logs whether the finger was over the interface ("True"
// or "False"), and when it was not, turns the cube blue, then white again at the next press.

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/input/collider_pointer_relay.h"

namespace ui {

class ChangeCubesColor final : public engine::Component, public IColliderPointerHandler {
public:
    bool isPressed = false;

    void OnColliderPointerDown() override;
    void OnColliderPointerExit() override {}
    void OnColliderPointerUp() override {}

    // Calls the second of the callbacks with nothing; fewer than two, and nothing is called.
    static void test(const std::vector<std::function<void(const std::any&)>>& onDoWorks);
};

}  // namespace ui
