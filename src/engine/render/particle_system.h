#pragma once
// Smoke, sparks and dust: particles simulated on the CPU in a pool fixed at its capacity, drawn as camera-facing
// quads batched with every other flat thing of the same texture. Nothing is allocated once it runs.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/texture_store.h"
#include "engine/render/world_quads.h"
#include "engine/scene/component.h"

namespace engine {

struct ParticleSettings {
    int capacity = 32;
    float rate = 4.0f;  // particles a second
    float lifetime = 3.0f;
    glm::vec3 velocity{0.0f, 0.8f, 0.0f};
    float spread = 0.15f;                       // random velocity added in each direction
    glm::vec3 acceleration{0.25f, 0.0f, 0.0f};  // wind, gravity
    float startSize = 0.35f;                    // half width, metres
    float endSize = 0.9f;
    glm::vec4 startColor{1.0f};  // sRGB with alpha
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float fadeIn = 0.15f;  // share of the life over which alpha rises
    TextureId texture;
    float duration = 0.0f;  // seconds of emission after Play(); 0: emits for as long as it runs
    int burst = 0;          // particles released at once by Play()

    static ParticleSettings Smoke();
    static ParticleSettings Sparks();
    static ParticleSettings Dust();
};

class ParticleSystem final : public CloneableComponent<ParticleSystem, Component>, public WorldQuadSource {
public:
    explicit ParticleSystem(ParticleSettings settings = ParticleSettings::Smoke(), std::uint32_t seed = 1);

    ParticleSettings settings;
    bool emitting = true;
    // The renderer's material, when one is given: its colour is every particle's colour, each still fading by
    // its own alpha (times the material's), and its texture, if it has one, replaces the settings' picture.
    std::shared_ptr<const Material> material;

    // Advances the simulation; the engine calls it each frame with the game's time.
    void Simulate(float seconds);
    // Places `seconds` worth of particles at once, as if it had been running.
    void Prewarm(float seconds);
    int LiveCount() const;
    // Starts afresh: clears what is in flight, releases the burst and emits for the settings' duration.
    void Play();
    // Seconds from Play() until the last particle is gone; 0 for one that emits without end.
    float Duration() const;
    // Whether it still emits or shows a particle.
    bool IsAlive() const { return emitting || LiveCount() > 0; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void EmitQuads(WorldQuads& quads, const Camera& camera) const override;
    std::uint32_t QuadLayer() const override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;  // 0: free
    };
    float Random(float low, float high);
    void Spawn();

    std::vector<Particle> pool_;
    float owed_ = 0.0f;
    float elapsed_ = 0.0f;  // since Play()
    std::uint32_t seed_;
};

}  // namespace engine
