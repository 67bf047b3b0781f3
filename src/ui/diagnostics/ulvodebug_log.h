#pragma once
// An on-screen debug line: `UlvoLog` shows its text in the label on the same object, and a press on the object
// shows "UlvoDebug". The first one made is the one `instance` reaches.

#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_events.h"

namespace ui {

class UlvodebugLog final : public engine::Component, public engine::PointerHandler {
public:
    static inline engine::Handle<UlvodebugLog> instance;

    engine::Handle<engine::Label> thisText;  // found on its own object on first use

    void Awake() override;
    void UlvoLog(std::string_view dummy);

    std::uint16_t PointerEvents() const override { return engine::kPointerDown; }
    void OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) override;
};

}  // namespace ui
