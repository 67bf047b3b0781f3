#pragma once
// The member list and the alliance's update push as the server sends them ("allaince_data" is the server's
// spelling), and the member-coordinates exchange over the socket.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace alliance {

// A user as member, applicant and blocked-user rows nest it; only the name and the avatar are read.
struct Userdetail {
    std::string username;
    std::int32_t avatar = 0;
};
VH_JSON_FIELDS(Userdetail, username, avatar)

struct AllianceMemberDataUnitDeux {
    std::string _id;
    std::string user_id;
    std::string alliance_id;
    std::int32_t status = 0;
    std::string Created_date;
    std::int32_t rank = 0;  // 1 to 5, 5 the leader
    Userdetail userdetail;
    // The member's castle and embassy, filled by the coordinates exchange before a donation.
    std::int32_t member_x = 0;
    std::int32_t member_y = 0;
    std::int32_t embassylevel = 0;
    std::int64_t power = 0;
};
VH_JSON_FIELDS(AllianceMemberDataUnitDeux, _id, user_id, alliance_id, status, Created_date, rank, userdetail, member_x,
               member_y, embassylevel, power)

struct AllianceMemberDataDeux {
    bool success = false;
    std::string message;
    std::vector<AllianceMemberDataUnitDeux> data;
    std::int32_t total_member = 0;
};
VH_JSON_FIELDS(AllianceMemberDataDeux, success, message, data, total_member)

struct AllainceData {
    std::string _id;
    std::string user_id;
    std::string alliance_name;
    std::string alliance_type;
    std::string description;
    std::string moto;
    std::string tag;
    std::string Created_date;
    std::int32_t v = 0;                           // "__v": a name the language keeps for itself
    std::optional<std::int32_t> alliance_banner;  // absent: unchanged
    std::string old_alliance_name;                // the name before a rename
};
VH_JSON_FIELDS(AllainceData, _id, user_id, alliance_name, alliance_type, description, moto, tag, Created_date,
               (v, "__v"), alliance_banner, old_alliance_name)

// The action "OnAllianceUpdate".
struct OnAllianceUpdateData {
    std::string username;
    std::string message;
    std::string alliance;
    std::string alliance_id;
    std::string user_id;
    std::string type;
    AllainceData allaince_data;
};
VH_JSON_FIELDS(OnAllianceUpdateData, username, message, alliance, alliance_id, user_id, type, allaince_data)

// "getcurrentcoordinateofanymember", as sent, and the first argument of its acknowledgement.
struct SocketEmitToGetMemberCoordinates {
    std::string member_user_id;
};
VH_JSON_FIELDS(SocketEmitToGetMemberCoordinates, member_user_id)

struct MemberCoordinates {
    std::int32_t member_x = 0;
    std::int32_t member_y = 0;
    std::int32_t embassylevel = 0;
};
VH_JSON_FIELDS(MemberCoordinates, member_x, member_y, embassylevel)

}  // namespace alliance
