/*
 * Keeps a ready flag and pushes it into the animator on each change and again on every enable,
 * since Apply does nothing without an animator.
 */
#include "progression/gift/gift_reward_state_controller.h"

#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace progression {

void GiftRewardStateController::Awake() {
    // An animator assigned beforehand wins over the one on the same object.
    if (!animator) {
        if (auto* own = Owner().GetComponent<engine::Animator>()) animator = engine::Handle<engine::Animator>(*own);
    }
}

void GiftRewardStateController::OnEnable() { Apply(); }

void GiftRewardStateController::PlayClaimRewardAnimation() {
    isActive = true;
    Apply();
}

void GiftRewardStateController::PlayGiftIdleAnimation() {
    isActive = false;
    Apply();
}

void GiftRewardStateController::Apply() {
    auto* clips = animator.TryGet();
    if (clips == nullptr) return;
    clips->SetBool(GiftReadyToClaimBool, isActive);
    clips->Play(isActive ? "GiftReady" : "GiftIdle");
}

}  // namespace progression
