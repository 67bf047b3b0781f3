#pragma once
// Switches a character's animator between standing and running, from buttons or scene events.

#include "engine/base/handle.h"
#include "engine/render/animator.h"
#include "engine/scene/component.h"

namespace ui {

class AnimationHandler final : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;

    void StartIdle();
    void StartRunning();
};

}  // namespace ui
