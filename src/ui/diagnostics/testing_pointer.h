#pragma once
// Logs, as errors so that they stand out, each drag, click and press on its widget with the position.

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace ui {

class TestingPointer final : public engine::Component, public engine::PointerHandler {
public:
    std::uint16_t PointerEvents() const override {
        return engine::kDrag | engine::kPointerClick | engine::kPointerDown;
    }
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;
};

}  // namespace ui
