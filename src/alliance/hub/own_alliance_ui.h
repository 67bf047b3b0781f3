#pragma once
// The own alliance: the state the rest of the client reads (in an alliance or not, its id, name label and
// leader flag, the last "getownalliance" answer) and the labels of the own alliance screen. The hub holds one.
//
// The name that travels in "connectwithalliance", "commentinalliance" and the leave request is the label's
// current text, not the kept answer: a rename writes the label first.

#include <cstdint>
#include <functional>
#include <string>

#include "alliance/hub/alliance_records.h"
#include "core/frame/success_message_response.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {
class UINode;
}

namespace alliance {

class AllianceBannerScript;

class OwnAllianceUI {
public:
    core::SuccessMessageResponse sentMailToAllResponseData;
    OnLeaveAllianceSocketResponseData onLeaveAllianceSocketResponseData;

    engine::Handle<AllianceBannerScript> allianceBannerImage;
    engine::Handle<engine::Label> allianceNameText;
    engine::Handle<engine::Label> allianceTagText;
    engine::Handle<engine::Label> allianceMotoText;
    engine::Handle<engine::Label> leaderNameText;
    engine::Handle<engine::Label> alliancePowerText;
    engine::Handle<engine::Label> allianceStateText;
    engine::Handle<engine::Label> totalMemberText;
    engine::Handle<engine::Label> allianceTimerHelpCountText;

    engine::Handle<ui::UINode> ownAllianceUINode;   // opens the own alliance screen
    engine::Handle<ui::UINode> openAllianceUINode;  // opens the alliance menu
    engine::Handle<ui::UINode> onAllianceLeftNode;  // what to show and hide once out of the alliance

    bool inAlliance = false;  // set by an answer that holds an alliance, cleared by the common exit
    bool isLeader = false;    // the leader's user name is the player's; a hand-over sets or clears it
    std::string alliance_id;  // kept by the common exit: the next load replaces it
    std::int64_t alliance_power = 0;
    OwnAlliance ownAlliance;  // the last "getownalliance" answer

    // The current text of the name label; empty while no screen is built.
    std::string AllianceName() const;

    // The "getownalliance" fetch (start-up and the first step of the reload queue); `onLoaded` runs after the
    // answer's handler, only for this request's own answer.
    void GetMyAllianceDataFromServer(std::function<void()> onLoaded = {});
    void OnMyAllianceData(const std::string& answer);
    void ShowBanner(std::int32_t bannerNumber);

    // The leave button: asks first (a leader may hand over instead).
    void LeaveAlliance();
    // The way out of the alliance that every exit takes; `reason` is shown to the player.
    void OnAllianceLeft(const std::string& reason, const std::string& oldAllianceName);
    // The action "leaved": a member left, or the leader did and the alliance is gone.
    void CheckIfOnLeaderLeftAlliance(const std::string& payload);
    // Delete every claim-gift bar, or every give-help bar.
    void ClearAllGiftClaimTimers();
    void ClearAllGiveHelpToAllianceTimer();
    void OnMailSentToAllAllianceResponse(const std::string& answer);
};

}  // namespace alliance
