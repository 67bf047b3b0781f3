#pragma once
// Logs "Cube clicked" when a finger goes down on its object's collider.

#include "engine/scene/component.h"
#include "ui/input/collider_pointer_relay.h"

namespace ui {

class OnMouseTesting final : public engine::Component, public IColliderPointerHandler {
public:
    void OnColliderPointerDown() override;
    void OnColliderPointerExit() override {}
    void OnColliderPointerUp() override {}
};

}  // namespace ui
