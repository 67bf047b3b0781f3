#pragma once
// The alliance's pushes: the action event "joinintoalliance" with its action words, the live comment, and the two
// events heard in an alliance or not (a member's help, an accepted application). Payloads of one kind are read
// into one kept record, so a key a payload lacks keeps the previous payload's value; the rank change's nested
// hand-over is cleared first, since a plain promotion without it must not read as a second hand-over.

#include <string>

#include "alliance/hub/alliance_records.h"

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace alliance {

class AllianceEvents {
public:
    // Rows of the event table.
    static void OnAllianceActionReceived(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void NewMessageInComments(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void AfterBeingHelpedByAllianceMember(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void OnInvitationAccepted(core::VHSocketManager& channel, const engine::SocketIoEvent& event);

    // The action words, each with the payload's text.
    static void OnAction(const std::string& payload);
    static void OnApplicationReceivedOfNewJoinee(const std::string& payload);
    static void OnApplicationCancelled(const std::string& payload);
    static void OnApplicationApproved(const std::string& payload);
    static void OnUserKickedOutOfAlliance(const std::string& payload);
    static void OnUserRankUpgradeOrDegrade(const std::string& payload);

    static inline SocketInfoAllianceResponseType allianceResponseType;
    static inline SocketInfoApplicationReceivedOfNewJoinee applicationReceived;
    static inline SocketInfoApplicationGotCancelled applicationCancelled;
    static inline SocketInfoForRequestAcceptedOfAnyUserIntoAlliance requestAccepted;
    static inline SocketInfoUserKickedOutOfAlliance userKicked;
    static inline SocketInfoUserRankPromoteDemote rankChanged;
    static inline CommentResponseData commentResponseData;
    static inline OnRequestAcceptedSocketResponseData invitationAccepted;
};

}  // namespace alliance
