#pragma once
// The answers of an invited player and of a leader, which go through the pipeline with their own callbacks and so
// leave the hub's answer slot alone.

#include <string>

namespace alliance {

class InvitationRequests {
public:
    // "status" 1 accepts, 0 declines the invitation of that alliance.
    static void AcceptOrRejectInvitationToGetIntoAlliance(int status, const std::string& alliance_id);
    // "status" 1 accepts, 0 declines the applicant into the own alliance.
    static void AcceptDeclineRequest(const std::string& other_user_id, const std::string& alliance_id, int status);
};

}  // namespace alliance
