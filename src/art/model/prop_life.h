#pragma once
// The quiet life of the props: the wave of a flag's cloth and the smoke over a chimney, the same in the city,
// the village and every picture made of them.

#include <memory>

#include "engine/render/particle_system.h"

namespace engine {
struct AnimationClip;
}

namespace art {

// "wave": the child "Cloth" sways and ripples through one 1.2 s loop.
std::shared_ptr<const engine::AnimationClip> FlagWaveClip();
// A slow grey plume that drifts with the wind and fades to nothing in 3 s; `capacity` puffs at the most.
engine::ParticleSettings ChimneySmoke(int capacity);

}  // namespace art
