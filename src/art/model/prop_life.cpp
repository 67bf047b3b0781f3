/*
 * Supplies the settings that move the props: a looping clip that turns and stretches a flag's
 * cloth, and a particle setup for smoke.
 */
#include "art/model/prop_life.h"

#include "art/palette.h"
#include "engine/render/animator.h"

namespace art {

std::shared_ptr<const engine::AnimationClip> FlagWaveClip() {
    // Built on the first call and then shared by all callers, hence the pointer to const.
    static const std::shared_ptr<const engine::AnimationClip> clip = [] {
        auto wave = std::make_shared<engine::AnimationClip>();
        wave->name = "wave";
        wave->length = 1.2f;
        // In both curves the last key repeats the first at 1.2, the clip's length, so the loop
        // closes without a jump.
        wave->curves.push_back(
            {"Cloth",
             engine::AnimatedProperty::Rotation,
             {{0.0f, {0, -14, 0}}, {0.3f, {3, 2, -4}}, {0.6f, {0, 14, 0}}, {0.9f, {-3, 2, 4}}, {1.2f, {0, -14, 0}}}});
        wave->curves.push_back({"Cloth",
                                engine::AnimatedProperty::Scale,
                                {{0.0f, {1, 1, 1}}, {0.6f, {0.9f, 1.04f, 1}}, {1.2f, {1, 1, 1}}}});
        return wave;
    }();
    return clip;
}

engine::ParticleSettings ChimneySmoke(int capacity) {
    engine::ParticleSettings smoke = engine::ParticleSettings::Smoke();
    smoke.capacity = capacity;
    // At 3.5 puffs a second living 3 s each, about 10 are alive at once; a smaller capacity thins
    // the plume.
    smoke.rate = 3.5f;
    smoke.lifetime = 3.0f;
    smoke.startSize = 0.22f;
    smoke.endSize = 0.75f;
    smoke.velocity = {0.1f, 0.75f, 0.0f};
    smoke.acceleration = {0.18f, 0.0f, -0.05f};
    smoke.startColor = glm::vec4(Srgb(colors::Smoke), 0.9f);
    smoke.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    return smoke;
}

}  // namespace art
