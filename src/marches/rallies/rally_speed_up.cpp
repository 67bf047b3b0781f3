/*
 * Makes the handler a rally march's timer calls when its speed-up is pressed: it copies the press,
 * marks the copy as able to show a speed-up and hands it to the shared march hook.
 */
#include "marches/rallies/rally_speed_up.h"

#include "engine/base/log.h"
#include "marches/march_timers/march_hooks.h"
#include "marches/march_timers/troop_attack_manager.h"

namespace marches {

core::OnSpeedUp RallyMarchSpeedUp(EnumData::MarchTimerTypes kind) {
    return [kind](const core::SpeedUpData& pressed) {
        core::SpeedUpData data = pressed;
        data.canShowSpeedUp = true;
        const auto& speedUp = MarchHooks::Get().speedUp;
        // The hook is read at each press, so a handler made before the hook is wired works once it
        // is.
        if (!speedUp) {
            engine::Log("marches: no speed-up is wired for {}; skipped", data.timerID);
            return;
        }
        speedUp(SpeedUpPath::rallyJoinMarchSpeedUp, kind, TroopAttackManager::createKingdomViewSpeedUpData(data));
    };
}

}  // namespace marches
