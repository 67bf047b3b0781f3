// What a plot shows over its building: the site while it is built, the dust when it is pulled down and the glow
// of a boost.
#include <memory>

#include "art/city/city_assembly.h"
#include "art/city/city_models.h"
#include "art/model/prop_parts.h"
#include "art/palette.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"

namespace art {
namespace {

// The rings of a glow, from the bright inner edge to the faint outer one: radii in metres and alpha.
struct GlowRing {
    float inner, outer, alpha;
};
// Each ring starts at the radius where the one before ends, so the bands neither overlap nor leave
// gaps. The order matters as well, because SetBoostGlowTint matches alphas to rings by index.
constexpr GlowRing kGlowRings[] = {{2.2f, 2.6f, 0.75f}, {2.6f, 3.0f, 0.42f}, {3.0f, 3.5f, 0.18f}};

std::shared_ptr<engine::Mesh> SiteMesh() {
    static std::weak_ptr<engine::Mesh> cached;
    std::shared_ptr<engine::Mesh> mesh = cached.lock();
    if (!mesh) {
        ModelBuilder b(61);
        BuildingSite(b);
        mesh = b.Finish("building site");
        cached = mesh;
    }
    return mesh;
}

std::shared_ptr<const engine::AnimationClip> PulseClip() {
    static const std::shared_ptr<const engine::AnimationClip> clip = [] {
        auto pulse = std::make_shared<engine::AnimationClip>();
        pulse->name = "pulse";
        pulse->length = 2.4f;
        // The first and last keys are equal, so the pulse repeats without a jump.
        pulse->curves.push_back({"",
                                 engine::AnimatedProperty::Scale,
                                 {{0.0f, glm::vec3(0.96f)}, {1.2f, glm::vec3(1.06f)}, {2.4f, glm::vec3(0.96f)}}});
        return pulse;
    }();
    return clip;
}

}  // namespace

engine::Object& BuildConstructionSite(engine::Object& parent) {
    engine::Object& site = ShowMesh(parent, "Construction Site", SiteMesh(), {0, 0, 0}, 0.0f, 1.05f);
    // The site starts hidden; the caller activates the returned object when building begins.
    site.SetActive(false);
    return site;
}

engine::Object& BuildDestructionBurst(engine::Object& parent) {
    engine::Object& burst = parent.AddChild("Destruction Burst");
    burst.SetLocalPosition({0, 0.8f, 0});
    engine::ParticleSettings dust = engine::ParticleSettings::Dust();
    // The burst of 36 and 18 a second over 1.2 s make about 58 particles. With a lifetime of 1.5 s
    // none has died by then, so they must all fit into the 64.
    dust.capacity = 64;
    dust.burst = 36;
    dust.rate = 18.0f;
    dust.duration = 1.2f;
    dust.lifetime = 1.5f;
    dust.velocity = {0.0f, 2.4f, 0.0f};
    dust.spread = 2.2f;
    // Against a rise of 2.4 this pull stops the dust after about 0.9 s, some 1.1 m up, and then it
    // sinks.
    dust.acceleration = {0.2f, -2.6f, 0.0f};
    dust.startSize = 0.35f;
    dust.endSize = 0.9f;
    dust.startColor = glm::vec4(Srgb(colors::Footing), 0.95f);
    dust.endColor = glm::vec4(Srgb(colors::Smoke), 0.0f);
    dust.fadeIn = 0.0f;
    auto& particles = burst.AddComponent<engine::ParticleSystem>(dust, 23);
    // Both switches start off, so the caller has to activate the object and also turn on emitting.
    particles.emitting = false;
    burst.SetActive(false);
    return burst;
}

engine::Object& BuildBoostGlow(engine::Object& parent) {
    engine::Object& glow = parent.AddChild("Boost Glow");
    glow.SetLocalPosition({0, 0.2f, 0});
    for (const GlowRing& ring : kGlowRings) {
        auto& shape = glow.AddComponent<engine::WorldRing>();
        shape.innerRadius = ring.inner;
        shape.outerRadius = ring.outer;
        // White is only a start; the tint call below sets the colour and needs the rings to be in
        // place already.
        shape.color = {1.0f, 1.0f, 1.0f, ring.alpha};
    }
    auto& animator = glow.AddComponent<engine::Animator>();
    animator.AddClip(PulseClip());
    animator.Play("pulse");
    SetBoostGlowTint(glow, Srgb(colors::Gilt));
    glow.SetActive(false);
    return glow;
}

// Recolours the rings in the order BuildBoostGlow added them. Other components, such as the
// animator, are passed over without using up an index.
void SetBoostGlowTint(engine::Object& glow, glm::vec3 color) {
    std::size_t index = 0;
    for (const auto& component : glow.Components()) {
        auto* ring = dynamic_cast<engine::WorldRing*>(component.get());
        if (!ring) continue;
        // The alpha comes from the table, so repeated tinting keeps the fade from 0.75 through
        // 0.42 to 0.18. A ring beyond the table keeps the alpha it has.
        const float alpha = index < std::size(kGlowRings) ? kGlowRings[index].alpha : ring->color.a;
        ring->color = glm::vec4(color, alpha);
        ++index;
    }
}

}  // namespace art
