#pragma once
// Gives each animator of a group its own "id" (its place in the list) when shown, so that the group's
// animations can run out of step with one another.

#include <vector>

#include "engine/base/handle.h"
#include "engine/render/animator.h"
#include "engine/scene/component.h"

namespace ui {

class VariableAnimationTimePlayer final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Animator>> animas;

    void OnEnable() override;
};

}  // namespace ui
