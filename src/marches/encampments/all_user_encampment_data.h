#pragma once
// The player's encampments as the list reads them: every encampment march the server keeps for the player, on
// its way or held, with the troops it holds and its cell.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"
#include "marches/march_requests/site_reply_records.h"

namespace marches::AllUserEncampmentData {

struct RecallXy {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
VH_JSON_FIELDS(RecallXy, x, y)

using Herostatdata = SiteHeroStatData;
using Userherodetails = SiteHeroDetails;
using Encampmenttiledetails = EncampmentTileDetails;
using Encampmenttroopdetail = EncampmentTroopDetail;

struct Datum {
    std::string _id;
    std::int32_t execution_time = 0;
    std::string user_hero_id;
    std::int32_t total_time = 0;
    engine::RawJson Created_date;
    std::string user_id;
    std::int32_t state = 0;
    std::optional<RecallXy> recall_xy;
    std::string kingdom_view_id;
    Userherodetails userherodetails;
    std::string other_kingdom_view_id;
    Encampmenttiledetails encampmenttiledetails;
    std::vector<Encampmenttroopdetail> encampmenttroopdetails;
};
VH_JSON_FIELDS(Datum, _id, execution_time, user_hero_id, total_time, Created_date, user_id, state, recall_xy,
               kingdom_view_id, userherodetails, other_kingdom_view_id, encampmenttiledetails, encampmenttroopdetails)

struct RootObject {
    bool success = false;
    std::string message;
    std::vector<Datum> data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace marches::AllUserEncampmentData
