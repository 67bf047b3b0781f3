#pragma once
// The castle view's ambience for the player's peace shield: the water's colour, the sun's colour and one object
// shown for each of three states (shield on, shield off, under attack). Exactly one state's object is shown.
//
// It also keeps whether the player's own shield is up. That is the player's state, not a map object's: the map
// recycles its castle objects for whoever stands in view, so the marches ask here before an attack. The own
// castle's record on the map, a shield raised or restored at start-up and the player's own shield-end push set
// and clear it.

#include <memory>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/material.h"
#include "engine/render/scene_light.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace world {

class PeaceShieldManager final : public engine::Component {
public:
    struct WaterAndDirectionalLightsColors {
        glm::vec3 directionalLightcolor = engine::SceneLight{}.sunColor;
        glm::vec4 waterColor{1.0f, 1.0f, 1.0f, 0.0f};  // no tint
        engine::Handle<engine::Object> objectGO;
    };

    static inline engine::Handle<PeaceShieldManager> instance;
    WaterAndDirectionalLightsColors waterDirColorOnBeingAttacked;
    WaterAndDirectionalLightsColors waterDirColorPeaceShieldOn;
    WaterAndDirectionalLightsColors waterDirColorPeaceShieldOff;
    std::shared_ptr<engine::Material> waterMaterial;

    // Ambience, and for on and off the own shield's state too.
    void PeaceShieldOn();
    void PeaceShieldOff();
    void OnBeingAttacked();

    // Whether the player's own shield is up; false while no gameplay scene stands.
    static bool OwnShieldUp();
    // The state alone, without the ambience: a shield restored at start-up, before the map shows the castle.
    void SetOwnShieldUp(bool up);
    bool ownShieldUp = false;

    void Awake() override;

private:
    void Apply(const WaterAndDirectionalLightsColors& state);
    engine::Handle<engine::Object> shown_;
};

}  // namespace world
