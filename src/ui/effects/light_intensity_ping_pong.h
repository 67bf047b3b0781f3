#pragma once
// Makes lamps and torches flicker. Our lights are lit meshes (a lantern's glass, a brazier's coals), so the
// flicker varies the brightness of their tint: a slow swell between `minIntensity` and `maxIntensity`, each
// light a little out of step with the next, or, with `randomizeFlicker`, a restless jitter like a flame's.

#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace ui {

class LightIntensityPingPong final : public engine::Component {
public:
    LightIntensityPingPong() : Component(engine::kUpdatePhase) {}

    std::vector<engine::Handle<engine::MeshRenderer>> lightsToFlicker;
    bool randomizeFlicker = false;
    float minIntensity = 0.75f;
    float maxIntensity = 1.15f;
    float speed = 0.6f;  // swells a second

    void Update() override;

private:
    std::vector<float> intensity_;
};

}  // namespace ui
