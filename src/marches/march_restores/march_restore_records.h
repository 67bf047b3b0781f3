#pragma once
// The running attacks and scoutings as the start-up fetches list them: one row a march, with both castles' cells
// and names, its four times, its state, the cell where a recalled march turned and, for attacks, the troops and
// the heroes. A nested record that is absent or null reads as its defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "army/heroes/hero_records.h"
#include "engine/json/json_fields.h"
#include "marches/march_requests/march_request_records.h"

namespace marches {

struct RecallXY {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
VH_JSON_FIELDS(RecallXY, x, y)

// A castle's cell.
struct KingdomViewCell {
    std::int32_t center_x = 0;
    std::int32_t center_y = 0;
};
VH_JSON_FIELDS(KingdomViewCell, center_x, center_y)

struct UserNameDetail {
    std::string username;
};
VH_JSON_FIELDS(UserNameDetail, username)

// The hero summary of a march, as the army reads it in its own records.
using army::UserHeroDetails;

struct AllianceNameAndTag {
    std::string alliance_name;
    std::string alliance_tag;
    std::string tag;
};
VH_JSON_FIELDS(AllianceNameAndTag, alliance_name, alliance_tag, tag)

struct AttackerAllianceInfo {
    std::string _id;
    std::string alliance_id;
    std::int32_t rank = 0;
    AllianceNameAndTag alliancedata;
};
VH_JSON_FIELDS(AttackerAllianceInfo, _id, alliance_id, rank, alliancedata)

struct ActiveAttackArmyUnit {
    std::string _id;
    std::string user_hero_id;
    std::int32_t execution_time = 0;
    std::int32_t total_time = 0;
    std::int32_t return_time = 0;
    std::int32_t total_return_time = 0;
    engine::RawJson Created_date;
    std::string attacker_id;
    std::string defender_id;
    std::int32_t state = 0;
    std::string defender_hero_stat_key;
    std::string winner;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
    std::optional<RecallXY> recall_xy;
    KingdomViewCell attackerkingdomview;
    KingdomViewCell defenderkingdomview;
    UserNameDetail defenderuserdetail;
    UserNameDetail attackeruserdetail;
    std::vector<UsersMarchingTroopData> usersattackingtroopsdata;
    UserHeroDetails userherodetails;
    AttackerAllianceInfo attackerallianceinfo;
};
VH_JSON_FIELDS(ActiveAttackArmyUnit, _id, user_hero_id, execution_time, total_time, return_time, total_return_time,
               Created_date, attacker_id, defender_id, state, defender_hero_stat_key, winner, (v, "__v"), recall_xy,
               attackerkingdomview, defenderkingdomview, defenderuserdetail, attackeruserdetail,
               usersattackingtroopsdata, userherodetails, attackerallianceinfo)

struct ActiveAttackArmy {
    bool success = false;
    std::string message;
    std::vector<ActiveAttackArmyUnit> data;
};
VH_JSON_FIELDS(ActiveAttackArmy, success, message, data)

struct ActiveScoutingDataUnit {
    std::string _id;
    std::int32_t execution_time = 0;
    std::int32_t return_time = 0;
    engine::RawJson Created_date;
    std::string user_id;        // the scout's owner
    std::string other_user_id;  // the scouted player
    std::int32_t total_time = 0;
    std::int32_t total_return_time = 0;
    std::int32_t state = 0;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
    std::optional<RecallXY> recall_xy;
    KingdomViewCell attackerkingdomview;
    KingdomViewCell defenderkingdomview;
    UserNameDetail defenderuserdetail;
    UserNameDetail attackeruserdetail;
    AttackerAllianceInfo attackerallianceinfo;
};
VH_JSON_FIELDS(ActiveScoutingDataUnit, _id, execution_time, return_time, Created_date, user_id, other_user_id,
               total_time, total_return_time, state, (v, "__v"), recall_xy, attackerkingdomview, defenderkingdomview,
               defenderuserdetail, attackeruserdetail, attackerallianceinfo)

struct ActiveScoutingData {
    bool success = false;
    std::string message;
    std::vector<ActiveScoutingDataUnit> data;
};
VH_JSON_FIELDS(ActiveScoutingData, success, message, data)

}  // namespace marches
