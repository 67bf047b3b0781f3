#pragma once
// Logs "OnPointerDown: " and the position when a finger goes down on its widget.

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace ui {

class PointerDown final : public engine::Component, public engine::PointerHandler {
public:
    std::uint16_t PointerEvents() const override { return engine::kPointerDown; }
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;
};

}  // namespace ui
