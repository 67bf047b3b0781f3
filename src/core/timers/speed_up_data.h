#pragma once
// A speed-up or recall being paid for, handed from a timer to the item screen and back. `packData` is the
// owned item row the player chose (the shop's own record); the shop tells its shop id and takes the units off.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace core {

struct KingdomViewTimerDataUnit;

struct SpeedUpData {
    std::string timerID;
    std::string type;  // the item kind that pays: "SpeedUp" for city timers, "MarchSpeed" for marches
    std::int32_t quantity = 0;
    bool canShowSpeedUp = false;
    bool canRecall = false;
    std::function<void(const std::string& answer)> onResponseDone;
    std::any packData;
};

// The recall of a march, paid with a "RecallTroops" item.
struct RecallData {
    std::shared_ptr<KingdomViewTimerDataUnit> kingdomViewTimerDataUnit;
    std::string timerID;
    std::string type;
    std::int32_t quantity = 0;
    std::any packData;
};

using OnSpeedUp = std::function<void(const SpeedUpData& data)>;
using OnRecall = std::function<void(const RecallData& data)>;

}  // namespace core
