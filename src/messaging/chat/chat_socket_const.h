#pragma once
// The chat's events on the socket, as the server spells them.

#include <string_view>

namespace SocketConst {

inline constexpr std::string_view ACTION_RECEIVE_KINGDOM_CHAT_MESSAGE = "receivedappsidemessage";
inline constexpr std::string_view ACTION_RECEIVE_ALLIANCE_CHAT_MESSAGE = "receivedalliancemessage";
// Sent and heard alike.
inline constexpr std::string_view TYPING_IN_KINGDOM = "typinginkingdom";
inline constexpr std::string_view TYPING_IN_ALLIANCE = "typinginalliance";

}  // namespace SocketConst
