/*
 * Runs a fixed pool of particles and turns the live ones into camera-facing triangles. Update
 * feeds the frame time to Simulate, which ages and moves particles first and then spawns new ones
 * at the owner's position; EmitQuads reads the pool without changing it. A slot with life 0 is
 * free, and expiry, Spawn, Play and LiveCount all go by that mark.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include <glm/gtc/matrix_access.hpp>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"
#include "engine/scene/object.h"

namespace engine {

ParticleSettings ParticleSettings::Smoke() { return {}; }

ParticleSettings ParticleSettings::Sparks() {
    ParticleSettings s;
    s.capacity = 48;
    s.rate = 20.0f;
    s.lifetime = 0.8f;
    s.velocity = {0.0f, 2.2f, 0.0f};
    s.spread = 1.0f;
    s.acceleration = {0.0f, -4.0f, 0.0f};
    s.startSize = 0.06f;
    s.endSize = 0.02f;
    s.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
    s.endColor = {1.0f, 0.45f, 0.1f, 0.0f};
    s.fadeIn = 0.0f;
    return s;
}

ParticleSettings ParticleSettings::Dust() {
    ParticleSettings s;
    s.capacity = 24;
    s.rate = 6.0f;
    s.lifetime = 1.6f;
    s.velocity = {0.0f, 0.3f, 0.0f};
    s.spread = 0.6f;
    s.acceleration = {0.0f, -0.1f, 0.0f};
    s.startSize = 0.2f;
    s.endSize = 0.6f;
    s.startColor = {0.88f, 0.78f, 0.58f, 0.7f};
    s.endColor = {0.88f, 0.78f, 0.58f, 0.0f};
    return s;
}

ParticleSystem::ParticleSystem(ParticleSettings particleSettings, std::uint32_t seed)
    : CloneableComponent<ParticleSystem, Component>(kUpdatePhase), settings(particleSettings), seed_(seed) {
    // Sized once, with at least one slot; changing settings.capacity later does not resize the
    // pool.
    pool_.resize(std::size_t(std::max(settings.capacity, 1)), Particle{{}, {}, 0.0f, 0.0f});
}

void ParticleSystem::OnEnable() { RenderRegistry::Get().Add(static_cast<WorldQuadSource&>(*this)); }
void ParticleSystem::OnDisable() { RenderRegistry::Get().Remove(static_cast<WorldQuadSource&>(*this)); }
std::uint32_t ParticleSystem::QuadLayer() const { return std::uint32_t(Owner().Layer()); }

float ParticleSystem::Random(float low, float high) {
    // Unsigned wraparound keeps the seed within 32 bits, so dividing by 2^32 maps it to 0-1; the
    // same seed repeats the same sequence.
    seed_ = seed_ * 1664525u + 1013904223u;
    return low + (high - low) * (float(seed_) / 4294967296.0f);
}

void ParticleSystem::Spawn() {
    // Takes the first free slot; with the pool full the loop runs out and the particle is dropped,
    // not postponed.
    for (Particle& p : pool_) {
        if (p.life > 0.0f) continue;
        const glm::vec3 jitter(Random(-1, 1), Random(-1, 1), Random(-1, 1));
        p = {Owner().WorldPosition(), settings.velocity + jitter * settings.spread, 0.0f,
             settings.lifetime * Random(0.8f, 1.2f)};
        return;
    }
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& p : pool_) {
        if (p.life <= 0.0f) continue;
        p.age += seconds;
        // Expiring at age >= life keeps age / life below 1 for EmitQuads.
        if (p.age >= p.life) {
            p.life = 0.0f;
            continue;
        }
        p.velocity += settings.acceleration * seconds;
        p.position += p.velocity * seconds;
    }
    if (!emitting) return;
    elapsed_ += seconds;
    // The step that reaches the duration releases nothing more; live particles go on until they
    // expire.
    if (settings.duration > 0.0f && elapsed_ >= settings.duration) {
        emitting = false;
        owed_ = 0.0f;
        return;
    }
    // Fractions carry over: at rate 4 and steps of 0.1 s, owed_ goes 0.4, 0.8, 1.2, so the third
    // step spawns one and keeps 0.2.
    owed_ += settings.rate * seconds;
    while (owed_ >= 1.0f) {
        owed_ -= 1.0f;
        Spawn();
    }
}

void ParticleSystem::Prewarm(float seconds) {
    // Small steps instead of one long one, so that births are spread over the time and early
    // particles have aged and moved by the end.
    for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) Simulate(1.0f / 30.0f);
}

void ParticleSystem::Play() {
    // Freeing the pool first gives the burst every slot; a burst larger than the pool is cut
    // short.
    for (Particle& p : pool_) p.life = 0.0f;
    owed_ = 0.0f;
    elapsed_ = 0.0f;
    emitting = true;
    for (int i = 0; i < settings.burst; ++i) Spawn();
}

float ParticleSystem::Duration() const {
    if (settings.duration <= 0.0f) return 0.0f;
    return settings.duration + settings.lifetime * 1.2f;  // the longest life a particle can draw
}

int ParticleSystem::LiveCount() const {
    int live = 0;
    for (const Particle& p : pool_) live += p.life > 0.0f ? 1 : 0;
    return live;
}

void ParticleSystem::Update() { Simulate(Time().deltaTime); }

void ParticleSystem::EmitQuads(WorldQuads& quads, const Camera& camera) const {
    const glm::mat4 view = camera.ViewMatrix();
    // The view's first two rows are the camera's right and up in world space.
    const glm::vec3 right = glm::vec3(glm::row(view, 0)), up = glm::vec3(glm::row(view, 1));
    const TextureId texture = material && material->texture ? material->texture : settings.texture;
    quads.UseTexture(texture);
    for (const Particle& p : pool_) {
        if (p.life <= 0.0f) continue;
        const float t = p.age / p.life;
        const float size = glm::mix(settings.startSize, settings.endSize, t);
        glm::vec4 color = glm::mix(settings.startColor, settings.endColor, t);
        // With fadeIn 0.15, t = 0.075 halves the alpha.
        if (settings.fadeIn > 0.0f && t < settings.fadeIn) color.a *= t / settings.fadeIn;
        // The material's rgb replaces the mixed colour; only the alphas are multiplied.
        if (material) color = glm::vec4(glm::vec3(material->color), color.a * material->color.a);
        const std::uint32_t packed = PackColor(color);
        if (texture) {
            const glm::vec3 corners[4] = {p.position + (-right - up) * size, p.position + (right - up) * size,
                                          p.position + (right + up) * size, p.position + (-right + up) * size};
            quads.AddQuad(corners, {0.0f, 1.0f, 1.0f, 0.0f}, packed);
            continue;
        }
        // Without a picture a particle is a flat octagon, in keeping with the faceted models.
        constexpr float kStep = 6.2831853f / 8.0f;
        for (int k = 0; k < 8; ++k) {
            const glm::vec3 a = right * std::cos(kStep * k) + up * std::sin(kStep * k);
            const glm::vec3 b = right * std::cos(kStep * (k + 1)) + up * std::sin(kStep * (k + 1));
            quads.AddTriangle(p.position, p.position + a * size, p.position + b * size, packed);
        }
    }
}

}  // namespace engine
