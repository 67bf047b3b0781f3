#pragma once
// The speed-up of a city timer, paid with an owned item: the request, the item taken off once the server
// agrees, and the timer built again from the server's answer under the same identifier. Every city and
// construction timer's `onUseSeedUp` ends here.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "core/frame/base_manager.h"
#include "core/timers/speed_up_data.h"

namespace core {

class CastleSpeedUp final : public BaseManager<CastleSpeedUp> {
public:
    // What the shop gives: the shop id of an owned item row, and taking units of it off the inventory.
    struct Hooks {
        std::function<std::string(const std::any& packData)> shopIdOf;
        std::function<void(const std::any& packData, std::int32_t quantity)> OnItemUsed;
    };
    static Hooks& hooks();

    // Posts the speed-up; on the server's success takes the items and rebuilds the timer.
    void castleViewSpeedUp(const SpeedUpData& data);
    // Builds the sped-up timer again from the answer's text. A finished activity leaves the timer removed
    // until the server's completion event; a timer kind with no builder runs on unchanged.
    void updateCastleViewTimerOnSpeedUp(const std::string& jsondata);

    // A copy without its answer action, so that a repeated speed-up gets its own.
    static SpeedUpData createKingdomViewSpeedUpData(const SpeedUpData& val);
    // A speed-up action that sends the chosen item at once (forge timers, and a construction timer rebuilt
    // after a speed-up).
    static OnSpeedUp PayAtOnce();

private:
    void OnSpeedUpAnswer(const SpeedUpData& data, const std::string& answer);
};

}  // namespace core
