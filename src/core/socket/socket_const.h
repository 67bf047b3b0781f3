#pragma once
// The names of the socket's events, as the server spells them. Each topic adds the events it handles in a
// header of its own; here are the connection's own, the channel's and its emits.

#include <string>
#include <string_view>

namespace SocketConst {

// Settings: the server's socket address (ends in "/") and the wire revision it speaks (4, or 3 for older ones).
inline std::string SOCKET_URL = "http://127.0.0.1:7350/";
inline int ENGINE_IO_REVISION = 4;

// The connection's own life.
inline constexpr std::string_view ERROR = "error";
inline constexpr std::string_view CONNECT = "connect";
inline constexpr std::string_view CONNECTING = "connecting";
inline constexpr std::string_view EVENT = "event";
inline constexpr std::string_view DISCONNECT = "disconnect";
inline constexpr std::string_view RECONNECT = "reconnect";
inline constexpr std::string_view RECONNECTING = "reconnecting";
inline constexpr std::string_view RECONNECT_ATTEMPT = "reconnect_attempt";
inline constexpr std::string_view RECONNECT_FAILED = "reconnect_failed";

// The channel's events.
inline constexpr std::string_view SAME_ACCOUNT_LOGGED_IN_IN_OTHER_DEVICE = "onloggedout";
inline constexpr std::string_view ACTION_ON_CONNECT_TO_SOCKET = "getconnectresponse";
inline constexpr std::string_view PLAYER_TELEPORTED = "infoforusercoordinate";
inline constexpr std::string_view ACTION_RECEIVED_ON_SOME_ONE_TRYING_TO_SEND_YOU_TROOPS = "embassywarningmessage";
inline constexpr std::string_view EMAIL_CHANGED = "emailChangeUpdate";
inline constexpr std::string_view AFTER_BUILDING_COMPLETE = "afterbuildingcompleted";

// The channel's emits.
inline constexpr std::string_view ACTION_JOIN_ALLIANCE = "connectwithalliance";
inline constexpr std::string_view ACTION_LEAVE_ALLIANCE_SUCCESSFULLY = "leavedtoalliancefromsocket";
inline constexpr std::string_view GET_SERVER_TIME_STAMP = "getservertimestamp";

// Events that this client neither listens to nor emits.
inline constexpr std::string_view ACTION_JOIN = "connectwithsocket";
inline constexpr std::string_view ACTION_RECEIVE_JOIN_INTO_KINGDOM = "joinintokingdom";

}  // namespace SocketConst
