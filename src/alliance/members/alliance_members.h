#pragma once
// The member list of the alliance hub: an alliance's members grouped under one header per rank, highest first,
// with the buttons of one of four uses (viewing another alliance, managing the own members, choosing whom to send
// resources or troops); the player's own rank and the rules of the options panel; the member events; and the
// leader's changes of name, tag, type and banner. Every request goes through the hub's answer slot.
//
// The own alliance's members are held apart from a viewed alliance's: the hub's id list, which the map and the
// member events read, is only ever the own alliance's, and a viewed list never makes strangers allies.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alliance/members/member_rank_rules.h"
#include "alliance/members/member_records.h"
#include "alliance/members/members_api.h"
#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/json/json_fields.h"
#include "engine/tasks/task.h"

namespace engine {
class InputField;
class Label;
class Object;
class Toggle;
}  // namespace engine

namespace ui {
class UINode;
}

namespace alliance {

class AllianceMemberScriptDeux;
class AllianceManagerDeux;
class RankInfoDeux;
struct TransferLeaderShip;

class AllianceMembers final : public engine::Component {
public:
    using engine::Component::Component;
    static inline engine::Handle<AllianceMembers> instance;
    using MemberRef = std::shared_ptr<AllianceMemberDataUnitDeux>;

    // The last loaded list by rank (index = rank; rank 0 is shown nowhere), its headers (highest rank first) and
    // its rows by user id, with those the events added.
    std::vector<std::vector<MemberRef>> allianceRankSectionLL;
    std::vector<engine::Handle<RankInfoDeux>> rankInfoList;
    engine::OrderedMap<engine::Handle<AllianceMemberScriptDeux>> allianceMemberDic;
    MemberRef currentlySelectedAllianceMemberData = std::make_shared<AllianceMemberDataUnitDeux>();
    AllianceMemberDataDeux allianceMemberDataDeux;
    EnumData::AllianceRoles currentSelectedRoles = EnumData::AllianceRoles::Member;
    std::string shownAllianceId;  // whose members the rows are

    engine::Handle<engine::Object> memberScreen;
    engine::Handle<engine::Object> userOptionsScreen;
    engine::Handle<ui::UINode> openResourceEdit;
    engine::Handle<ui::UINode> openTroopEdit;
    // Build the donation screens the first time they open, and point their switches at them.
    std::function<void()> prepareTroopEdit;
    std::function<void()> prepareResourceEdit;
    engine::Handle<engine::Label> allianceTitleText;
    std::vector<engine::Handle<engine::Object>> leaderAccessbilitiesGO;
    engine::Handle<engine::InputField> alliance_name_if_text;
    engine::Handle<engine::InputField> alliance_tag_if_text;
    engine::Handle<engine::Toggle> alliance_type_toggle;
    engine::Handle<engine::Label> optionsNameText;  // whom the options panel acts on
    engine::Handle<engine::Object> leaderEditPanel;
    engine::Handle<engine::Object> bannerPicker;  // the leader's choice of a new banner

    void Awake() override;

    // ---- the list
    void GetAllAllianceMemberData(EnumData::AllianceRoles allianceRoleEnum, const std::string& alliance_id,
                                  std::function<void()> onAllianceMemberLoaded = {});
    void ViewMembers(const std::string& alliance_id);
    void OnMembers(EnumData::AllianceRoles role, const std::string& allianceId, const std::string& answer);
    void RefreshButtonWithEnum(EnumData::AllianceRoles allianceRoleEnum);
    // The hub's three buttons: the own members for a use, loaded again when another alliance's are shown.
    void OpenForUse(EnumData::AllianceRoles role);
    void ShowScreen();

    // ---- the options panel
    void ManageMember(MemberRef selectedMember);
    void PromotePlayer();
    void DemotePlayer();
    void TransferLeaderShip();
    void KickPlayerOutOfAlliance();
    RankRuleInput RuleInput() const;

    // ---- the member events
    void SetToRank(const std::string& user_id, std::int32_t rank, std::int32_t old_rank);
    void SwapLeaders(const std::string& new_leader_username, const std::string& new_leader_user_id,
                     std::int32_t new_leader_new_rank, std::int32_t new_leader_old_rank,
                     const alliance::TransferLeaderShip& oldLeader);
    void AddNewPlayerToMemberListing(const std::string& user_id, const std::string& username);
    void DeletePlayerFromMemberListing(const std::string& user_id);
    void CheckLeaderShipStatus();

    // ---- the leader's changes
    void ChangeAllianceName();
    void ChangeAllianceTag();
    void ChangeAllianceState();
    void ChangeBanner(int bannerID);
    void OnAllianceUpdated(const std::string& json);

    // ---- the donation starts of the row buttons
    void TroopReInforce(const MemberRef& selectedMember);
    void ResourceDonate(const MemberRef& selectedMember);

    // The member-coordinates exchange: asks where `member` lives and how large its embassy is, writes the answer
    // into that record, and runs `onComplete` only if no later exchange has started meanwhile.
    void GetUserCoordinates(const MemberRef& member, std::function<void()> onComplete);

private:
    bool ShowsOwnAlliance() const;
    void ClearRows();
    AllianceMemberScriptDeux* NewRow();
    void SendRankChange(std::int32_t rank);
    void UpdateAlliance(const char* field, const std::string& value);
    void MoveRow(AllianceMemberScriptDeux& row, std::int32_t rank);
    engine::Task GetUserCoordinatesCor(std::uint64_t exchange, std::shared_ptr<bool> answered,
                                       std::function<void()> onComplete);

    std::uint64_t exchanges_ = 0;
};

}  // namespace alliance
