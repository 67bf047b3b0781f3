/*
 * Follows donations of troops and resources between two players, from the push that announces them
 * to the one that ends them. Each push is read into a record whose type picks the step: start a
 * march, turn it homeward, or remove it. The march out and the march back use the same timer_id,
 * so an old timer has to go before the next can start under that id. The two text builders word
 * the march's label from the point of view of the player watching, which the timer kind tells.
 */
#include "marches/march_events/donation_events.h"

#include <utility>

#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_manager.h"
#include "core/socket/socket_const.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_stage.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;

// Puts the separator before each entry but the first: "500 stone" and then "20 food" give "500
// stone, 20 food".
void Join(std::string& text, const std::string& entry) { text += (text.empty() ? "" : ", ") + entry; }

// Leaves the elapsed part unset, as a push gives only the full time of a march that is just
// starting.
MarchStage StageOf(const std::string& id, glm::ivec2 from, glm::ivec2 to, std::string name, std::int32_t total,
                   MarchTimerTypes kind, MarchMasterTypes family) {
    MarchStage stage;
    stage.from = from;
    stage.to = to;
    stage.name = std::move(name);
    stage.total = total;
    stage.id = id;
    stage.kind = kind;
    stage.family = family;
    return stage;
}

// The receiver's warning of a donation on its way: who sends it and from where; no troops, no hero.
void Warn(const std::string& id, const std::string& sender, const std::string& tag, const std::string& alliance,
          std::string purpose, glm::ivec2 from, std::int32_t total) {
    WatchTowerDataHolder warning;
    warning.id = id;
    warning.userName = sender;
    warning.allianceTag = tag;
    warning.allianceName = alliance;
    warning.marchPurpose = std::move(purpose);
    warning.userCoordinates = steps::CellText(from.x, from.y);
    warning.arrivalTime = std::to_string(total);
    steps::AddWarning(warning);
}

}  // namespace

// Lists the troops with a count above zero and then names the other player. Counts of 40, 0 and 5
// give two entries, such as "<troop> X40, <troop> X5", followed by "to" or "from" and the name.
std::string TroopDonationText(const TroopDonationUI& source, MarchTimerTypes kind) {
    const army::TroopManager* troops = army::TroopManager::instance.TryGet();
    std::string text;
    for (const DonatedTroop& troop : source.troopDonationList) {
        if (troop.troop_count <= 0) continue;
        // Without a troop manager, or for an id it has no unit for, the name is empty and the
        // count is still listed.
        const auto unit = troops != nullptr ? troops->GetTroopDataUnit(troop.troop_statistics_id) : nullptr;
        Join(text, (unit != nullptr ? unit->troopName : std::string()) + " X" + std::to_string(troop.troop_count));
    }
    // The donor's labels name the receiver and the receiver's labels name the sender. On the way
    // back the preposition turns round: what went "to" the receiver comes home "from" him. Other
    // kinds get the bare list.
    switch (kind) {
        case MarchTimerTypes::TroopDonationTimerForDonater:
            return text + " to " + source.receiver_username;
        case MarchTimerTypes::TroopDonationTimerForAcceptor:
            return text + " from " + source.sender_username;
        case MarchTimerTypes::ReturnTroopDonationTimerForDonator:
            return text + " from " + source.receiver_username;
        case MarchTimerTypes::ReturnTroopDonationTimerForAcceptor:
            return text + " to " + source.sender_username;
        default:
            return text;
    }
}

std::string ResourceDonationText(const ResourceDonationUIData& source, MarchTimerTypes kind) {
    const Dataresourceobj& r = source.dataResourceObj;
    std::string text;
    // The order of this table is the order in the label. Zero amounts drop out, so 500 stone, 0
    // wood and 20 food read "500 stone, 20 food".
    const std::pair<std::int32_t, const char*> amounts[] = {
        {r.stone, " stone"}, {r.wood, " wood"}, {r.ore, " ore"}, {r.silver, " silver"}, {r.food, " food"}};
    for (const auto& [amount, word] : amounts) {
        if (amount > 0) Join(text, std::to_string(amount) + word);
    }
    switch (kind) {
        case MarchTimerTypes::ResourceDonationTimerForDonater:
        case MarchTimerTypes::ReturnResourceDonationTimerForDonater:
            return text + " to " + source.receiver_username;
        case MarchTimerTypes::ResourceDonationTimerForAcceptor:
        case MarchTimerTypes::ReturnResourceDonationTimerForAcceptor:
            return text + " from " + source.sender_username;
        default:
            return text;
    }
}

void DonationEvents::TroopDonationTimerMaster(const std::string& json) {
    TroopDonationSocketResponse d;
    if (!engine::ReadJson(json, d)) {
        engine::LogWarning("marches: an unreadable troop donation push; skipped");
        return;
    }
    const glm::ivec2 sender{d.sender_x, d.sender_y};
    const glm::ivec2 receiver{d.receiver_x, d.receiver_y};
    const TroopDonationUI source{d.sender_username, d.receiver_username, d.donated_troop};
    // Both cells are passed in because the direction changes with the step, while id, time and
    // family stay the same for the whole push. The kind is used twice, for the label and for the
    // stage, so the two can't disagree.
    const auto stage = [&](glm::ivec2 from, glm::ivec2 to, MarchTimerTypes kind) {
        return StageOf(d.timer_id, from, to, TroopDonationText(source, kind), d.total_time, kind,
                       MarchMasterTypes::TroopDonation);
    };
    namespace sc = SocketConst;
    if (d.type == sc::TROOP_DONATION_STARTED_FOR_ACCEPTOR) {
        // A second push for a running id builds nothing and warns once.
        if (StartStage(stage(sender, receiver, MarchTimerTypes::TroopDonationTimerForAcceptor), MarchButtons::None)) {
            Warn(d.timer_id, d.sender_username, d.alliance_tag, d.alliance_name, "DonatingTroops", sender,
                 d.total_time);
        }
    } else if (d.type == sc::TROOP_DONATION_COMPLETED) {
        // The troops have arrived, so the march and the receiver's warning both end. The branch
        // for returned troops removes just the timer, as no warning is raised for a way back.
        steps::RemoveTimer(d.timer_id);
        steps::RemoveWarning(d.timer_id);
    } else if (d.type == sc::TROOP_RETURNED_FOR_ACCEPTOR_AND_DONATOR) {
        steps::RemoveTimer(d.timer_id);
    } else if (d.type == sc::TROOP_RETURN_JUST_STARTED) {
        // The ids tell which side this player is on. A "takeback" is shown to the receiver and a
        // "sendback" to the sender, both running from the receiver's castle to the sender's; in
        // any other pairing nothing starts.
        const std::string& me = steps::MyId();
        if (d.recall_or_take_back_type == "takeback" && me == d.receiver_id) {
            StartStage(stage(receiver, sender, MarchTimerTypes::ReturnTroopDonationTimerForAcceptor),
                       MarchButtons::None);
        } else if (d.recall_or_take_back_type == "sendback" && me == d.sender_id) {
            StartStage(stage(receiver, sender, MarchTimerTypes::ReturnTroopDonationTimerForDonator),
                       MarchButtons::None);
        }
    } else {
        engine::Log("marches: a troop donation stage \"{}\" that nothing follows", d.type);
    }
}

void DonationEvents::ResourceDonationTimerMaster(const std::string& json) {
    ResourceDonationTimerResponse r;
    if (!engine::ReadJson(json, r)) {
        engine::LogWarning("marches: an unreadable resource donation push; skipped");
        return;
    }
    const glm::ivec2 sender{r.sender_x, r.sender_y};
    const glm::ivec2 receiver{r.receiver_x, r.receiver_y};
    const ResourceDonationUIData source{r.sender_username, r.receiver_username, r.dataresourceobj};
    const auto stage = [&](glm::ivec2 from, glm::ivec2 to, MarchTimerTypes kind) {
        return StageOf(r.timer_id, from, to, ResourceDonationText(source, kind), r.total_time, kind,
                       MarchMasterTypes::ResourceDonation);
    };
    namespace sc = SocketConst;
    if (r.type == sc::RESOURCE_CARRIERS_REACHED_SUCCESSFULLY_TO_RECEIVER) {
        // Has to come before the StartStage calls below: the way back reuses this timer_id, and a
        // stage whose id still runs is not built.
        steps::RemoveTimer(r.timer_id);
        const std::string& me = steps::MyId();
        // The carriers' empty way home is shown to both sides, with a button for the sender alone.
        // The receiver's warning ends here too, since what it announced has arrived.
        if (me == r.sender_id) {
            StartStage(stage(receiver, sender, MarchTimerTypes::ReturnResourceDonationTimerForDonater),
                       MarchButtons::S);
        } else if (me == r.receiver_id) {
            StartStage(stage(receiver, sender, MarchTimerTypes::ReturnResourceDonationTimerForAcceptor),
                       MarchButtons::None);
            steps::RemoveWarning(r.timer_id);
        }
    } else if (r.type == sc::RESOURCE_CARRIERS_RETURNED_SUCCESSFULLY_TO_SENDER) {
        steps::RemoveTimer(r.timer_id);
    } else if (r.type == sc::RESOURCE_CARRIERS_STARTS_HIS_JOURNEY_TO_RECEIVER) {
        // The warning depends on the march having started, so a repeated push for a running id
        // does not warn twice.
        if (StartStage(stage(sender, receiver, MarchTimerTypes::ResourceDonationTimerForAcceptor),
                       MarchButtons::None)) {
            Warn(r.timer_id, r.sender_username, r.alliance_tag, r.alliance_name, "DonatingResources", sender,
                 r.total_time);
        }
    } else {
        engine::Log("marches: a resource donation stage \"{}\" that nothing follows", r.type);
    }
}

}  // namespace marches
