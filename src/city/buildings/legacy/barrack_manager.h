#pragma once
// The first-generation Barracks manager: its levels and its panel; hiding the panel also ends the troop
// model's drag-to-turn.

#include <cstdint>
#include <string>

#include "city/buildings/legacy/base_building_manager_class.h"
#include "engine/base/handle.h"

namespace engine {
class Object;
}
namespace army {
class MoveModelNew;
}

namespace city::legacy {

class BarrackManager final : public BaseBuildingManagerClass {
public:
    static inline engine::Handle<BarrackManager> instance;
    std::int32_t maxTroopsToTrain = 0;  // scene value, not read
    engine::Handle<army::MoveModelNew> moveModelNewScript;
    engine::Handle<engine::Object> troopTimer;  // not read

    void Awake() override { instance = engine::Handle<BarrackManager>(*this); }
    // Always as an upgrade that did not come from the socket.
    void SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) override;
    void DeActivateUIelement() override;
};

}  // namespace city::legacy
