#pragma once
// The graveyard's answer: every hero that died for good in which the player had a part, as killer or owner.

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace EnumData {

// How a hero died; travels as its name in `attack_type`.
enum class GraveyardAttackType : std::int32_t {
    OnResourceTileAttack = 0,
    MonsterAttack = 1,
    EncampmentAttack = 2,
    SoloAttack = 3,
    RallyAttack = 4,
};
VH_JSON_ENUM(GraveyardAttackType, OnResourceTileAttack, MonsterAttack, EncampmentAttack, SoloAttack, RallyAttack)

}  // namespace EnumData

namespace army::GraveyardInfo {

// A player of a death. The card writes its kill text into `usernameText` of its own copy.
struct Userinfo {
    std::string avatar;
    std::string username;
    std::string usernameText;
};
VH_JSON_FIELDS(Userinfo, avatar, username, usernameText)

using Otheruserinfo = Userinfo;

struct Heroinfo {
    std::string hero_name;
    std::string stats_key;
};
VH_JSON_FIELDS(Heroinfo, hero_name, stats_key)

// One dead hero.
struct Datum {
    std::string _id;
    std::int32_t hero_level = 0;
    std::string attack_type;      // a GraveyardAttackType name
    std::string Created_date;     // the server's date-time text of the death
    Userinfo userinfo;            // the killer
    Otheruserinfo otheruserinfo;  // the dead hero's owner
    Heroinfo heroinfo;
};
VH_JSON_FIELDS(Datum, _id, hero_level, attack_type, Created_date, userinfo, otheruserinfo, heroinfo)

struct RootObject : core::BaseJsonConvertorClass<RootObject> {
    bool success = false;
    std::string message;
    std::vector<Datum> data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace army::GraveyardInfo
