#pragma once
// Logs what the interface has under a finger as it goes down: "Hit " and the name of each widget, topmost first.

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/ui_system.h"

namespace ui {

class CustomEventSystem final : public engine::Component {
public:
    CustomEventSystem() : Component(engine::kUpdatePhase) {}

    engine::UiSystem* m_Raycaster = nullptr;  // the interface's ray caster; the running one when not given
    engine::UiSystem* m_EventSystem = nullptr;
    engine::PointerEventData m_PointerEventData;

    void Update() override;

private:
    std::vector<engine::UiHit> hits_;
};

}  // namespace ui
