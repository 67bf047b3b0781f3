#pragma once
// The gift icon's two states: idle, and ready to claim (it bounces). The state survives the icon being hidden.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace progression {

class GiftRewardStateController final : public engine::Component {
public:
    static constexpr const char* GiftReadyToClaimBool = "GiftReadyToClaim";

    engine::Handle<engine::Animator> animator;
    bool isActive = false;

    void PlayClaimRewardAnimation();
    void PlayGiftIdleAnimation();

    void Awake() override;
    void OnEnable() override;

private:
    void Apply();
};

}  // namespace progression
