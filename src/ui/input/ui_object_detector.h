#pragma once
// Answers whether the pointer is over the 2D interface, so that a touch on a popup or a menu bar does not also
// reach the 3D city behind it. Only a topmost widget on the "UI" layer counts.
//
// The last one to wake is the instance that the 3D buttons and the castle camera ask. With `debug` set it also
// tests, for the log, every press of the primary finger.

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/ui_system.h"

namespace ui {

class UIObjectDetector final : public engine::Component {
public:
    static engine::Handle<UIObjectDetector> instance;

    UIObjectDetector() : Component(engine::kUpdatePhase) {}

    // The widget system to cast through; null for the running one.
    engine::UiSystem* eventSystem = nullptr;
    engine::PointerEventData pointerEventData;
    std::vector<engine::UiHit> hitPoints;
    bool debug = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsOverUIObject();
};

}  // namespace ui
