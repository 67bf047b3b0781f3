/*
 * Gives the alliance answers, the pushes and the outgoing comment plain structs, with field lists
 * that tie members to JSON keys. A member's name is its key unless the list pairs it with another,
 * so renaming a member changes what is read or sent. ReadJson fills a struct from the text and the
 * caller decides by its fields: OwnAllianceUI by ids and names, the hub by the power total.
 * Several answers wrap their payload in success, message and data; the pushes have no such
 * envelope.
 */
#pragma once
// The alliance's answers and pushes as the server sends them. Keys are the server's, misspellings included
// ("allaince_data", "totalalliace").

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace alliance {

// ---- the own alliance ("getownalliance")

struct OwnAllianceUnitData {
    // OnMyAllianceData goes by this id to tell whether there is an alliance. A filled one is
    // copied to alliance_id, which the power and leave requests send.
    std::string _id;  // empty when the player is in no alliance
    std::string Created_date;
    // Compared with the leaver's id in CheckIfOnLeaderLeftAlliance: the same id means the leader
    // has gone and the alliance with it.
    std::string user_id;  // the leader
    std::string alliance_name;
    std::int32_t v = 0;    // "__v": a name the language keeps for itself
    // Compared with the dashboard's userName to set isLeader, so leadership is matched by name
    // there and not by user_id.
    std::string username;  // the leader
    std::int32_t total_member = 0;
    std::string alliance_type;  // "open" or "close"
    std::int32_t alliance_banner = 0;
    // Held without brackets; the label adds them, so a tag ABC is shown as [ABC].
    std::string tag;
    std::string description;
    std::string moto;
};
VH_JSON_FIELDS(OwnAllianceUnitData, _id, Created_date, user_id, alliance_name, (v, "__v"), username, total_member,
               alliance_type, alliance_banner, tag, description, moto)

struct OwnAlliance {
    bool success = false;
    std::string message;
    OwnAllianceUnitData data;
};
VH_JSON_FIELDS(OwnAlliance, success, message, data)

// ---- the list of alliances ("getallalliance")

struct AllAllianceDataDeuxUnit {
    std::string _id;
    std::string Created_date;
    std::string user_id;  // the leader
    std::string alliance_name;
    std::string alliance_type;
    std::string description;
    std::string moto;
    std::string tag;
    std::int32_t v = 0;    // "__v": a name the language keeps for itself
    std::string username;  // the leader
    std::int32_t total_member = 0;
    std::int32_t alliance_banner = 0;
    std::int32_t isApplied = 0;  // 1: the player has applied to it
};
VH_JSON_FIELDS(AllAllianceDataDeuxUnit, _id, Created_date, user_id, alliance_name, alliance_type, description, moto,
               tag, (v, "__v"), username, total_member, alliance_banner, isApplied)

struct AllAllianceDataDeux {
    bool success = false;
    std::string message;
    std::vector<AllAllianceDataDeuxUnit> data;
    // The misspelling is the key: correcting it here alone would no longer match what the server
    // sends. The count is a field of its own, and nothing here ties it to data.size().
    std::int32_t totalalliace = 0;
};
VH_JSON_FIELDS(AllAllianceDataDeux, success, message, data, totalalliace)

struct CreatedAlliancePostResponseDataUnit {
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::string alliance_name;
    std::string alliance_type;
    std::string description;
    std::string moto;
    std::string tag;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
    // Spelt user_name in this answer, where the own alliance and the list have username; the
    // spellings can't be swapped, as they are the keys.
    std::string user_name;
    std::int32_t total_members = 0;
};
VH_JSON_FIELDS(CreatedAlliancePostResponseDataUnit, Created_date, _id, user_id, alliance_name, alliance_type,
               description, moto, tag, (v, "__v"), user_name, total_members)

struct CreatedAlliancePostResponse {
    bool success = false;
    std::string message;
    CreatedAlliancePostResponseDataUnit data;
};
VH_JSON_FIELDS(CreatedAlliancePostResponse, success, message, data)

// ---- the comment wall

struct AllCommentUnitData {
    std::string _id;
    std::string Created_date;
    std::string sender_id;
    std::string alliance_id;
    std::string comment;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
    std::string sender_username;
    std::string sender_avatar;
    std::int32_t sender_castle_level = 0;
};
VH_JSON_FIELDS(AllCommentUnitData, _id, Created_date, sender_id, alliance_id, comment, (v, "__v"), sender_username,
               sender_avatar, sender_castle_level)

struct AllCommentData {
    bool success = false;
    std::string message;
    std::vector<AllCommentUnitData> data;
    std::int32_t total_comment = 0;
};
VH_JSON_FIELDS(AllCommentData, success, message, data, total_comment)

// "receivedcommentinalliance"
struct CommentResponseData {
    // A pushed comment has no avatar or castle level and names its author user_id and username,
    // where the wall's list has sender_id and sender_username. Adding one to that list takes a
    // mapping field by field, not a plain copy.
    std::string username;
    std::string comment;
    std::string alliance;
    std::string user_id;
    std::string Created_date;
    std::string _id;
};
VH_JSON_FIELDS(CommentResponseData, username, comment, alliance, user_id, Created_date, _id)

// "commentinalliance", as sent
struct Comment {
    std::string username;
    std::string user_id;
    std::string alliance_id;
    std::string comment;
    std::string alliance_name;
};
VH_JSON_FIELDS(Comment, username, user_id, alliance_id, comment, alliance_name)

// ---- "joinintoalliance": the action word first, then the action's own record

struct SocketInfoAllianceResponseType {
    // The same payload can be read twice: first into this for the word, then into the record with
    // the action's further fields, which repeats type.
    std::string type;
};
VH_JSON_FIELDS(SocketInfoAllianceResponseType, type)

struct SocketInfoApplicationReceivedOfNewJoinee {
    std::string username;
    std::string message;
    std::string alliance_name;
    std::string user_id;  // the applicant
    std::int32_t sender_avatar = 0;
    std::string type;
};
VH_JSON_FIELDS(SocketInfoApplicationReceivedOfNewJoinee, username, message, alliance_name, user_id, sender_avatar, type)

struct SocketInfoApplicationGotCancelled {
    std::string username;
    std::string message;
    std::string alliance_name;
    std::string alliance_id;
    std::string user_id;  // the applicant who cancelled
    std::string type;
};
VH_JSON_FIELDS(SocketInfoApplicationGotCancelled, username, message, alliance_name, alliance_id, user_id, type)

struct SocketInfoForRequestAcceptedOfAnyUserIntoAlliance {
    std::string username;
    std::string message;
    std::string alliance_name;
    std::string alliance_id;
    std::string user_id;
    // The newcomer is here and not in user_id, unlike the two application records above, where
    // user_id is the applicant.
    std::string other_user_id;  // the accepted applicant
    std::int32_t embassylevel = 0;
    std::string type;
};
VH_JSON_FIELDS(SocketInfoForRequestAcceptedOfAnyUserIntoAlliance, username, message, alliance_name, alliance_id,
               user_id, other_user_id, embassylevel, type)

struct SocketInfoUserKickedOutOfAlliance {
    std::string username;
    std::string message;
    std::string alliance_name;
    std::string alliance_id;
    std::string user_id;  // the removed member
    std::string type;
};
VH_JSON_FIELDS(SocketInfoUserKickedOutOfAlliance, username, message, alliance_name, alliance_id, user_id, type)

struct TransferLeaderShip {
    std::string user_id;  // the former leader
    // The rank after the change is new_rank here but plain rank in the push around it.
    std::int32_t new_rank = 0;
    std::int32_t old_rank = 0;
};
VH_JSON_FIELDS(TransferLeaderShip, user_id, new_rank, old_rank)

struct SocketInfoUserRankPromoteDemote {
    // The former leader's own change, carried inside the push about another member, so a handover
    // can bring two changes of rank in one message. By default its user_id is empty and both ranks
    // are 0.
    TransferLeaderShip r5_case;
    std::string username;
    std::string message;
    std::string alliance_name;
    std::string alliance_id;
    std::string user_id;  // the member whose rank changed
    std::string type;
    std::int32_t rank = 0;
    std::int32_t old_rank = 0;
};
VH_JSON_FIELDS(SocketInfoUserRankPromoteDemote, r5_case, username, message, alliance_name, alliance_id, user_id, type,
               rank, old_rank)

// The action "leaved".
struct OnLeaveAllianceSocketResponseData {
    std::string username;
    std::string message;
    // The key is alliance here, not alliance_name. The text goes into the disband message: Wolves
    // gives "Your alliance Wolves has been disbanded".
    std::string alliance;  // the alliance's name
    std::string alliance_id;
    // Decides what the push means: the leader's id ends the alliance for this player, another id
    // just drops that member from the listing.
    std::string user_id;  // the member who left
    std::string type;
};
VH_JSON_FIELDS(OnLeaveAllianceSocketResponseData, username, message, alliance, alliance_id, user_id, type)

// The action "joined".
struct OnJoinedAllianceSocketResponseData {
    std::string username;
    std::string message;
    std::string alliance_name;
    std::string alliance_tag;
    std::string alliance_moto;
    std::string alliance_id;
    std::string leader_name;
    std::string user_id;
    std::string other_user_id;
    std::int32_t total_member = 0;
    std::string type;
};
VH_JSON_FIELDS(OnJoinedAllianceSocketResponseData, username, message, alliance_name, alliance_tag, alliance_moto,
               alliance_id, leader_name, user_id, other_user_id, total_member, type)

// "accepttherequesttojoinalliance": read for who was accepted.
struct OnRequestAcceptedSocketResponseData {
    std::string username;
    std::string message;
    std::string alliance_name;
    std::string alliance_id;
    std::string user_id;
    std::string type;
};
VH_JSON_FIELDS(OnRequestAcceptedSocketResponseData, username, message, alliance_name, alliance_id, user_id, type)

// "informforalliancehelp"
struct OnHelpReceivedFromAllianceMember {
    std::string user_id;  // the member who helped
    std::string message;
    std::string alliance_name;
    std::string alliance_id;
    std::string alliance_help_id;
    std::string timer_id;
    std::string type;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::string owner_id;
};
VH_JSON_FIELDS(OnHelpReceivedFromAllianceMember, user_id, message, alliance_name, alliance_id, alliance_help_id,
               timer_id, type, total_time, execution_time, owner_id)

// The acknowledgement of "getalliancepower".
struct EmitCallbackGetAlliancePower {
    // 64 bits, because a total such as 3,000,000,000 is past the signed 32-bit limit of
    // 2,147,483,647. The 0 isn't shown when an answer can't be read: the label then keeps its
    // earlier text.
    std::int64_t total_power = 0;
};
VH_JSON_FIELDS(EmitCallbackGetAlliancePower, total_power)

}  // namespace alliance
