#pragma once
// A button: onClick runs on a tap that starts and ends on it (not after a drag of the list it lies in), or on
// Click() from code. A disabled button neither clicks nor reacts.

#include "engine/widgets/selectable.h"

namespace engine {

class Button final : public CloneableComponent<Button, Selectable> {
public:
    std::uint16_t PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }

    // Runs the click as a tap would; false (and nothing runs) when the button is hidden or disabled.
    bool Click();

    Event<> onClick;

protected:
    void OnPointer(PointerEventKind kind, const PointerEventData& data) override;
};

}  // namespace engine
