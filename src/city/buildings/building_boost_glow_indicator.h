#pragma once
// The glow on a plot while a shop boost runs on its building: red for the altar, green for production, white
// when switched off.

#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace city {

inline constexpr glm::vec4 kAltarGlow{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kProductionGlow{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kGlowOff{1.0f, 1.0f, 1.0f, 1.0f};

class BuildingBoostGlowIndicator final : public engine::Component {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> allParticleSystems;
    glm::vec4 boostGlowColor = kGlowOff;

    // Keeps the colour, gives it to every particle system as its start colour, then shows or hides the glow.
    void UpdateColorAndSetActiveToggle(glm::vec4 color, bool setActieState);
};

}  // namespace city
