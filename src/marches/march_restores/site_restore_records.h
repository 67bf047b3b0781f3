/*
 * Mirrors the server's three lists of site marches as plain structs, each reply being a success
 * flag, a message and its rows. The start-up handlers parse a reply into one of them and copy a
 * few members of each row into a common form: id, state, times, target cell, hero and recall cell.
 * Each field list must stay in step with its struct, since it ties the members to the keys of the
 * reply.
 */
#pragma once
// The running monster hunts, encampments and gathering marches as the start-up fetches list them: one row a
// march, with its target's map element, its times and state, and its hero. A nested record that is absent or null
// reads as its defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"
#include "marches/march_requests/site_reply_records.h"

namespace marches {

// The cell where a recalled march turned for home.
struct SiteRecallXY {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
// Members are matched by name, so renaming one changes the key that is read; only v is given its
// key by hand.
VH_JSON_FIELDS(SiteRecallXY, x, y)

// A march's target on the map: a monster's lair or a resource tile.
struct Kingdomviewdata {
    std::string _id;
    std::string element_id;
    std::int32_t min_x = 0;
    std::int32_t min_y = 0;
    std::int32_t max_x = 0;
    std::int32_t max_y = 0;
    // The centre is the cell the restores take as the march's target; the min and max corners play
    // no part in that.
    std::int32_t center_x = 0;
    std::int32_t center_y = 0;
    std::string kingdom_id;
    engine::RawJson Created_date;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
};
VH_JSON_FIELDS(Kingdomviewdata, _id, element_id, min_x, min_y, max_x, max_y, center_x, center_y, kingdom_id,
               Created_date, (v, "__v"))

struct Monsterkingdomdata {
    std::string _id;
    std::string kingdom_view_id;
    std::string kingdom_id;
    std::string monster_name;
    // Sixty-four bits, unlike the numbers below it, so a total above 2,147,483,647 still fits.
    std::int64_t total_resource = 0;
    std::int32_t xp = 0;
    std::int32_t hp = 0;
    std::int32_t dp = 0;
    std::int32_t level = 0;
    engine::RawJson Created_date;
    std::int32_t v = 0;  // "__v"
};
VH_JSON_FIELDS(Monsterkingdomdata, _id, kingdom_view_id, kingdom_id, monster_name, total_resource, xp, hp, dp, level,
               Created_date, (v, "__v"))

struct Monstertroopdata {
    std::string _id;
    std::int32_t troop_count = 0;
    std::int32_t die_troop_count = 0;
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::string user_monster_id;
    engine::RawJson Created_date;
    std::int32_t v = 0;  // "__v"
};
VH_JSON_FIELDS(Monstertroopdata, _id, troop_count, die_troop_count, troop_statistics_id, troop_trained_id,
               user_monster_id, Created_date, (v, "__v"))

struct MonsterAttackTroopsDataUnit {
    std::string _id;
    // Time already run, against total_time: 120 of 300 leaves 180. The row has no separate return
    // times, so this pair counts both on the way out and on the way home.
    std::int32_t execution_time = 0;
    std::int32_t total_time = 0;
    std::string user_id;
    std::string kingdom_view_id;
    std::int32_t state = 0;
    // When empty, the way home starts at the target's cell instead.
    std::optional<SiteRecallXY> recall_xy;
    engine::RawJson Created_date;
    std::int32_t v = 0;  // "__v"
    SiteHeroDetails userherodetails;
    Kingdomviewdata kingdomviewdata;
    Monsterkingdomdata monsterkingdomdata;
    std::vector<Monstertroopdata> monstertroopdata;
};
VH_JSON_FIELDS(MonsterAttackTroopsDataUnit, _id, execution_time, total_time, user_id, kingdom_view_id, state, recall_xy,
               Created_date, (v, "__v"), userherodetails, kingdomviewdata, monsterkingdomdata, monstertroopdata)

struct MonsterAttackTroopsData {
    // Starts false, and the handler restores rows only if it reads true.
    bool success = false;
    std::string message;
    std::vector<MonsterAttackTroopsDataUnit> data;
};
VH_JSON_FIELDS(MonsterAttackTroopsData, success, message, data)

struct EncampmentTimerDataUnit {
    std::string _id;
    std::int32_t execution_time = 0;
    std::int32_t total_time = 0;
    engine::RawJson Created_date;
    std::string user_id;
    std::int32_t state = 0;
    std::optional<SiteRecallXY> recall_xy;
    std::string kingdom_view_id;
    std::string other_kingdom_view_id;
    // Its stats key does two jobs: it is the stage's hero key and, when not empty, it lets the
    // restore mark the hero as out.
    SiteHeroDetails userherodetails;
    // Stands where the other two kinds have kingdomviewdata: the target cell is read from here.
    EncampmentTileDetails encampmenttiledetails;
    std::vector<EncampmentTroopDetail> encampmenttroopdetails;
};
VH_JSON_FIELDS(EncampmentTimerDataUnit, _id, execution_time, total_time, Created_date, user_id, state, recall_xy,
               kingdom_view_id, other_kingdom_view_id, userherodetails, encampmenttiledetails, encampmenttroopdetails)

struct EncampmentTimerData {
    bool success = false;
    std::string message;
    std::vector<EncampmentTimerDataUnit> data;
};
VH_JSON_FIELDS(EncampmentTimerData, success, message, data)

struct Resourcetilekingdomdata {
    std::string _id;
    std::string kingdom_view_id;
    std::string kingdom_id;
    std::string resource_tile_name;
    std::int64_t total_resource = 0;
    std::int32_t time_duration = 0;
    std::int32_t level = 0;
    engine::RawJson Created_date;
    std::int32_t v = 0;  // "__v"
};
VH_JSON_FIELDS(Resourcetilekingdomdata, _id, kingdom_view_id, kingdom_id, resource_tile_name, total_resource,
               time_duration, level, Created_date, (v, "__v"))

struct ResourceTileTimerResponseData {
    std::string _id;
    std::int32_t execution_time = 0;
    std::int32_t total_time = 0;
    // The gathering has its own clock: in states 2 and 5 the timer counts gathering_execution_time
    // against gathering_time, in the other restored states execution_time against total_time.
    std::int32_t gathering_time = 0;
    std::int32_t gathering_execution_time = 0;
    std::int32_t gathered_resources = 0;
    std::string user_id;
    // Preferred as the tile's id; when it is empty, the _id inside kingdomviewdata takes its
    // place.
    std::string kingdom_view_id;  // the tile's map element
    std::int32_t state = 0;
    std::optional<SiteRecallXY> recall_xy;
    engine::RawJson Created_date;
    std::int32_t v = 0;  // "__v"
    Kingdomviewdata kingdomviewdata;
    Resourcetilekingdomdata resourcetilekingdomdata;
    SiteHeroDetails userherodetails;
};
VH_JSON_FIELDS(ResourceTileTimerResponseData, _id, execution_time, total_time, gathering_time, gathering_execution_time,
               gathered_resources, user_id, kingdom_view_id, state, recall_xy, Created_date, (v, "__v"),
               kingdomviewdata, resourcetilekingdomdata, userherodetails)

struct ResourceTileTimerResponse {
    bool success = false;
    std::string message;
    std::vector<ResourceTileTimerResponseData> data;
};
VH_JSON_FIELDS(ResourceTileTimerResponse, success, message, data)

}  // namespace marches
