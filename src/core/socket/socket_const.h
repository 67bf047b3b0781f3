#pragma once
// The names of the socket's events, as the server spells them. Each topic adds the events it handles in a
// header of its own; here are the connection's own, the channel's, its emits and those the chat and alliance
// screens send on its socket, the in-alliance events, and the `type` words of the march and donation payloads.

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
inline constexpr std::string_view ACTION_ON_NEW_MESSAGE_RECEIVED = "sendmessagetoother";
inline constexpr std::string_view ACTION_ON_NEW_MESSAGE_RECEIVED_FROM_ADMIN = "send_mail";
inline constexpr std::string_view AFTER_BUILDING_COMPLETE = "afterbuildingcompleted";

// The channel's emits.
inline constexpr std::string_view ACTION_JOIN_ALLIANCE = "connectwithalliance";
inline constexpr std::string_view ACTION_LEAVE_ALLIANCE_SUCCESSFULLY = "leavedtoalliancefromsocket";
inline constexpr std::string_view GET_SERVER_TIME_STAMP = "getservertimestamp";

// Sent on the channel's socket by the chat and the alliance screens.
inline constexpr std::string_view ACTION_SEND_MESSAGE_IN_ALLIANCE = "sendmessageinthealliance";
inline constexpr std::string_view ACTION_SEND_MESSAGE_IN_KINGDOM = "sendmessageinthekingdom";
inline constexpr std::string_view ACTION_SEND_COMMENT_IN_ALLIANCE = "commentinalliance";
inline constexpr std::string_view GET_ALLIANCE_POWER = "getalliancepower";
inline constexpr std::string_view GET_COORDINATES_OF_MEMBER = "getcurrentcoordinateofanymember";

// Heard only while the player is in an alliance (switched on and off together).
inline constexpr std::string_view RALLY_ADDITION_DELETION = "rallyinformation";
inline constexpr std::string_view ACTION_RECEIVE_JOIN_INTO_ALLIANCE = "joinintoalliance";
inline constexpr std::string_view ACTION_REQUEST_RECEIVED_TO_HELP = "sendrequestforhelptoalliancemember";
inline constexpr std::string_view NOTIFY_ON_GIFT_AVAILABLE = "alliancegiftalert";
inline constexpr std::string_view ACTION_RECEIVE_COMMENT_MESSAGE = "receivedcommentinalliance";

// Events that this client neither listens to nor emits.
inline constexpr std::string_view ACTION_JOIN = "connectwithsocket";
inline constexpr std::string_view ACTION_RECEIVE_JOIN_INTO_KINGDOM = "joinintokingdom";
inline constexpr std::string_view ACTION_RECEIVE_INVITATION_INTO_ALLIANCE = "receivedinvitationintoalliance";
inline constexpr std::string_view ACTION_RECEIVE_AFTER_TROOP_SEND_OR_TAKE_BACK = "informtoenforcereturn";
inline constexpr std::string_view PEACESHIELD_SHIELDOFFFORUSER = "informedtoallaboutpeacesheildwhenitsoff";

// The `type` words that march, encampment, gathering and donation payloads carry.
inline constexpr std::string_view MONSTER_ATTACK_COMPLETED_AT_WAR_BASE = "MonsterAttackCompleted";
inline constexpr std::string_view TROOPS_RETURNED_FROM_MONSTER_ATTACK = "MonsterAttackTroopReturned";
inline constexpr std::string_view SOLO_ATTACK = "SoloAttack";
inline constexpr std::string_view RALLY_ATTACK = "RallyAttack";
inline constexpr std::string_view SCOUTING_ACTION_COMPLETE = "ScountingCompleted";
inline constexpr std::string_view SCOUTING_ACTION_JUST_STARTED_FOR_SCOUTEE = "JustStartedScounting";
inline constexpr std::string_view SCOUTER_RETURNED = "ScouterTroopReturned";
inline constexpr std::string_view ACTION_LOST_ENCAMPMENT_ATTACK = "LostEncampmentAttack";
inline constexpr std::string_view ACTION_ENCAMPMENT_BY_YOU = "EncampmentByYou";
inline constexpr std::string_view ACTION_ENCAMPMENT_TILE_OCCUPIED = "TileOccupied";
inline constexpr std::string_view ACTION_TROOPS_RETURNED_AFTER_ENCAMPMENT = "TroopsReturnedBack";
inline constexpr std::string_view RESOURCE_TILE_TROOP_REACHED = "ResourceTileTroopReached";
inline constexpr std::string_view RESOURCE_TILE_GATHERED = "GatheredResourceTile";
inline constexpr std::string_view RESOURCE_TILE_TROOP_RETURNED = "ResourceTileTroopReturned";
inline constexpr std::string_view RESOURCE_TILE_GATHERING_START = "GatheringResourceTileStart";
inline constexpr std::string_view RESOURCE_TILE_GATHERING_STOP = "GatheringResourceTileStopped";
inline constexpr std::string_view RESOURCE_TILE_LOST = "ResourceTileLost";
inline constexpr std::string_view RESOURCE_CARRIERS_REACHED_SUCCESSFULLY_TO_RECEIVER = "reachedsuccessfully";
inline constexpr std::string_view RESOURCE_CARRIERS_STARTS_HIS_JOURNEY_TO_RECEIVER = "ResourceDonationJustStarted";
inline constexpr std::string_view RESOURCE_CARRIERS_RETURNED_SUCCESSFULLY_TO_SENDER = "returnsuccessfully";
inline constexpr std::string_view TROOP_DONATION_COMPLETED = "TroopDonationCompleted";
inline constexpr std::string_view TROOP_DONATION_STARTED_FOR_ACCEPTOR = "TroopDonationJustStarted";
inline constexpr std::string_view TROOP_RETURNED_FOR_ACCEPTOR_AND_DONATOR = "TroopsReturnedBackFromEnforcement";
inline constexpr std::string_view TROOP_RETURN_JUST_STARTED = "TroopsReturnStarted";

}  // namespace SocketConst
