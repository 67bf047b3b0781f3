#pragma once
// The one maker of march timers. Whoever starts a march (a request's reply, a restore at start-up, a push, a
// rebuild after a speed-up or recall) builds its record here, registers it with TimeManager::AddTimerMaster and
// then gives it its option buttons. The record carries its bar in the family's timer list and, for every kind
// but a gathering and a scheduled rally, its line on the map with the marker, which the countdown moves.
//
// A march keeps one id from start to end. While a timer runs under an id, no second march is built for it: the
// factory answers null and builds no bar, line or marker, so an event that comes twice leaves nothing behind.
//
// The six colours, the line's width and height and the line templates are settings of the scene.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/frame/base_manager.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/speed_up_data.h"
#include "engine/base/handle.h"
#include "marches/march_timers/march_enums.h"

namespace ui {
class ObjectPool;
}

namespace marches {

class AttackScoutNotificationUnit;

class TroopAttackManager : public core::BaseManager<TroopAttackManager> {
public:
    using core::BaseManager<TroopAttackManager>::BaseManager;

    glm::vec4 attackAndRallyLinesColor{1.0f};
    glm::vec4 scoutLineColor{1.0f};
    glm::vec4 sendResourcesColor{1.0f};
    glm::vec4 troopDonationColor{1.0f};
    glm::vec4 heroReturnMarchColor{1.0f};
    glm::vec4 kingMarchColor{1.0f};                          // every march of a king, whatever its family
    float notifierTileSize = 0.3f;                           // the line's width, cells
    float troopHeight = 0.04f;                               // how far above its ends' height the line lies
    engine::Handle<ui::ObjectPool> troopAttackNotifierPool;  // one line template for each TroopAttackPool name

    // A new, unregistered march timer from `attacker` to `defender` (the order of travel), or null when a timer
    // runs under `timerDicID` already. No hero keys: none are shown.
    std::shared_ptr<core::KingdomViewTimerDataUnit> GetKingdomViewTimer(
        glm::ivec2 attacker, glm::ivec2 defender, const std::string& attacker_username, std::int32_t totalTime,
        std::int32_t executionTime, const std::string& timerDicID, EnumData::MarchTimerTypes marchType,
        EnumData::MarchMasterTypes masterMarchType,
        const std::optional<std::vector<std::string>>& user_hero_stats_key_arr = std::nullopt);
    // Gives a record its family's line template and colour, and lays its line with the marker and heroes unless
    // its kind has none; for a march whose record its creator built (a hero's way home).
    void ShowMarch(core::KingdomViewTimerDataUnit& timer);
    // Lays a line of that template and colour from the first cell to the second; its marker, or null.
    AttackScoutNotificationUnit* InitialArmyToEnemyPos(glm::ivec2 attacker, glm::ivec2 defender,
                                                       const std::string& guideLinePoolElementName, glm::vec4 color);

    // The speed-up hook the table gives a kind (empty for a kind without one), for a march whose record its
    // creator built.
    static core::OnSpeedUp SpeedUpHookOf(EnumData::MarchTimerTypes kind);
    // A copy of a speed-up request without its answer's action.
    static core::SpeedUpData createKingdomViewSpeedUpData(const core::SpeedUpData& data);
};

}  // namespace marches
