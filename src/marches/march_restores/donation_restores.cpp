/*
 * Restores the timers of donations already under way, by fetching the running resource and troop
 * donations and starting a march for each row that concerns the player. Each list goes through the
 * same path: Fetch sends the request, Read checks the reply, Running skips marches that already
 * have a timer, and Start builds the stage. The player's side and the row's state choose the timer
 * kind, the direction and the buttons. A receiver of a donation still on its way also gets a
 * watchtower warning.
 */
#include "marches/march_restores/donation_restores.h"

#include "core/frame/api_const.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_events/donation_events.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_restores/donation_restore_records.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_stage.h"
#include "marches/watchtower/watch_tower_data_holder.h"

namespace marches {
namespace {

using K = EnumData::MarchTimerTypes;

// The flag is false from the request until its reply has been handled. The handler keeps a
// reference to it, so `done` must outlive the request; a local variable would not do.
void Fetch(const std::string& path, bool& done, void (*onReply)(const std::string&)) {
    done = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetAPIRequestFiringVessaAction(APIConst::OnBase(path), pipeline.logInToken, APIConst::TOKEN_HEADER,
                                            [&done, onReply](const std::string& text) {
                                                // The flag is set after the handler returns, so
                                                // whoever sees it true finds the timers already
                                                // started. It is also set when the list could not be
                                                // used, since the handler then simply returns.
                                                onReply(text);
                                                done = true;
                                            });
}

// A list is used only when it parses and says success. As `success` is false by default, a reply
// that leaves it out is turned down too.
template <class Reply>
bool Read(const std::string& json, Reply& reply, std::string_view what) {
    if (!engine::ReadJson(json, reply) || !reply.success) {
        engine::LogWarning("marches: the list of running {} can't be used; nothing restored", what);
        return false;
    }
    return true;
}

// Keeps a donation from getting a second timer when its march is already known under the same id.
// Without a TimeManager the answer is false, and the caller goes on with the row.
bool Running(const std::string& id) {
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr || !timers->ContainsTimerID(id)) return false;
    engine::Log("Key already exists {}", id);
    return true;
}

// What the rules read of a row of either kind.
struct DonationRow {
    // One shape for resource and troop rows, so Start and Warn need not know which list a row came
    // from. The cells are the centres of the two castles.
    std::string id;
    std::int32_t total = 0;
    std::int32_t elapsed = 0;
    glm::ivec2 sender{0};
    glm::ivec2 receiver{0};
};

// The row always names its ends as sender and receiver, and `homeward` swaps them. With the sender
// at (10, 20) and the receiver at (40, 60), an outgoing march runs from (10, 20) to (40, 60) and a
// returning one from (40, 60) to (10, 20).
void Start(const DonationRow& row, K kind, EnumData::MarchMasterTypes family, bool homeward, std::string name,
           MarchButtons buttons) {
    MarchStage stage;
    stage.from = homeward ? row.receiver : row.sender;
    stage.to = homeward ? row.sender : row.receiver;
    stage.name = std::move(name);
    stage.total = row.total;
    // The time already spent goes along with the total, so the stage is described as partly done
    // and not as newly begun.
    stage.elapsed = row.elapsed;
    stage.id = row.id;
    stage.kind = kind;
    stage.family = family;
    StartStage(stage, buttons);
}

// Tells the receiver who is coming, from which castle and for what purpose. The warning carries
// the same id as the march's timer.
void Warn(const DonationRow& row, const std::string& sender, const AttackerAllianceInfo& alliance,
          const char* purpose) {
    WatchTowerDataHolder warning;
    warning.id = row.id;
    warning.allianceTag = alliance.alliancedata.alliance_tag;
    warning.allianceName = alliance.alliancedata.alliance_name;
    warning.userName = sender;
    warning.marchPurpose = purpose;
    warning.userCoordinates = steps::CellText(row.sender.x, row.sender.y);
    // The time left, as text: a row with a total of 600 and 450 already elapsed gives "150".
    warning.arrivalTime = std::to_string(row.total - row.elapsed);
    steps::AddWarning(warning);
}

}  // namespace

// The reply goes to SpawnRunningResourceDonations; the flag here belongs to resources alone, so
// the two fetches can be out at the same time.
void DonationRestores::GetResourceTimersFromBackEnd() {
    Fetch("api/auth/getrunningresourcedonations", resourceDonationGetSetDone, SpawnRunningResourceDonations);
}

void DonationRestores::GetTroopDonationTimersFromBackEnd() {
    Fetch("api/auth/getrunningtroopdonations", troopDonationGetSetDone, SpawnRunningTroopDonationTimers);
}

// Gives one entry for each row, in the same order, without merging rows of the same troop. The
// last two members of each entry are left empty; an empty list gives an empty result.
std::vector<DonatedTroop> DonationRestores::GetDonatedTroops(const std::vector<UsersMarchingTroopData>& troops) {
    std::vector<DonatedTroop> donated;
    donated.reserve(troops.size());
    for (const UsersMarchingTroopData& troop : troops)
        donated.push_back({troop.troop_statistics_id, troop.troop_trained_id, troop.troop_count, {}, {}});
    return donated;
}

// Starts at most one timer for each row. An unusable reply leaves everything as it was.
void DonationRestores::SpawnRunningResourceDonations(const std::string& json) {
    RunningResourceDonationTimers reply;
    if (!Read(json, reply, "resource donations")) return;
    const std::string& me = steps::MyId();
    for (const RunningResourceDonationTimersUnit& d : reply.data) {
        if (Running(d._id)) continue;
        // A march already at its end, or in a state with no stage, has nothing to show.
        if (d.execution_time == d.total_time || (d.state != 1 && d.state != 3)) continue;
        const DonationRow row{d._id,
                              d.total_time,
                              d.execution_time,
                              {d.senderkingdom.center_x, d.senderkingdom.center_y},
                              {d.receiverkingdom.center_x, d.receiverkingdom.center_y}};
        // The five amounts are given by position: stone, wood, ore, food, silver. A change of
        // order here would put amounts under the wrong resource.
        const ResourceDonationUIData source{
            d.senderdetail.username, d.receiverdetail.username, {d.stone, d.Wood, d.ore, d.food, d.silver}};
        const auto name = [&](K kind) { return ResourceDonationText(source, kind); };
        constexpr auto family = EnumData::MarchMasterTypes::ResourceDonation;
        const bool sender = d.user_id == me;
        // A row counts for one side only: if both ids were the player's, it would be taken as the
        // sender's. A row that names the player on neither side matches no branch and starts
        // nothing.
        const bool receiver = !sender && d.other_user_id == me;
        if (d.state == 1 && sender) {
            Start(row, K::ResourceDonationTimerForDonater, family, false, name(K::ResourceDonationTimerForDonater),
                  MarchButtons::SR);
        } else if (d.state == 1 && receiver) {
            Start(row, K::ResourceDonationTimerForAcceptor, family, false, name(K::ResourceDonationTimerForAcceptor),
                  MarchButtons::None);
            // Only this branch warns: the sender knows of the march, and one going home no longer
            // comes towards the receiver.
            Warn(row, d.senderdetail.username, d.senderallianceinfo, "DonatingResources");
        } else if (d.state == 3 && sender) {
            Start(row, K::ReturnResourceDonationTimerForDonater, family, true,
                  name(K::ReturnResourceDonationTimerForDonater), MarchButtons::S);
        } else if (d.state == 3 && receiver) {
            Start(row, K::ReturnResourceDonationTimerForAcceptor, family, true,
                  name(K::ReturnResourceDonationTimerForAcceptor), MarchButtons::None);
        }
    }
}

// Follows the same steps as the resource list, with the troops in place of the amounts.
void DonationRestores::SpawnRunningTroopDonationTimers(const std::string& json) {
    RunningTroopDonationTimers reply;
    if (!Read(json, reply, "troop donations")) return;
    const std::string& me = steps::MyId();
    for (const RunningTroopDonationUnit& d : reply.data) {
        if (Running(d._id)) continue;
        const DonationRow row{d._id,
                              d.total_time,
                              d.execution_time,
                              {d.senderkingdom.center_x, d.senderkingdom.center_y},
                              {d.receiverkingdom.center_x, d.receiverkingdom.center_y}};
        // The troops are converted once for each row, and the text for the chosen kind is then
        // made from this source.
        const TroopDonationUI source{d.senderdetail.username, d.receiverdetail.username,
                                     GetDonatedTroops(d.donated_troop)};
        const auto name = [&](K kind) { return TroopDonationText(source, kind); };
        constexpr auto family = EnumData::MarchMasterTypes::TroopDonation;
        const bool sender = d.user_id == me;
        const bool receiver = !sender && d.other_user_id == me;
        // Both states lead to the same return timers. State 1 is the way out, and a row in some
        // other state, such as 2, falls through every branch and starts nothing.
        const bool home = d.state == 3 || d.state == 4;
        if (d.state == 1 && sender) {
            Start(row, K::TroopDonationTimerForDonater, family, false, name(K::TroopDonationTimerForDonater),
                  MarchButtons::SR);
        } else if (d.state == 1 && receiver) {
            Start(row, K::TroopDonationTimerForAcceptor, family, false, name(K::TroopDonationTimerForAcceptor),
                  MarchButtons::None);
            Warn(row, d.senderdetail.username, d.senderallianceinfo, "DonatingTroops");
        } else if (home && sender) {
            // The sender's buttons change with the direction, SR on the way out and S on the way
            // home, while the receiver gets None both ways.
            Start(row, K::ReturnTroopDonationTimerForDonator, family, true, name(K::ReturnTroopDonationTimerForDonator),
                  MarchButtons::S);
        } else if (home && receiver) {
            Start(row, K::ReturnTroopDonationTimerForAcceptor, family, true,
                  name(K::ReturnTroopDonationTimerForAcceptor), MarchButtons::None);
        }
    }
}

}  // namespace marches
