#pragma once
// What one warning row shows, and how much of a coming march the watchtower's level reveals.

#include <cstdint>
#include <string>
#include <vector>

#include "marches/watchtower/watch_tower_data_holder.h"

namespace marches {

struct WatchTowerData {
    bool showUserNameAndMarchPurpose = false;
    std::string userName;
    std::string marchPurpose;
    bool showCoordinatesAndArrivalTime = false;
    std::string userCoordinates;
    std::string arrivalTime;
    bool showTroopInfo = false;
    std::vector<UsersMarchingTroopData> troopData;  // empty where the troops stay hidden
    EnumData::WatchTowerTroopDataVisiblity troopDataVisiblity =
        EnumData::WatchTowerTroopDataVisiblity::ShowTroopEstimate;
    bool showHeroInfo = false;
    std::string heroName;
    std::string heroLevel;  // empty below the level that tells it
};

// The row of a warning as a watchtower of `level` sees it (-1 without a watchtower). From level 18 on, every
// level reveals all.
WatchTowerData WatchTowerDataFor(const WatchTowerDataHolder& holder, std::int32_t level);

}  // namespace marches
