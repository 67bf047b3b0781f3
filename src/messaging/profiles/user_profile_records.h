/*
 * Holds the records that both profile requests are read into, with VH_JSON_FIELDS listing the
 * members that take part.
 */
#pragma once
// A player's profile as the server sends it.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace messaging {

struct UserProfileDataUnit {
    std::string _id;
    std::string avatar;  // the avatar's number, as text
    std::string name;
    std::string username;
    std::string tagline;
    std::string alliance_tag;
    std::int64_t total_kills = 0;
    std::int64_t total_losses = 0;
    std::int32_t castle_level = 0;
    std::int32_t hero_level = 0;
    std::int64_t power = 0;
    bool in_alliance = false;
};
// A member added to the struct has to be added to this list too.
VH_JSON_FIELDS(UserProfileDataUnit, _id, avatar, name, username, tagline, alliance_tag, total_kills, total_losses,
               castle_level, hero_level, power, in_alliance)

struct UserProfile {
    // Starts false, so an answer counts as refused until it says otherwise.
    bool success = false;
    std::string message;
    UserProfileDataUnit data;
};
VH_JSON_FIELDS(UserProfile, success, message, data)

}  // namespace messaging
