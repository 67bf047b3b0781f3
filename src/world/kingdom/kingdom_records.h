#pragma once
// The map as the server sends it: one record for every map element (also the rows of the trees and big-areas
// answers), the castle owner's details, the three window answers, and the few smaller records of the map.
//
// Nested records and lists that an answer lacks read as present and empty, so the placement walks every list
// of every element without a test. The last three fields of an element are the client's own: the placement
// writes the name and kind it gives the element, and the popups read them back from the same row.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"
#include "marches/map_records/encampment_user_data.h"
#include "marches/map_records/march_entries.h"
#include "marches/map_records/monster_kingdoms_data.h"
#include "marches/map_records/resource_tile_kingdoms_data.h"
#include "world/kingdom/kingdom_enums.h"

namespace world {

// A castle owner as the map shows them. `castle_level` is text and shown as sent.
struct UserDetails {
    std::int32_t online = 0;
    bool is_burning = false;
    std::int64_t total_burning_time = 0;            // seconds
    std::int64_t total_burning_execution_time = 0;  // seconds
    std::string alliance_tag;
    std::string username;
    std::string castle_level;
    std::int32_t applied_castle_skin = 0;  // EnumData::CastleSkins
    std::int32_t peach_sheild_status = 0;  // EnumData::PeaceShieldState, spelt as the server spells it
    std::int64_t power = 0;
    std::int64_t total_kills = 0;
    std::int64_t total_losses = 0;
    bool is_king = false;
    bool is_smoking = false;
    std::int32_t hero_captured_count = 0;
};
VH_JSON_FIELDS(UserDetails, online, is_burning, total_burning_time, total_burning_execution_time, alliance_tag,
               username, castle_level, applied_castle_skin, peach_sheild_status, power, total_kills, total_losses,
               is_king, is_smoking, hero_captured_count)

// A castle's owner.
struct UserKingdomDetails {
    std::string _id;
    std::string user_id;
    std::string kingdom_id;
    std::string kingdom_view_id;
    UserDetails userdetail;

    // A castle of the kingdom that no player holds has no account behind it: its owner is none, or the castle's
    // own place on the map. It has a name and a level but no one to write to.
    bool HasLord() const { return !user_id.empty() && user_id != kingdom_view_id; }
};
VH_JSON_FIELDS(UserKingdomDetails, _id, user_id, kingdom_id, kingdom_view_id, userdetail)

// One map element. Rectangles of cells include both bounds on each axis.
struct KingdomElementsDataUnit {
    std::string Created_date;
    std::string _id;         // the element's id: other requests send it as the kingdom view id
    std::string element_id;  // the element's kind
    std::int32_t min_x = 0;
    std::int32_t min_y = 0;
    std::int32_t max_x = 0;
    std::int32_t max_y = 0;
    std::int32_t center_x = 0;
    std::int32_t center_y = 0;
    std::string kingdom_id;
    UserKingdomDetails userkingdomdata;                          // a castle ("user")
    marches::MonsterKingdomsData monsterkingdomsdata;            // a monster
    marches::EncampmentUserData encampmentbyuserdetail;          // an encampment
    marches::ResourceTileKingdomsData resourcetilekingdomsdata;  // a resource tile
    std::vector<marches::AttackingTo> attackingto;
    std::vector<marches::AttackingBy> attackingby;
    std::vector<marches::AttackingToMonster> attackingtomonster;
    std::vector<marches::MonsterAttackingBy> monsterattackingby;
    std::vector<marches::AttackingToResourceTile> attackingtoresourcetile;
    std::vector<marches::ResourceTileAttackingBy> resourcetileattackingby;
    std::vector<marches::AttackingToEncampment> attackingtoencampment;
    std::vector<marches::EncampmentAttackingBy> encampmentattackingby;
    std::vector<marches::RallyAttackingTo> rallyattackingto;
    std::vector<marches::RallyAttackingBy> rallyattackingby;

    // The client's own, never read from an answer.
    std::string customElementName;                                 // the display name the placement gives the element
    KingdomObjectType objectType = KingdomObjectType::ForestTree;  // the kind the placement gives it
    bool isBigArea = false;                                        // the kingdom and its two regions

    bool Contains(std::int32_t x, std::int32_t y) const { return min_x <= x && x <= max_x && min_y <= y && y <= max_y; }
};
VH_JSON_FIELDS(KingdomElementsDataUnit, Created_date, _id, element_id, min_x, min_y, max_x, max_y, center_x, center_y,
               kingdom_id, userkingdomdata, monsterkingdomsdata, encampmentbyuserdetail, resourcetilekingdomsdata,
               attackingto, attackingby, attackingtomonster, monsterattackingby, attackingtoresourcetile,
               resourcetileattackingby, attackingtoencampment, encampmentattackingby, rallyattackingto,
               rallyattackingby)

// The kingdom and its regions. One instance is kept and each answer read into it.
struct KingdomBigAreasData : core::BaseJsonConvertorClass<KingdomBigAreasData> {
    std::string message;
    std::vector<KingdomElementsDataUnit> data;
};
VH_JSON_FIELDS(KingdomBigAreasData, message, data)

// The tree rectangles of one window; `total` rows are used, as far as the rows go.
struct TreesData : core::BaseJsonConvertorClass<TreesData> {
    std::string message;
    std::vector<KingdomElementsDataUnit> data;
    std::int32_t total = 0;
};
VH_JSON_FIELDS(TreesData, message, data, total)

// The elements of one window; all of `data` is used.
struct KingdomElementsData : core::BaseJsonConvertorClass<KingdomElementsData> {
    std::string message;
    std::vector<KingdomElementsDataUnit> data;
    std::int32_t total = 0;
};
VH_JSON_FIELDS(KingdomElementsData, message, data, total)

// An element without its nested records, as march and report records carry it. The server sends two spellings
// of the key; both have this shape.
struct KingdomViewData {
    std::string _id;
    std::string element_id;
    std::int32_t min_x = 0;
    std::int32_t min_y = 0;
    std::int32_t max_x = 0;
    std::int32_t max_y = 0;
    std::int32_t center_x = 0;
    std::int32_t center_y = 0;
    std::string kingdom_id;
    std::string Created_date;
};
VH_JSON_FIELDS(KingdomViewData, _id, element_id, min_x, min_y, max_x, max_y, center_x, center_y, kingdom_id,
               Created_date)
using Kingdomviewdata = KingdomViewData;

// The kingdom-detail answer; kept, never filled.
struct KingdomDetailData {
    std::string Created_Data;
    std::string _id;
    std::int32_t kingdom_number = 0;
    std::int32_t total_users = 0;
    std::string seed;
    std::string kingdom_name;
};
VH_JSON_FIELDS(KingdomDetailData, Created_Data, _id, kingdom_number, total_users, seed, kingdom_name)

struct UserKingdomData {
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::string username;
    std::int32_t peach_sheild_status = 0;
    std::int32_t x_axis = 0;
    std::int32_t y_axis = 0;
    std::string kingdom_id;
};
VH_JSON_FIELDS(UserKingdomData, Created_date, _id, user_id, username, peach_sheild_status, x_axis, y_axis, kingdom_id)

struct PlayerKingdomRealData {
    KingdomDetailData kindomdetail;  // sic
    std::vector<UserKingdomData> userkingdoms;
};
VH_JSON_FIELDS(PlayerKingdomRealData, kindomdetail, userkingdoms)

struct PlayerKingdomData : core::BaseJsonConvertorClass<PlayerKingdomData> {
    bool success = false;
    std::string message;
    PlayerKingdomRealData data;
};
VH_JSON_FIELDS(PlayerKingdomData, success, message, data)

// The payload of the peace-shield pushes.
struct UserIDMessageResponse : core::BaseJsonConvertorClass<UserIDMessageResponse> {
    std::string user_id;
    std::string message;
};
VH_JSON_FIELDS(UserIDMessageResponse, user_id, message)

// The display names of the three big areas.
namespace KingdomStrings {
inline constexpr std::string_view PLAINS = "Plains";
inline constexpr std::string_view VOLCANIC_REGION = "Volcanic Region";
inline constexpr std::string_view DESERT = "Desert Region";
}  // namespace KingdomStrings

// A window of cells, bounds included; the fields stand in the order the server's records declare them.
struct PositionRange {
    std::int32_t min_x = 0;
    std::int32_t max_y = 0;
    std::int32_t min_y = 0;
    std::int32_t max_x = 0;

    bool Contains(std::int32_t x, std::int32_t y) const { return min_x <= x && x <= max_x && min_y <= y && y <= max_y; }
    // "min_x min_y max_x max_y" in decimal.
    std::string ToString() const;
    friend bool operator==(const PositionRange&, const PositionRange&) = default;
};

}  // namespace world
