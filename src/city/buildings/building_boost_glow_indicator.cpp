/*
 * Hands one colour to the stored field, the glow's tint and the particle systems that still exist,
 * and then switches the whole object on or off.
 */
#include "city/buildings/building_boost_glow_indicator.h"

#include "art/city/city_models.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace city {

void BuildingBoostGlowIndicator::UpdateColorAndSetActiveToggle(glm::vec4 color, bool setActieState) {
    boostGlowColor = color;
    art::SetBoostGlowTint(Owner(), glm::vec3(color));
    for (const auto& handle : allParticleSystems) {
        if (engine::ParticleSystem* particles = handle.TryGet()) particles->settings.startColor = color;
    }
    Owner().SetActive(setActieState);
}

}  // namespace city
