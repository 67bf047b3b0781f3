#pragma once
// The answers of invitations and applications, as the server sends them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace alliance {

// The alliance's leader, inside an invitation's alliance.
struct Userdata {
    std::string _id;
    std::string username;
};
VH_JSON_FIELDS(Userdata, _id, username)

struct Alliancedata {
    std::string _id;
    std::string Created_date;
    std::string user_id;
    std::string alliance_name;
    std::string alliance_type;
    std::string description;
    std::string moto;
    std::string tag;
    Userdata userdata;
};
VH_JSON_FIELDS(Alliancedata, _id, Created_date, user_id, alliance_name, alliance_type, description, moto, tag, userdata)

// One invitation received, or one of the player's own applications.
struct AllianceInvitesSRUnitData {
    std::string _id;
    std::string Created_date;
    std::string user_id;
    std::string alliance_id;
    std::int32_t rank = 0;
    std::int32_t status = 0;
    Alliancedata alliancedata;
};
VH_JSON_FIELDS(AllianceInvitesSRUnitData, _id, Created_date, user_id, alliance_id, rank, status, alliancedata)

struct AllianceInvitesSRData {
    bool success = false;
    std::string message;
    std::vector<AllianceInvitesSRUnitData> data;
    std::int32_t total_request = 0;
};
VH_JSON_FIELDS(AllianceInvitesSRData, success, message, data, total_request)

// The applicant of an application; only the name and the avatar are read.
struct ApplicantUserdetail {
    std::string username;
    std::int32_t avatar = 0;
};
VH_JSON_FIELDS(ApplicantUserdetail, username, avatar)

struct AllianceApplicantUnitData {
    std::string _id;
    std::string Created_date;
    std::string user_id;
    std::string alliance_id;
    std::int32_t rank = 0;
    std::int32_t status = 0;
    ApplicantUserdetail userdetail;
};
VH_JSON_FIELDS(AllianceApplicantUnitData, _id, Created_date, user_id, alliance_id, rank, status, userdetail)

struct AllianceApplicantData {
    bool success = false;
    std::string message;
    std::vector<AllianceApplicantUnitData> data;
    std::int32_t total_request = 0;
};
VH_JSON_FIELDS(AllianceApplicantData, success, message, data, total_request)

struct CancelRequestToJoinAllianceResponse {
    bool success = false;
    std::string message;
};
VH_JSON_FIELDS(CancelRequestToJoinAllianceResponse, success, message)

}  // namespace alliance
