/*
 * Sets the animator's "run" flag, false to stand and true to run; without an animator nothing
 * happens.
 */
#include "ui/effects/animation_handler.h"

namespace ui {

void AnimationHandler::StartIdle() {
    if (engine::Animator* target = animator.TryGet()) target->SetBool("run", false);
}

void AnimationHandler::StartRunning() {
    if (engine::Animator* target = animator.TryGet()) target->SetBool("run", true);
}

}  // namespace ui
