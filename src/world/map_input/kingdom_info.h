#pragma once
// The map target chosen last: whom or what the set-out screen and the march requests aim at. The popup's
// operations write it; what an operation does not name keeps its earlier value.

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "world/kingdom/kingdom_enums.h"

namespace world {

// What a march at a castle is for.
enum class ActionType { CastleAttack = 0, CastleRally = 1, JoinRally = 2 };

class KingdomInfo final : public engine::Component {
public:
    std::string recentEnemyUserID;
    std::string recentEnemyUserName;
    static inline engine::Handle<KingdomInfo> instance;
    std::string recentMonsterAttackName;
    std::string recentMonsterAttackId;  // the monster's map element id
    std::int32_t recentMonsterAttackLevel = 0;
    std::string recentResourceTile;
    KingdomObjectType currentAttackTarget{};
    ActionType actionType = ActionType::CastleAttack;

    void Awake() override;
};

}  // namespace world
