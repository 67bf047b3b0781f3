/*
 * Holds plain records for JSON: four are filled from what the server sends, two are written as
 * emit payloads. A new field must also join its VH_JSON_FIELDS list.
 */
#pragma once
// The payloads that the channel reads and writes itself.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace core {

struct OnConnectedToSocket {
    std::string user_id;
    std::string message;
    std::int32_t status = 0;  // 1: connected
};
VH_JSON_FIELDS(OnConnectedToSocket, user_id, message, status)

struct LoggedOutEvent {
    std::string user_id;
    std::string message;
};
VH_JSON_FIELDS(LoggedOutEvent, user_id, message)

struct ServerTimeStampUnit {
    std::int64_t servertimestamp = 0;  // Unix time in milliseconds
};
VH_JSON_FIELDS(ServerTimeStampUnit, servertimestamp)

struct EmbassyWarning {
    std::string receiver_id;
    std::string sender_id;
    std::string message;
};
VH_JSON_FIELDS(EmbassyWarning, receiver_id, sender_id, message)

struct ConnectToAllianceEmitData {
    // ConnectToAlliance fills these four strings by position, so their order matters.
    std::string username;
    std::string user_id;
    std::string alliancename;
    std::string kingdomname;
};
VH_JSON_FIELDS(ConnectToAllianceEmitData, username, user_id, alliancename, kingdomname)

struct LeaveAllianceEmit {
    // Spelled with an underscore, unlike alliancename in the join payload.
    std::string alliance_name;
};
VH_JSON_FIELDS(LeaveAllianceEmit, alliance_name)

}  // namespace core
