#include "ui/effects/variable_animation_time_player.h"

namespace ui {

void VariableAnimationTimePlayer::OnEnable() {
    for (std::size_t index = 0; index < animas.size(); ++index) {
        // The animator's parameters are numbers; a whole-number one carries the id.
        if (engine::Animator* animator = animas[index].TryGet()) animator->SetFloat("id", static_cast<float>(index));
    }
}

}  // namespace ui
