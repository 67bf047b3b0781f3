#pragma once
// The rally lists the server answers: the alliance's rallies still counting down, the rallies the player takes
// part in, and the rallies marching on the player. Only the fields the client reads are declared; a field the
// answer lacks keeps its default.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "army/heroes/hero_records.h"
#include "engine/json/json_fields.h"
#include "marches/map_records/march_entries.h"
#include "marches/march_requests/march_request_records.h"

namespace marches {

// A player as a rally names one: the owner, the target or a member.
struct Ownerdetails {
    std::string _id;
    std::string username;
};
VH_JSON_FIELDS(Ownerdetails, _id, username)
using Targetuserdetails = Ownerdetails;
using Memberdetails = Ownerdetails;
using Rallyownerdetail = Ownerdetails;

// The rally owner's hero, as every march record carries it.
using army::Herostatdata;
using army::UserHeroDetails;

// One rally of the own alliance, in "getallrally".
struct AllRallyDataUnit {
    std::string _id;  // the rally's id, which is also its timer's
    std::string user_id;
    std::string other_user_id;
    std::string alliance_id;
    std::int32_t rally_start_time = 0;  // the countdown to the rally's start, seconds
    std::int32_t march_time_for_attack = 0;
    std::int32_t execution_time = 0;  // seconds of the countdown run
    std::int32_t state = 0;
    Ownerdetails ownerdetails;
    Coordinates ownerkingdomdata;
    Targetuserdetails targetuserdetails;
};
VH_JSON_FIELDS(AllRallyDataUnit, _id, user_id, other_user_id, alliance_id, rally_start_time, march_time_for_attack,
               execution_time, state, ownerdetails, ownerkingdomdata, targetuserdetails)

struct AllRallyData {
    bool success = false;
    std::string message;
    std::vector<AllRallyDataUnit> data;
};
VH_JSON_FIELDS(AllRallyData, success, message, data)

// A rally as its members' records carry it.
struct Rallydata {
    std::string _id;
    std::int32_t rally_start_time = 0;
    std::int32_t march_time_for_attack = 0;
    std::int32_t march_execution_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t state = 0;  // a RallyDataState
    std::string user_id;
    std::string other_user_id;
    std::string alliance_id;
    Ownerdetails ownerdetails;
    Targetuserdetails targetuserdetails;
    UserHeroDetails userherodetails;
};
VH_JSON_FIELDS(Rallydata, _id, rally_start_time, march_time_for_attack, march_execution_time, execution_time, state,
               user_id, other_user_id, alliance_id, ownerdetails, targetuserdetails, userherodetails)

// One member of a rally, the owner among them. Each member's march has an id of its own, the record's `_id`.
struct Allrallymembers {
    std::string _id;
    std::int32_t total_time = 0;  // the way to the owner's castle
    std::int32_t execution_time = 0;
    std::int32_t total_return_time = 0;
    std::int32_t return_time = 0;
    std::string member_type;
    std::int32_t state = 0;  // a RallyMembersState
    std::string user_id;
    std::string rally_id;
    std::string defender_hero_stat_key;
    Memberdetails memberdetails;
    Coordinates memberkingdomdata;
    Coordinates ownerkingdomdata;
    Coordinates targetkingdomdata;
};
VH_JSON_FIELDS(Allrallymembers, _id, total_time, execution_time, total_return_time, return_time, member_type, state,
               user_id, rally_id, defender_hero_stat_key, memberdetails, memberkingdomdata, ownerkingdomdata,
               targetkingdomdata)

// One rally the player takes part in, in "getallrallyinthatyouaremember".
struct AllRallyInWhichYouAreAMemberUnitData {
    std::string _id;
    std::string user_id;
    std::string rally_id;
    Rallydata rallydata;
    std::vector<Allrallymembers> allrallymembers;
};
VH_JSON_FIELDS(AllRallyInWhichYouAreAMemberUnitData, _id, user_id, rally_id, rallydata, allrallymembers)

struct AllRallyInWhichYouAreAMember {
    bool success = false;
    std::string message;
    std::vector<AllRallyInWhichYouAreAMemberUnitData> data;
};
VH_JSON_FIELDS(AllRallyInWhichYouAreAMember, success, message, data)

namespace RallyAttackData {

// One rally aimed at the player, in "getongoingrallyonme".
struct Datum {
    std::string _id;
    std::string user_id;
    std::string other_user_id;
    std::string alliance_id;
    std::int32_t rally_start_time = 0;
    std::int32_t march_time_for_attack = 0;
    std::int32_t march_execution_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t state = 0;
    std::string alliance_tag;
    std::string alliance_name;
    UserHeroDetails userherodetails;
    Rallyownerdetail rallyownerdetail;
    Coordinates ownerkingdomdata;
    Coordinates targetkingdomdata;
    std::vector<UsersMarchingTroopData> userrallytroopsdata;
    std::vector<Allrallymembers> allrallymembers;
};
VH_JSON_FIELDS(Datum, _id, user_id, other_user_id, alliance_id, rally_start_time, march_time_for_attack,
               march_execution_time, execution_time, state, alliance_tag, alliance_name, userherodetails,
               rallyownerdetail, ownerkingdomdata, targetkingdomdata, userrallytroopsdata, allrallymembers)

struct RootObject {
    bool success = false;
    std::string message;
    std::optional<std::vector<Datum>> data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace RallyAttackData

}  // namespace marches

namespace EnumData {

// A rally's `state` and a member's, as the server numbers them.
enum class RallyDataState : std::int32_t {
    RallyTimerJustStarted = 0,
    RallyTimerRunning = 1,
    RallyMarching = 4,
    ReachedTarget = 5
};
enum class RallyMembersState : std::int32_t {
    MarchTowardsOwner = 1,
    ReachedOwner = 2,
    ReturningAfterAttacking = 3,
    CompletelyReturned = 4,
};

}  // namespace EnumData
