#pragma once
// One march coming towards the player's castle, as the Part that starts it hands it to the watchtower. Keyed by
// the march timer's id, which also removes it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "marches/march_requests/march_request_records.h"

namespace marches {

struct WatchTowerDataHolder {
    std::string id;
    std::string allianceTag;  // empty without an alliance
    std::string allianceName;
    std::string userName;
    std::string marchPurpose;     // a WatchTowerMarchType name
    std::string userCoordinates;  // "X: 12, Y: 40", where the march comes from
    std::string arrivalTime;      // seconds until it arrives, as a decimal number
    std::optional<std::vector<UsersMarchingTroopData>> troopData;
    std::string heroName;
    std::int32_t heroLevel = 0;
};

}  // namespace marches

namespace EnumData {

// Why a march comes; a warning carries its name.
enum class WatchTowerMarchType : std::int32_t {
    Attacking = 0,
    Scouting = 1,
    Ralling = 2,
    Returning = 3,
    DonatingTroops = 4,
    DonatingResources = 5
};
VH_JSON_ENUM(WatchTowerMarchType, Attacking, Scouting, Ralling, Returning, DonatingTroops, DonatingResources)

// How a warning row tells the troops: one line with a rough count, a rough count for each kind with its type, or
// the exact count of each kind with its type.
enum class WatchTowerTroopDataVisiblity : std::int32_t {
    ShowTroopEstimate = 0,
    ShowTroopEstimateWithTroopType = 1,
    ShowExactTroopCountWithTroopType = 2
};
VH_JSON_ENUM(WatchTowerTroopDataVisiblity, ShowTroopEstimate, ShowTroopEstimateWithTroopType,
             ShowExactTroopCountWithTroopType)

// The watchtower's row templates, found in its pool by name.
enum class WatchtowerPool : std::int32_t { WatchTowerBenefitsPrefab = 0, WatchTowerNotificationPrefab = 1 };
VH_JSON_ENUM(WatchtowerPool, WatchTowerBenefitsPrefab, WatchTowerNotificationPrefab)

}  // namespace EnumData
