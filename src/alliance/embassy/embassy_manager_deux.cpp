/*
 * Runs the embassy's benefit list, the reinforcement screen and the list of troops sent and
 * received. Requests go out through DashboardManager, and their answers come back to the On...
 * methods, which read the JSON and then change rows or start a march. Both screens keep their
 * current rows in attackObjectsList, so filling one first returns the other's rows to their pool.
 * On the reinforcement screen InitialiseEmbassy comes first, then the troop answer fills the rows,
 * UpdateCumulativeVal sets total and limit, and DonateTroops sends what the rows hold.
 */
#include "alliance/embassy/embassy_manager_deux.h"

#include "alliance/embassy/embassy_pref.h"
#include "alliance/embassy/embassy_records.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/members/alliance_members.h"
#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_inventory.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "army/troops/troop_records.h"
#include "city/buildings/building_manager.h"
#include "city/screens/building_benefits_script.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_stage.h"
#include "progression/research/research_enums.h"
#include "progression/research/research_manager.h"
#include "ui/navigation/object_pool.h"
#include "ui/text/shn_converter.h"
#include "world/map_input/distance_vector2_int.h"

namespace alliance {
namespace {

using K = EnumData::MarchTimerTypes;

// A label that isn't there is skipped, so the logic above runs the same whether or not its screen
// has been built.
void SetLabel(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

// Null both when there is no member list and when no member is selected, so callers need a single
// test.
AllianceMembers::MemberRef Selected() {
    const AllianceMembers* members = AllianceMembers::instance.TryGet();
    return members != nullptr ? members->currentlySelectedAllianceMemberData : nullptr;
}

void Clickable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* shown = button.TryGet()) shown->SetInteractable(on);
}

// Fills what all donation marches share. The family is fixed here, so only the kind tells an
// outward march from a return. `id` is the server's id from the reply, and `total` its total time.
marches::MarchStage Stage(const std::string& id, glm::ivec2 from, glm::ivec2 to, std::string name, std::int32_t total,
                          K kind) {
    marches::MarchStage stage;
    stage.from = from;
    stage.to = to;
    stage.name = std::move(name);
    stage.total = total;
    stage.id = id;
    stage.kind = kind;
    stage.family = EnumData::MarchMasterTypes::TroopDonation;
    return stage;
}

}  // namespace

// `marchType` must be the numeric value of a MarchTimerTypes entry, as the cast doesn't check it.
// The text depends on the arguments alone, not on the embassy's state.
std::string EmbassyManagerDeux::ComputeStringToDisplay(const marches::TroopDonationUI& source, int marchType) {
    return marches::TroopDonationText(source, static_cast<K>(marchType));
}

// Rebuilds the list from nothing on each call. The old rows go back to the pool first, so the new
// ones can reuse them, and a missing pool leaves the list empty.
void EmbassyManagerDeux::InitializeEmbassyBenefits(const std::vector<city::BuildingLevelSpecific>& levels) {
    for (const engine::Handle<engine::Object>& shown : goListToClear) {
        if (engine::Object* row = shown.TryGet()) ui::ObjectPool::ReturnObjectToPool(*row);
    }
    // The handles must go once their rows are back in the pool, or the next call would return the
    // same rows again, perhaps while they are in use elsewhere.
    goListToClear.clear();
    ui::ObjectPool* pool = embassyPool.TryGet();
    if (pool == nullptr) {
        engine::LogError("embassy: no pool for the benefit rows; the {} levels are not listed", levels.size());
        return;
    }
    for (const city::BuildingLevelSpecific& level : levels) {
        // The capacity is read below as modifying_params[0], so an empty list has to be caught
        // here. The levels before it stay listed: if the third of five has none, two rows are
        // shown.
        if (level.modifying_params.empty()) {
            engine::LogError("embassy: level {} has no capacity; the benefit list stops there", level.level);
            return;
        }
        engine::Object* row = pool->GetObjectFromPool(engine::NameOf(EnumData::EmbassyPool::BuildingBenefitsPrefab));
        auto* script = row != nullptr ? row->GetComponent<city::BuildingBenefitsScript>() : nullptr;
        if (script == nullptr) {
            engine::LogError("embassy: no benefit row for level {}; the list stops there", level.level);
            return;
        }
        script->PopulateFields(
            std::to_string(level.level),
            "Donation Capacity to be " + ui::SHNConverter::GetShorthandNotation(level.modifying_params[0].value));
        goListToClear.emplace_back(*row);
    }
}

// ---- the reinforcement screen

void EmbassyManagerDeux::ClearRows() {
    for (const engine::Handle<engine::Object>& shown : attackObjectsList) {
        if (engine::Object* row = shown.TryGet()) ui::ObjectPool::ReturnObjectToPool(*row);
    }
    attackObjectsList.clear();
}

// Prepares the screen for one receiver and asks for the player's trained troops. Until the answer
// has filled the rows, the total is zero and the button is off, so nothing left from the previous
// receiver can be sent.
void EmbassyManagerDeux::InitialiseEmbassy(glm::ivec2 receiverCoordinate) {
    const glm::ivec2 own = marches::OwnCastleCell();
    // Only an estimate: the march takes the server's time.
    const float distance = world::DistanceVector2Int::DistanceVector2IntFun(own, receiverCoordinate) * 5.0f;
    // The cast drops the fraction: a distance of 12.5 cells gives 62.5, shown as 62.
    SetLabel(troopTimeText, core::TimeManager::DigitalTimeConverter(static_cast<std::int64_t>(distance)));
    ClearRows();
    totalTroopsSelectedToSend = 0;
    SetLabel(totalTroopCountText, "0");
    Clickable(sendTroopsButton, false);
    army::TroopInventory::GetTroopDataFromMainServer(EnumData::GetTrainedTroopsDataFrom::TroopDonationScreen);
}

// Makes one row for each troop type the player has at least one of. The rows come from the hub's
// pool, not from embassyPool, and without that pool the list stays empty.
void EmbassyManagerDeux::OnResponsereceivedInTroopDonationScreen(
    const army::AllTrainedTroopsData& allTrainedTroopsData) {
    ClearRows();
    const AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    ui::ObjectPool* pool = hub != nullptr ? hub->alliancePool.TryGet() : nullptr;
    for (const army::TrainedTroopsData& troops : allTrainedTroopsData.data) {
        if (troops.total_trained_troops_count <= 0 || pool == nullptr) continue;
        engine::Object* row = pool->GetObjectFromPool(EnumData::kTroopSelectionPrefab);
        auto* holder = row != nullptr ? row->GetComponent<army::TroopPanelReferenceHolder>() : nullptr;
        if (holder == nullptr) continue;
        // The trained-troops id goes before the statistics id here, the reverse of their order in
        // the lists DonateTroops builds.
        holder->InitialiseAttackCanvas(troops.total_trained_troops_count, troops._id, troops.troop_statistics_id,
                                       EnumData::TroopPrefState::troopDonationScreen);
        attackObjectsList.emplace_back(*row);
    }
    // Reset here as well, because UpdateCumulativeVal returns before it touches the total when it
    // finds no embassy entry for the member.
    totalTroopsSelectedToSend = 0;
    SetLabel(totalTroopCountText, "0");
    Clickable(sendTroopsButton, false);
    UpdateCumulativeVal();
}

// Works out the total, the limit and the button's state from the rows and the selected member. It
// has to run again after a row's amount changes, as DonateTroops does not test the limit itself.
void EmbassyManagerDeux::UpdateCumulativeVal() {
    const AllianceMembers::MemberRef member = Selected();
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    // Looked up by the receiving member's embassy level, not the player's. With no member, no
    // building data or no entry there is no limit to test against, so sending stays off.
    const city::BuildingInfoDataRarid* entry =
        member != nullptr && city != nullptr
            ? city->GetBuildingInfoFromLevelAndBuildingID(member->embassylevel, "Embassy")
            : nullptr;
    if (entry == nullptr || entry->modParamList.empty()) {
        Clickable(sendTroopsButton, false);
        engine::Log("The key does not exist");
        return;
    }
    // Summed afresh rather than adjusted, so repeated calls don't add up. Rows of 300 and 200 give
    // 500; lowering the second to 100 gives 400.
    totalTroopsSelectedToSend = 0;
    // The list holds troop-count rows here; anything else in it is skipped.
    for (const engine::Handle<engine::Object>& shown : attackObjectsList) {
        const engine::Object* row = shown.TryGet();
        const auto* holder = row != nullptr ? row->GetComponent<army::TroopPanelReferenceHolder>() : nullptr;
        if (holder != nullptr) totalTroopsSelectedToSend += holder->mTroopCountSelected;
    }
    SetLabel(totalTroopCountText, ui::SHNConverter::GetShorthandNotation(totalTroopsSelectedToSend));
    // The receiver's embassy gives the base; the sender's own research and VIP raise it.
    const auto* research = progression::ResearchManager::instance.TryGet();
    const double base = entry->modParamList[0].value;
    using L = EnumData::ResearchLesson;
    // Without the research manager the base value stands unraised as the limit.
    const double limit =
        research != nullptr
            ? research->GetModifiedEffectedValue(
                  static_cast<int>(EnumData::VIPLevelBenefits::TROOP_DEFENCE_BONUS),
                  {L::DEFENSE_EMBASSY_TROOP_CAPACITY_INCREASE, L::MARCH_EMBASSY_TROOP_CAPACITY_INCREASE}, base, true)
            : base;
    // Whole troops only: a limit of 1250.9 becomes 1250, and that is the figure both shown and
    // compared.
    troopLimitFromResearch = static_cast<std::int64_t>(limit);
    SetLabel(capacityText, "Capacity: " + ui::SHNConverter::GetShorthandNotation(troopLimitFromResearch));
    // The limit itself is allowed. With a limit of 5000, a total of 0 keeps the button off, 5000
    // turns it on and 5001 turns it off again.
    Clickable(sendTroopsButton, totalTroopsSelectedToSend > 0 && totalTroopsSelectedToSend <= troopLimitFromResearch);
}

void EmbassyManagerDeux::DonateTroops() {
    const AllianceMembers::MemberRef member = Selected();
    const AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (member == nullptr || hub == nullptr) return;
    // The choice is gathered twice: `body` goes to the server, while `local` waits in the callback
    // to make the march's text once the answer is in.
    std::vector<marches::DonatedTroop> local;
    // Filled by position, so the values must follow the field order of TroopDonationData. The
    // first three are all strings, and a swap would still compile.
    TroopDonationData body{member->userdetail.username, member->user_id, hub->ownAllianceUIData.alliance_id, {}};
    for (const engine::Handle<engine::Object>& shown : attackObjectsList) {
        const engine::Object* row = shown.TryGet();
        const auto* holder = row != nullptr ? row->GetComponent<army::TroopPanelReferenceHolder>() : nullptr;
        // Rows left at zero are not sent, nor are those without troop data, whose ids are read
        // just below.
        if (holder == nullptr || holder->mTroopCountSelected <= 0 || holder->troopDataUnit == nullptr) continue;
        local.push_back({holder->troopDataUnit->troopID, holder->troopDataUnit->trainedTroopsID,
                         holder->mTroopCountSelected, "", ""});
        body.reinforcementtroops.push_back(
            {holder->troopDataUnit->troopID, holder->troopDataUnit->trainedTroopsID, holder->mTroopCountSelected});
    }
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    // The answer may come after this object is gone. The callback therefore holds a handle and
    // tests it, instead of capturing `this`.
    engine::Handle<EmbassyManagerDeux> self(*this);
    // Copied now, so the march names the member the troops were sent to even if another is
    // selected before the answer comes.
    const std::string name = member->userdetail.username;
    pipeline.SendRequestRawOld(APIConst::SCHEDULE_FOR_TROOP_REINFORCEMENT(), APIConst::TOKEN_HEADER,
                               pipeline.logInToken, engine::WriteJson(body),
                               [self, name, local](const std::string& answer) {
                                   if (EmbassyManagerDeux* embassy = self.TryGet())
                                       embassy->OnTroopDonationScheduled(answer, name, local);
                               });
}

void EmbassyManagerDeux::OnTroopDonationScheduled(const std::string& json, const std::string& otherusername,
                                                  const std::vector<marches::DonatedTroop>& troopDataUnitList) {
    TroopDonationScheduledResponse reply;
    // An unreadable answer returns before the screen is hidden, so the player's choice stays in
    // view.
    if (!engine::ReadJson(json, reply)) {
        engine::LogWarning("embassy: the reinforcement's answer can't be read; no march is shown");
        return;
    }
    const marches::TroopDonationUI source{core::DashboardManager::instance().userName, otherusername,
                                          troopDataUnitList};
    // The march out runs from sender to receiver, with cells, id and duration all taken from the
    // reply.
    marches::StartStage(Stage(reply.data._id, {reply.sender_x, reply.sender_y}, {reply.receiver_x, reply.receiver_y},
                              marches::TroopDonationText(source, K::TroopDonationTimerForDonater),
                              reply.data.total_time, K::TroopDonationTimerForDonater),
                        marches::MarchButtons::SR);
    // Back to where the list was opened from.
    if (engine::Object* screen = donationScreen.TryGet()) screen->SetActive(false);
}

// ---- the embassy screen

void EmbassyManagerDeux::OpenEmbassy() {
    if (showTab) showTab(0);
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    const std::string plot = city != nullptr && city->currentlySelected_plot_data != nullptr
                                 ? city->currentlySelected_plot_data->PlotId()
                                 : std::string();
    // The request is made only when the selected plot is in plotDataDic; otherwise the rows
    // already listed stay.
    if (city == nullptr || !city->plotDataDic.contains(plot)) {
        engine::Log("Could not find the key: {}", plot);
        return;
    }
    engine::Handle<EmbassyManagerDeux> self(*this);
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetAPIRequestFiringVessaAction(APIConst::GET_ALL_DONATED_OR_RECEIVED_TROOPS(), pipeline.logInToken,
                                            APIConst::TOKEN_HEADER, [self](const std::string& answer) {
                                                if (EmbassyManagerDeux* embassy = self.TryGet())
                                                    embassy->OnTroopsGotForEmbassy(answer);
                                            });
}

void EmbassyManagerDeux::OpenEmbassyScreen() {
    // Builds the screen only while the handle is unset. The handle is read again on the next line,
    // so a screen made here is shown by the same call.
    if (!embassyScreen && prepareLists) prepareLists();
    if (engine::Object* screen = embassyScreen.TryGet()) screen->SetActive(true);
    OpenEmbassy();
}

void EmbassyManagerDeux::OnTroopsGotForEmbassy(const std::string& json) {
    EmbassyData reply;
    if (!engine::ReadJson(json, reply)) {
        engine::LogWarning("embassy: the list of reinforcements can't be read; the lists stay");
        return;
    }
    // Cleared only once the answer has been read, so a bad reply leaves the old rows standing.
    ClearRows();
    ui::ObjectPool* pool = embassyPool.TryGet();
    if (pool == nullptr) return;
    for (const EmbassyUnitData& record : reply.data) {
        engine::Object* row = pool->GetObjectFromPool(engine::NameOf(EnumData::EmbassyPool::EmbassyPrefab));
        auto* pref = row != nullptr ? row->GetComponent<EmbassyPref>() : nullptr;
        // A record without a usable row is passed over and the rest are still listed, unlike the
        // benefit list, which stops.
        if (pref == nullptr) continue;
        pref->InitialisePref(record);
        attackObjectsList.emplace_back(*row);
    }
}

// `troopDonationUI` must not be null, as the callback dereferences it. Sharing it keeps the names
// and troops alive until the answer, even if the row has been filled anew by then.
void EmbassyManagerDeux::TakeBackOrSendBackTroops(const std::string& troopDonateId, EnumData::EmbassyAction type,
                                                  const std::shared_ptr<marches::TroopDonationUI>& troopDonationUI,
                                                  const engine::Handle<engine::Object>& objectToMonitor) {
    engine::Handle<EmbassyManagerDeux> self(*this);
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetAPIRequestFiringVessaAction(
        engine::WithQuery(APIConst::TAKE_BACK_OR_SEND_BACK_TROOPS(),
                          {{"troop_donate_id", troopDonateId}, {"type", std::string(engine::NameOf(type))}}),
        pipeline.logInToken, APIConst::TOKEN_HEADER,
        [self, type, troopDonationUI, objectToMonitor](const std::string& answer) {
            if (EmbassyManagerDeux* embassy = self.TryGet())
                embassy->OnTakeBackOrSendBackScheduled(answer, type, *troopDonationUI, objectToMonitor);
        });
}

void EmbassyManagerDeux::OnTakeBackOrSendBackScheduled(const std::string& json, EnumData::EmbassyAction type,
                                                       const marches::TroopDonationUI& troopDonationUI,
                                                       const engine::Handle<engine::Object>& objectToMonitor) {
    TroopDonationScheduledResponse reply;
    if (!engine::ReadJson(json, reply)) {
        engine::LogWarning("embassy: the return's answer can't be read; no march is shown");
        return;
    }
    // The kind says whose action started the return: sendback is the holder's, takeback the
    // sender's.
    const K kind = type == EnumData::EmbassyAction::sendback ? K::ReturnTroopDonationTimerForAcceptor
                                                             : K::ReturnTroopDonationTimerForDonator;
    // Both actions bring the troops home, so the route is the reverse of the donation's: from the
    // receiver's cell to the sender's.
    marches::StartStage(Stage(reply.data._id, {reply.receiver_x, reply.receiver_y}, {reply.sender_x, reply.sender_y},
                              marches::TroopDonationText(troopDonationUI, kind), reply.data.total_time, kind),
                        marches::MarchButtons::None);
    // The row may have gone with a reload of the list while the answer was on its way.
    if (engine::Object* row = objectToMonitor.TryGet()) {
        // Taken off the list before it goes back to the pool, or the next ClearRows would return
        // it a second time.
        std::erase_if(attackObjectsList,
                      [row](const engine::Handle<engine::Object>& shown) { return shown.TryGet() == row; });
        ui::ObjectPool::ReturnObjectToPool(*row);
    }
}

}  // namespace alliance
