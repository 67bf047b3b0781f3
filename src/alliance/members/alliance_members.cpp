/*
 * Keeps the member list, its rows and the player's own rank and leader rights in step with server
 * answers and member events. OnMembers rebuilds the list from an answer and notes whose alliance
 * it shows; the later row changes first ask ShowsOwnAlliance, because the same screen can list
 * another alliance. Rank and settings changes are only requested here, and the display follows
 * when the matching event arrives. Requests share the hub's one responseData slot, so it must be
 * set before each GetData or PostData. Rows and headers are borrowed from the hub's pool, and the
 * member records are shared between sections, rows and the current selection.
 */
#include "alliance/members/alliance_members.h"

#include <charconv>

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/alliance_banner_script.h"
#include "alliance/members/alliance_member_script_deux.h"
#include "alliance/members/rank_info_deux.h"
#include "alliance/own_alliance/alliance_comments_ui.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/json/json_io.h"
#include "engine/net/json_scan.h"
#include "engine/net/socketio_event.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_node.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

AllianceManagerDeux* Hub() { return AllianceManagerDeux::instance.TryGet(); }
const core::DashboardManager& Player() { return core::DashboardManager::instance(); }

void Info(std::string_view message, std::string_view button = "Ok") {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, button);
}

void SetLabel(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

const char* TitleOf(EnumData::AllianceRoles role) {
    switch (role) {
        case EnumData::AllianceRoles::ViewOthersMembers:
            return "Alliance Roles";
        case EnumData::AllianceRoles::Member:
            return "Alliance Members";
        case EnumData::AllianceRoles::ResourceDonation:
            return "Alliance Resource Help";
        case EnumData::AllianceRoles::TroopReinforcement:
            return "Alliance Troop Reinforcement";
    }
    // Reached only by a value outside the four enumerators.
    return "Alliance Members";
}

// The member-count label read as a number and written back changed by `by`; a label that holds no number is left.
void CountMembers(int by) {
    AllianceManagerDeux* hub = Hub();
    engine::Label* count = hub != nullptr ? hub->ownAllianceUIData.totalMemberText.TryGet() : nullptr;
    if (count == nullptr) return;
    const std::string& text = count->Text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number. "12" becomes "13" for a join, while "12/100" stops at
    // the slash and is refused instead of losing its second half.
    if (error != std::errc{} || end != text.data() + text.size()) {
        engine::LogWarning("alliance: the member count \"{}\" is no number; it stays", text);
        return;
    }
    count->SetText(std::to_string(value + by));
}

// Returns the hub's list by reference, so callers edit it in place. The static list only gives the
// reference something to refer to when there is no hub.
std::vector<std::string>& OwnIds() {
    static std::vector<std::string> none;
    AllianceManagerDeux* hub = Hub();
    return hub != nullptr ? hub->allAllianceMemberUIData.allianceMemberIDs : none;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void AllianceMembers::Awake() { instance = engine::Handle<AllianceMembers>(*this); }

// Decides whether an event about the own alliance may touch the rows. The empty test keeps a
// screen without a loaded list from matching an own alliance id that is empty too.
bool AllianceMembers::ShowsOwnAlliance() const {
    const AllianceManagerDeux* hub = Hub();
    return hub != nullptr && !shownAllianceId.empty() && shownAllianceId == hub->ownAllianceUIData.alliance_id;
}

// ---- the list

void AllianceMembers::GetAllAllianceMemberData(EnumData::AllianceRoles allianceRoleEnum, const std::string& alliance_id,
                                               std::function<void()> onAllianceMemberLoaded) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // The answer may arrive after this object is gone, so the callback tests the handle. The
    // caller's onAllianceMemberLoaded runs in either case, and also after an unreadable answer; it
    // is no proof that the list changed.
    engine::Handle<AllianceMembers> self(*this);
    hub->responseData = [self, allianceRoleEnum, alliance_id,
                         onAllianceMemberLoaded = std::move(onAllianceMemberLoaded)](const std::string& answer) {
        if (AllianceMembers* members = self.TryGet()) members->OnMembers(allianceRoleEnum, alliance_id, answer);
        if (onAllianceMemberLoaded) onAllianceMemberLoaded();
    };
    currentSelectedRoles = allianceRoleEnum;
    // The list is one page of 100; later pages are never asked for.
    hub->GetData(engine::WithQuery(APIConst::GET_ALL_MEMBERS_OF_ANY_ALLIANCE(),
                                   {{"page", "1"}, {"pagesize", "100"}, {"alliance_id", alliance_id}}));
}

void AllianceMembers::ViewMembers(const std::string& alliance_id) {
    GetAllAllianceMemberData(EnumData::AllianceRoles::ViewOthersMembers, alliance_id);
}

// Replaces the whole list. An unreadable answer returns before anything is touched, so the old
// rows and shownAllianceId still belong together. The id is the one the request was made with, not
// one read from the answer.
void AllianceMembers::OnMembers(EnumData::AllianceRoles role, const std::string& allianceId,
                                const std::string& answer) {
    AllianceMemberDataDeux read;
    if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
        engine::LogWarning("alliance: the member list can't be read ({}); the list stays", result.error);
        return;
    }
    allianceMemberDataDeux = std::move(read);
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // Must run before rankInfoList is cleared, because it finds the headers to return to the pool
    // through that list.
    ClearRows();
    allianceRankSectionLL.clear();
    rankInfoList.clear();
    shownAllianceId = allianceId;
    // Only meaningful once shownAllianceId has been set above. For another alliance the own id
    // list and power stay as they are, since they describe the player's alliance and not the
    // screen.
    const bool own = ShowsOwnAlliance();
    if (own) {
        hub->ownAllianceUIData.alliance_power = 0;
        OwnIds().clear();
    }
    for (const AllianceMemberDataUnitDeux& member : allianceMemberDataDeux.data) {
        // The rank becomes a vector index below, so a negative one would turn into a huge size.
        // Rank 0 passes and is kept in section 0, but gets neither header nor row.
        if (member.rank < 0 || member.rank > 5) {
            engine::LogWarning("alliance: member {} has rank {}; not listed", member.user_id, member.rank);
            continue;
        }
        const auto rank = static_cast<std::size_t>(member.rank);
        // Grows only as far as the highest rank met: ranks 1, 3 and 1 give a size of 4, with
        // section 2 left empty.
        if (allianceRankSectionLL.size() <= rank) allianceRankSectionLL.resize(rank + 1);
        // A record of its own, shared from here on by the section, the row and any selection, so
        // that a later rank change reaches all three.
        allianceRankSectionLL[rank].push_back(std::make_shared<AllianceMemberDataUnitDeux>(member));
    }
    const auto sections = static_cast<std::int32_t>(allianceRankSectionLL.size());
    ui::ObjectPool* pool = hub->alliancePool.TryGet();
    // Highest rank first, and an empty section gets its header too: a size of 4 gives headers for
    // 3, 2 and 1. MoveRow relies on this when it works out a header's index from a rank. Without a
    // pool no rows are made, but the title is still set.
    for (std::int32_t rank = sections - 1; rank >= 1 && pool != nullptr; --rank) {
        engine::Object* header = pool->GetObjectFromPool(EnumData::kRankPrefDeux);
        RankInfoDeux* info = header != nullptr ? header->GetComponent<RankInfoDeux>() : nullptr;
        if (info == nullptr) break;
        SetLabel(info->rankText,
                 "Rank - " + std::string(engine::NameOf(static_cast<EnumData::RankRomanNumerals>(rank))));
        rankInfoList.emplace_back(*info);
        for (const MemberRef& member : allianceRankSectionLL[static_cast<std::size_t>(rank)]) {
            // The player's own rank is learned here, by username, and later feeds RuleInput.
            if (member->userdetail.username == Player().userName) hub->allAllianceMemberUIData.myRank = rank;
            AllianceMemberScriptDeux* row = NewRow();
            if (row == nullptr) continue;
            row->InitialiseAllianceMember(member);
            // The dictionary holds one row per id, and events find their row through it. A
            // repeated id is also kept out of the own id list, which would otherwise need two
            // removals for one member.
            if (allianceMemberDic.contains(member->user_id)) {
                engine::Log("alliance: member {} is listed twice; the first row keeps the id", member->user_id);
            } else {
                allianceMemberDic.emplace(member->user_id, *row);
                if (own) OwnIds().push_back(member->user_id);
            }
            row->SetFunButtonForAlliance(role);
        }
    }
    SetLabel(allianceTitleText, TitleOf(role));
    // Comes last because it depends on the alliance now shown: the leader's widgets are hidden on
    // another alliance's list.
    CheckLeaderShipStatus();
}

// Returns null when the hub, the pool, the pooled object or its row component is missing; callers
// have to test for it.
AllianceMemberScriptDeux* AllianceMembers::NewRow() {
    AllianceManagerDeux* hub = Hub();
    ui::ObjectPool* pool = hub != nullptr ? hub->alliancePool.TryGet() : nullptr;
    engine::Object* row = pool != nullptr ? pool->GetObjectFromPool(EnumData::kMemberPrefabDeux) : nullptr;
    return row != nullptr ? row->GetComponent<AllianceMemberScriptDeux>() : nullptr;
}

// Gives headers and rows back to the pool and empties the dictionary, but leaves rankInfoList for
// the caller to clear. Handles whose object is already gone are skipped.
void AllianceMembers::ClearRows() {
    for (const engine::Handle<RankInfoDeux>& header : rankInfoList) {
        if (RankInfoDeux* shown = header.TryGet()) ui::ObjectPool::ReturnObjectToPool(shown->Owner());
    }
    for (const auto& [id, row] : allianceMemberDic) {
        if (AllianceMemberScriptDeux* shown = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(shown->Owner());
    }
    allianceMemberDic.clear();
}

// Changes the buttons and title on the rows already there, without a request.
void AllianceMembers::RefreshButtonWithEnum(EnumData::AllianceRoles allianceRoleEnum) {
    for (const auto& [id, row] : allianceMemberDic) {
        if (AllianceMemberScriptDeux* shown = row.TryGet()) shown->SetFunButtonForAlliance(allianceRoleEnum);
    }
    SetLabel(allianceTitleText, TitleOf(allianceRoleEnum));
}

void AllianceMembers::ShowScreen() {
    engine::Object* screen = memberScreen.TryGet();
    if (screen == nullptr) return;
    // Over the screen it was opened from (a building's panel, the alliance's own), which it returns to.
    screen->SetAsLastSibling();
    screen->SetActive(true);
}

void AllianceMembers::OpenForUse(EnumData::AllianceRoles role) {
    ShowScreen();
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // A loaded own list only needs other buttons. If nothing is loaded, or another alliance is
    // shown, the own list is requested, and the screen keeps its earlier content until the answer
    // comes.
    if (ShowsOwnAlliance()) {
        RefreshButtonWithEnum(role);
    } else {
        GetAllAllianceMemberData(role, hub->ownAllianceUIData.alliance_id);
    }
}

// ---- the options panel

void AllianceMembers::ManageMember(MemberRef selectedMember) {
    if (selectedMember == nullptr) return;
    // This selection is what the rank requests, the kick and the marketplace's send read later, so
    // it is set before the panel opens.
    currentlySelectedAllianceMemberData = std::move(selectedMember);
    SetLabel(optionsNameText, currentlySelectedAllianceMemberData->userdetail.username);
    if (engine::Object* options = userOptionsScreen.TryGet()) options->SetActive(true);
}

// Gathers what RankRule judges by. Without a hub or a selection the ranks are 0 and the player is
// no leader. The header count equals the highest rank in a fully built list.
RankRuleInput AllianceMembers::RuleInput() const {
    const AllianceManagerDeux* hub = Hub();
    RankRuleInput in;
    in.myRank = hub != nullptr ? hub->allAllianceMemberUIData.myRank : 0;
    in.selectedRank = currentlySelectedAllianceMemberData != nullptr ? currentlySelectedAllianceMemberData->rank : 0;
    in.isLeader = hub != nullptr && hub->ownAllianceUIData.isLeader;
    in.headerCount = static_cast<std::int32_t>(rankInfoList.size());
    return in;
}

// Three results are possible: an allowed change is sent, a refusal with a text is shown, and a
// refusal without one ends silently. Demotion and leadership transfer follow the same pattern.
void AllianceMembers::PromotePlayer() {
    const RankRuleOutcome outcome = RankRule(MemberOption::Promote, RuleInput());
    if (outcome.allowed)
        SendRankChange(outcome.newRank);
    else if (!outcome.refusal.empty())
        Info(outcome.refusal);
}

void AllianceMembers::DemotePlayer() {
    const RankRuleOutcome outcome = RankRule(MemberOption::Demote, RuleInput());
    if (outcome.allowed)
        SendRankChange(outcome.newRank);
    else if (!outcome.refusal.empty())
        Info(outcome.refusal);
}

void AllianceMembers::TransferLeaderShip() {
    const RankRuleOutcome outcome = RankRule(MemberOption::TransferLeadership, RuleInput());
    if (outcome.allowed)
        SendRankChange(outcome.newRank);
    else if (!outcome.refusal.empty())
        Info(outcome.refusal);
}

// Unlike the rank changes, a kick carries no new rank and goes through the hub's own method.
void AllianceMembers::KickPlayerOutOfAlliance() {
    const RankRuleOutcome outcome = RankRule(MemberOption::Kick, RuleInput());
    if (!outcome.allowed) {
        Info(outcome.refusal);
        return;
    }
    if (AllianceManagerDeux* hub = Hub())
        hub->KickMemberOutOfAlliance(currentlySelectedAllianceMemberData->user_id,
                                     currentlySelectedAllianceMemberData->userdetail.username);
}

// Neither the row nor the record changes here; that is left to SetToRank when the event arrives.
// The options panel closes before the request goes out.
void AllianceMembers::SendRankChange(std::int32_t rank) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr || currentlySelectedAllianceMemberData == nullptr) return;
    if (engine::Object* options = userOptionsScreen.TryGet()) options->SetActive(false);
    // No handler of its own: the change comes back as "rankupgrade", and this answer must reach no other
    // request's handler.
    hub->responseData = {};
    hub->GetData(engine::WithQuery(APIConst::CHANGE_THE_RANK_OF_ANY_USER(),
                                   {{"user_id", currentlySelectedAllianceMemberData->user_id},
                                    {"rank", std::to_string(rank)},
                                    {"alliance_id", hub->ownAllianceUIData.alliance_id},
                                    {"username", currentlySelectedAllianceMemberData->userdetail.username}}));
}

// ---- the member events

void AllianceMembers::MoveRow(AllianceMemberScriptDeux& row, std::int32_t rank) {
    const auto headers = static_cast<std::int32_t>(rankInfoList.size());
    // Ranks start at 1, and the number of headers is also the highest rank that has one. With four
    // headers, rank 5 has no place to go.
    if (rank < 1 || rank > headers) {
        engine::Log("alliance: rank {} has no header in the list; the row stays", rank);
        return;
    }
    // Headers are stored from the highest rank down: with five of them, rank 5 is at index 0 and
    // rank 1 at index 4.
    RankInfoDeux* header = rankInfoList[static_cast<std::size_t>(headers - rank)].TryGet();
    // Sibling indexes can only be compared under the same parent.
    if (header == nullptr || header->Owner().Parent() != row.Owner().Parent()) return;
    const std::size_t at = header->Owner().SiblingIndex();
    const std::size_t from = row.Owner().SiblingIndex();
    // Puts the row directly below its header. Taking out a row that stood above shifts the header
    // up by one: from 2 with the header at 6, the header moves to 5 and the row takes 6. A row
    // from 9 shifts nothing before it and takes 7.
    row.Owner().SetSiblingIndex(from < at ? at : at + 1);
}

// Only a list of the own alliance is changed. On any other the event is just logged, and an id
// without a live row or record is ignored.
void AllianceMembers::SetToRank(const std::string& user_id, std::int32_t rank, std::int32_t old_rank) {
    if (!ShowsOwnAlliance()) {
        engine::Log("alliance: {} is now rank {}; the own list shows it at its next load", user_id, rank);
        return;
    }
    const auto found = allianceMemberDic.find(user_id);
    AllianceMemberScriptDeux* row = found != allianceMemberDic.end() ? found->second.TryGet() : nullptr;
    if (row == nullptr || row->allianceMemberData == nullptr) return;
    engine::Log("alliance: {} from rank {} to {}", user_id, old_rank, rank);
    // Set before the move and kept even if MoveRow finds no header. If this member is the current
    // selection, RuleInput sees the new rank at once, as the record is shared.
    row->allianceMemberData->rank = rank;
    MoveRow(*row, rank);
}

void AllianceMembers::SwapLeaders(const std::string& new_leader_username, const std::string& new_leader_user_id,
                                  std::int32_t new_leader_new_rank, std::int32_t new_leader_old_rank,
                                  const alliance::TransferLeaderShip& oldLeader) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // Both members change rank, so both rows move. Each call does nothing by itself when the own
    // list isn't shown, while the leader's name and the player's rights below are updated
    // regardless.
    SetToRank(new_leader_user_id, new_leader_new_rank, new_leader_old_rank);
    SetToRank(oldLeader.user_id, oldLeader.new_rank, oldLeader.old_rank);
    OwnAllianceUI& own = hub->ownAllianceUIData;
    SetLabel(own.leaderNameText, new_leader_username);
    const std::string& me = Player().logIn_id;
    const bool wasLeader = oldLeader.user_id == me;
    const bool isLeader = new_leader_user_id == me;
    // The player's flag and rank change only if the player is one of the two. For anyone else just
    // the rows, the leader's name and the cached data change.
    if (wasLeader) {
        own.isLeader = false;
        hub->allAllianceMemberUIData.myRank = oldLeader.new_rank;
    } else if (isLeader) {
        own.isLeader = true;
        hub->allAllianceMemberUIData.myRank = new_leader_new_rank;
    }
    // Runs after the flag is set, because CheckLeaderShipStatus reads isLeader to show or hide the
    // widgets.
    if (wasLeader || isLeader) {
        CheckLeaderShipStatus();
        hub->allAllianceCommentsUIData->CheckToBeDeletedComments();
    }
    own.ownAlliance.data.user_id = new_leader_user_id;
    own.ownAlliance.data.username = new_leader_username;
}

void AllianceMembers::AddNewPlayerToMemberListing(const std::string& user_id, const std::string& username) {
    // An event for a member already listed (a repeat, or a join and its acceptance) adds nobody.
    if (Contains(OwnIds(), user_id)) {
        engine::Log("alliance: {} is listed already; the event adds nobody", user_id);
        return;
    }
    // With another alliance on screen no row is made, but the id, the count and the power below
    // are still brought up to date.
    if (ShowsOwnAlliance()) {
        // Rank is the index, so section 1 exists only from a size of 2 on. Indexing it in a
        // smaller list would read past the end.
        if (allianceRankSectionLL.size() < 2) {
            engine::Log("alliance: no rank-I section to add {} to", user_id);
            return;
        }
        auto member = std::make_shared<AllianceMemberDataUnitDeux>();
        member->user_id = user_id;
        member->rank = 1;
        member->userdetail.username = username;
        allianceRankSectionLL[1].push_back(member);
        AllianceMemberScriptDeux* row = NewRow();
        if (row == nullptr) return;
        row->InitialiseAllianceMember(member);
        // A new row keeps its template's buttons, which are those of managing the own members.
        allianceMemberDic.emplace(user_id, *row);
    }
    // Recording the id is what makes a repeat of the event return at the top, so the count rises
    // once per member.
    OwnIds().push_back(user_id);
    CountMembers(+1);
    if (AllianceManagerDeux* hub = Hub()) hub->GetAlliancePower();
}

void AllianceMembers::DeletePlayerFromMemberListing(const std::string& user_id) {
    std::vector<std::string>& ids = OwnIds();
    const auto id = std::find(ids.begin(), ids.end(), user_id);
    // An id that isn't listed ends it here, so a repeated leave event doesn't lower the count
    // twice.
    if (id == ids.end()) return;
    ids.erase(id);
    // The row exists only while the own list is shown; the id, the count and the power are kept up
    // in both cases.
    if (ShowsOwnAlliance()) {
        const auto found = allianceMemberDic.find(user_id);
        if (found != allianceMemberDic.end()) {
            if (AllianceMemberScriptDeux* row = found->second.TryGet())
                ui::ObjectPool::ReturnObjectToPool(row->Owner());
            // The entry is erased once its row is back in the pool; left in, it would point later
            // events at a row that may by then show someone else.
            allianceMemberDic.erase(found);
        }
    }
    CountMembers(-1);
    if (AllianceManagerDeux* hub = Hub()) hub->GetAlliancePower();
}

void AllianceMembers::CheckLeaderShipStatus() {
    const AllianceManagerDeux* hub = Hub();
    // Another alliance's list is no place for the leader's own edits.
    const bool otherListed = !shownAllianceId.empty() && !ShowsOwnAlliance();
    const bool leader = hub != nullptr && hub->ownAllianceUIData.isLeader && !otherListed;
    for (const engine::Handle<engine::Object>& widget : leaderAccessbilitiesGO) {
        if (engine::Object* shown = widget.TryGet()) shown->SetActive(leader);
    }
}

// ---- the leader's changes

void AllianceMembers::UpdateAlliance(const char* field, const std::string& value) {
    // Posts one changed field along with the alliance's id; the four setters below differ only in
    // the field and how they read its value.
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // Nothing changes here until the update comes back as "OnAllianceUpdate".
    hub->responseData = [](const std::string& answer) { engine::Log("alliance: updated: {}", answer); };
    hub->PostData(APIConst::UPDATE_ALLIANCE(),
                  engine::WebForm{{"alliance_id", hub->ownAllianceUIData.alliance_id}, {field, value}});
}

void AllianceMembers::ChangeAllianceName() {
    const engine::InputField* input = alliance_name_if_text.TryGet();
    UpdateAlliance("alliance_name", input != nullptr ? input->Text() : std::string());
}

void AllianceMembers::ChangeAllianceTag() {
    const engine::InputField* input = alliance_tag_if_text.TryGet();
    UpdateAlliance("tag", input != nullptr ? input->Text() : std::string());
}

void AllianceMembers::ChangeAllianceState() {
    const engine::Toggle* toggle = alliance_type_toggle.TryGet();
    // Without a toggle the alliance is sent as "open".
    const bool open = toggle == nullptr || toggle->IsOn();
    UpdateAlliance("alliance_type", open ? "open" : "close");
}

void AllianceMembers::ChangeBanner(int bannerID) {
    // The picker closes at once, while the banner itself changes only when the update event is
    // handled.
    if (engine::Object* picker = bannerPicker.TryGet()) picker->SetActive(false);
    UpdateAlliance("alliance_banner", std::to_string(bannerID));
}

// Applies an update event field by field. An empty text or an absent banner means that the field
// wasn't changed, and a value equal to the cached one is skipped, so a repeated event doesn't
// leave and rejoin the room.
void AllianceMembers::OnAllianceUpdated(const std::string& json) {
    OnAllianceUpdateData update;
    // One skipped field is enough to drop the whole update, so a half-read change doesn't reach
    // the cache or the labels.
    if (const engine::JsonResult read = engine::ReadJson(json, update); !read || read.skipped > 0) {
        engine::LogWarning("alliance: an alliance update can't be read; dropped");
        return;
    }
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    OwnAllianceUI& own = hub->ownAllianceUIData;
    // An update that names another alliance is ignored; one without an id is taken to be for the
    // own alliance.
    if (!update.alliance_id.empty() && update.alliance_id != own.alliance_id) return;
    OwnAllianceUnitData& cached = own.ownAlliance.data;
    const AllainceData& changed = update.allaince_data;
    if (!changed.alliance_name.empty() && changed.alliance_name != cached.alliance_name) {
        cached.alliance_name = changed.alliance_name;
        SetLabel(own.allianceNameText, changed.alliance_name);
        auto* channel = core::VHSocketManager::instance.TryGet();
        // The room is by name: leave the old one, and once the server has answered join the new one.
        if (channel == nullptr ||
            !channel->Emit(SocketConst::LEAVED_TO_ALLIANCE_FROM_SOCKET,
                           {R"({"alliance_name":)" + engine::QuoteJsonString(changed.old_alliance_name) + "}"},
                           [](const engine::SocketIoEvent&) {
                               if (auto* again = core::VHSocketManager::instance.TryGet()) again->ConnectToAlliance();
                           }))
            engine::LogWarning("alliance: no connection to move to the renamed alliance's room on");
    }
    if (!changed.tag.empty() && changed.tag != cached.tag) {
        cached.tag = changed.tag;
        // The cache holds the bare tag and only the label has the brackets: "ABC" is shown as
        // "[ABC]". Caching the bracketed form would make the comparison above fail each time.
        SetLabel(own.allianceTagText, "[" + changed.tag + "]");
    }
    if (!changed.alliance_type.empty() && changed.alliance_type != cached.alliance_type) {
        cached.alliance_type = changed.alliance_type;
        SetLabel(own.allianceStateText, changed.alliance_type);
    }
    // The banner is optional rather than tested for emptiness, so 0 can arrive as a real number
    // and still differ from "not changed".
    if (changed.alliance_banner && *changed.alliance_banner != cached.alliance_banner) {
        // A banner number outside the table is logged and leaves the picture as it was.
        AllianceBannerScript* banner = own.allianceBannerImage.TryGet();
        // The number is cached only once the picture has been set. After a failure the cache keeps
        // the old number, and the same update can be tried again.
        if (banner != nullptr && banner->SetBanner(*changed.alliance_banner)) {
            cached.alliance_banner = *changed.alliance_banner;
        }
    }
}

}  // namespace alliance
