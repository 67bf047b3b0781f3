#pragma once
// What the hub asks of the other alliance topics: the member list, the applicants, the rallies, the
// help requests and gifts, and the mail composer. Each is filled by its topic; an empty hook is logged and skipped,
// so the reload queue and the action events still run without it (a skipped fetch counts as loaded).

#include <cstdint>
#include <functional>
#include <string>

namespace alliance {

struct TransferLeaderShip;

struct AllianceHubHooks {
    using Fetch = std::function<void(std::function<void()> onLoaded)>;

    // The reload queue's and the start-up's fetches; `onLoaded` runs after the fetch's own answer.
    Fetch GetAllAllianceMemberData;          // the own alliance's members, use Member
    Fetch GetApplicantsInMyAlliance;         // applicants, page 1
    Fetch GetAllRallyForParticularAlliance;  // running rallies
    Fetch GetAllianceTimerHelp;              // open help requests
    Fetch GetAllAlliancesGiftTimer;          // claimable gifts

    // The member list and the applicants, as the action events change them.
    std::function<void(const std::string& userId, const std::string& username, std::int32_t avatar)> AddApplicant;
    std::function<void(const std::string& userId)> DeleteApplicant;
    std::function<void(const std::string& userId, const std::string& username)> AddNewPlayerToMemberListing;
    std::function<void(const std::string& userId)> DeletePlayerFromMemberListing;
    std::function<void(const std::string& username, const std::string& userId, std::int32_t rank, std::int32_t oldRank,
                       const TransferLeaderShip& formerLeader)>
        SwapLeaders;
    std::function<void(const std::string& userId, std::int32_t rank, std::int32_t oldRank)> SetToRank;
    std::function<void(const std::string& payload)> OnAllianceUpdated;
    std::function<void()> CheckLeaderShipStatus;      // shows or hides the leader's widgets
    std::function<void()> MemberManageRefreshButton;  // the member management view, for a hand-over
    std::function<void()> ResourceHelpRefreshButton;  // the own members, to send resources to
    std::function<void()> TroopHelpRefreshButton;     // the own members, to reinforce
    std::function<void(const std::string& allianceId)> ViewOthersAllianceMembers;
    std::function<void(int bannerNumber)> ChangeBanner;  // the leader's banner change

    // Another player's profile, from an applicant's row.
    std::function<void(const std::string& userId)> PopulateOtherUserProfileScreen;

    // The mail composer: addressed to one player, or in its mode for every member.
    std::function<void(const std::string& recipient)> ComposePanel;
    std::function<void()> ComposePanelForAllAlliance;

    static AllianceHubHooks& Get();
};

}  // namespace alliance
