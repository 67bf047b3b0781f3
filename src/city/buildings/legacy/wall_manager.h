#pragma once
// The first-generation Wall manager: its levels and its panel. While the panel shows, the camera holder stands
// square; hiding the panel turns it back to where it stood when the manager woke and ends the model's
// drag-to-turn.

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "city/buildings/legacy/base_building_manager_class.h"
#include "engine/base/handle.h"

namespace engine {
class Object;
}
namespace army {
class MoveModelNew;
}

namespace city::legacy {

class WallManager final : public BaseBuildingManagerClass {
public:
    static inline engine::Handle<WallManager> instance;
    engine::Handle<engine::Object> camTrans;
    engine::Handle<engine::Object> trapTimer;  // not read
    engine::Handle<army::MoveModelNew> moveModelNewScript;
    float trapTroopCapacity = 0.0f;  // scene value
    glm::quat camRotation{1.0f, 0.0f, 0.0f, 0.0f};

    float TrapTroopCapacity() const { return trapTroopCapacity; }

    void Awake() override;
    void ActivateUIelement() override;
    void DeActivateUIelement() override;
};

}  // namespace city::legacy
