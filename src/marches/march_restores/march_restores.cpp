/*
 * Brings back the running attacks and scoutings from the server's lists. A fetch sends the
 * request; its reply handler parses the rows, passes over marches that already have a timer, and
 * looks up the rule for the player's side and the row's state. Both kinds of row are then reduced
 * to one common form, so that a single Restore can update the watchtower, build the stage,
 * register its timer and set prison and buttons. What differs between cases sits in the rule
 * tables; the order of the steps is fixed in Restore.
 */
#include "marches/march_restores/march_restores.h"

#include <array>
#include <optional>
#include <utility>

#include "core/frame/api_const.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_api.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_restores/march_restore_records.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_stage.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;

// The player's side of a restored march: the one who sent it, or the one it goes to.
enum class Side : std::uint8_t { Sender, Target };
// Add puts up the row's warning and Remove takes it down by the march's id; None leaves the
// watchtower as it stands.
enum class Warning : std::uint8_t { None, Add, Remove };
// Hidden switches the prison off, ByTwoKeys switches it on only when the row carries at least two
// hero keys, and None never calls SetPrison.
enum class Prison : std::uint8_t { None, Hidden, ByTwoKeys };
// Where a recalled march's turning cell goes: nowhere, or the marker's reached position before or after the timer
// is registered.
enum class RecallPosition : std::uint8_t { None, BeforeRegistering, AfterRegistering };

// One case of the restore, matched by state and side; the other members are the answers Restore
// reads. A further case needs a table row and a larger array size.
struct RestoreRule {
    std::int32_t state;
    Side side;
    MarchTimerTypes kind;
    bool homeward;  // from the target's cell home, on the way home's times
    MarchButtons buttons;
    Warning warning;  // taken before the elapsed test, whatever it says
    bool attackedLook;
    Prison prison;
    RecallPosition recall;
};

using K = MarchTimerTypes;
using B = MarchButtons;
using RP = RecallPosition;
// State 1 runs from sender to target on the outward times; 3 and 4 run home on the return times,
// and only 4 uses the recall cell. For the target, the warning goes up in state 1 and comes down
// in state 3. An attack in another state, say 2, finds no row and is not restored.
constexpr std::array<RestoreRule, 6> kAttackRules = {{
    {1, Side::Sender, K::AttackTimerForAttacker, false, B::SR, Warning::None, false, Prison::Hidden, RP::None},
    {1, Side::Target, K::AttackTimerForDefender, false, B::None, Warning::Add, false, Prison::Hidden, RP::None},
    {3, Side::Sender, K::ReturnAttackTimerForAttacker, true, B::S, Warning::None, false, Prison::ByTwoKeys, RP::None},
    {3, Side::Target, K::ReturnAttackTimerForDefender, true, B::None, Warning::Remove, true, Prison::ByTwoKeys,
     RP::None},
    {4, Side::Sender, K::ReturnAttackTimerForAttacker, true, B::S, Warning::None, false, Prison::ByTwoKeys,
     RP::BeforeRegistering},
    {4, Side::Target, K::ReturnAttackTimerForDefender, true, B::None, Warning::None, true, Prison::ByTwoKeys,
     RP::BeforeRegistering},
}};
// Same states and sides as for attacks, but without a prison step or the attacked look. In state 4
// the recall cell is applied after registering for the sender, before it for the target.
constexpr std::array<RestoreRule, 6> kScoutRules = {{
    {1, Side::Sender, K::ScoutingTimerForAttacker, false, B::SR, Warning::None, false, Prison::None, RP::None},
    {1, Side::Target, K::ScoutingTimerForDefender, false, B::None, Warning::Add, false, Prison::None, RP::None},
    {3, Side::Sender, K::ReturnScoutingTimerForAttacker, true, B::S, Warning::None, false, Prison::None, RP::None},
    {3, Side::Target, K::ReturnScoutingTimerForDefender, true, B::None, Warning::Remove, false, Prison::None, RP::None},
    {4, Side::Sender, K::ReturnScoutingTimerForAttacker, true, B::S, Warning::None, false, Prison::None,
     RP::AfterRegistering},
    {4, Side::Target, K::ReturnScoutingTimerForDefender, true, B::None, Warning::None, false, Prison::None,
     RP::BeforeRegistering},
}};

template <std::size_t N>
const RestoreRule* RuleOf(const std::array<RestoreRule, N>& rules, std::int32_t state, Side side) {
    for (const RestoreRule& rule : rules) {
        if (rule.state == state && rule.side == side) return &rule;
    }
    return nullptr;
}

// What the rules read of a row, the same for attacks and scoutings.
struct RestoredRow {
    // Points at the id inside the parsed reply, so a RestoredRow must not outlive the reply it was
    // made from.
    const std::string* id;
    MarchMasterTypes family;
    std::int32_t state;
    std::optional<Side> side;
    glm::ivec2 sender, target;
    std::string senderName, targetName;
    std::int32_t executed, total, returned, totalReturn;
    std::optional<RecallXY> recall;
    std::optional<std::vector<std::string>> heroKeys;
    bool elapsedTest;  // attacks make no timer once their time is up
    WatchTowerDataHolder warning;
};

// What a running attack and a running scouting list alike: the march's id, cells, names, times and turning cell.
template <class Unit>
RestoredRow RowOf(const Unit& unit, MarchMasterTypes family, std::optional<Side> side,
                  std::optional<std::vector<std::string>> heroKeys, bool elapsedTest) {
    // The braces fill RestoredRow by position, so the order must follow its declaration: two
    // swapped times would still compile. The handler fills the warning afterwards.
    return {&unit._id,
            family,
            unit.state,
            side,
            {unit.attackerkingdomview.center_x, unit.attackerkingdomview.center_y},
            {unit.defenderkingdomview.center_x, unit.defenderkingdomview.center_y},
            unit.attackeruserdetail.username,
            unit.defenderuserdetail.username,
            unit.execution_time,
            unit.total_time,
            unit.return_time,
            unit.total_return_time,
            unit.recall_xy,
            std::move(heroKeys),
            elapsedTest,
            {}};
}

void SetReached(const core::KingdomViewTimerDataUnit& timer, const RecallXY& at) {
    if (AttackScoutNotificationUnit* marker = MarkerOf(timer)) {
        marker->currentPositionOfTroops = {static_cast<float>(at.x), static_cast<float>(at.y)};
    }
}

// Turns one row into a running march by its rule. A state 1 attack with execution_time 200 and
// total_time 600 gives a stage at 200 of 600; in state 3 the same row would count return_time
// against total_return_time.
void Restore(const RestoredRow& row, const RestoreRule& rule) {
    if (rule.warning == Warning::Add) steps::AddWarning(row.warning);
    if (rule.warning == Warning::Remove) steps::RemoveWarning(*row.id);
    const std::int32_t elapsed = rule.homeward ? row.returned : row.executed;
    const std::int32_t total = rule.homeward ? row.totalReturn : row.total;
    // Equal counts as finished: an attack at 600 of 600 gets no timer, while a scouting at 600 of
    // 600 goes on, because its elapsedTest is false.
    if (row.elapsedTest && elapsed >= total) return;
    if (rule.attackedLook) steps::AttackedLook();

    MarchStage stage;
    // A recalled march turned where the row says, and goes home from there.
    const bool turned = rule.recall != RecallPosition::None && row.recall.has_value();
    // With a recall cell of (12, 30) in state 4 the way home starts at (12, 30); without one it
    // starts at the target's cell, as in state 3.
    stage.from = rule.homeward ? (turned ? glm::ivec2(row.recall->x, row.recall->y) : row.target) : row.sender;
    stage.to = rule.homeward ? row.sender : row.target;
    stage.name = rule.side == Side::Sender ? row.targetName : row.senderName;
    stage.total = total;
    stage.elapsed = elapsed;
    stage.id = *row.id;
    stage.kind = rule.kind;
    stage.family = row.family;
    stage.heroKeys = row.heroKeys;
    auto timer = BuildStage(stage);
    if (timer == nullptr) return;
    if (turned && rule.recall == RecallPosition::BeforeRegistering) SetReached(*timer, *row.recall);
    // A refused registration stops here, so prison and buttons are set only for a march whose
    // timer is registered.
    if (!Register(timer)) return;
    if (turned && rule.recall == RecallPosition::AfterRegistering) SetReached(*timer, *row.recall);
    // Two keys mean that the row names both the attacker's and the defender's hero; with one or
    // none, ByTwoKeys hides the prison.
    const std::size_t keys = row.heroKeys ? row.heroKeys->size() : 0;
    if (rule.prison == Prison::Hidden) SetPrison(*timer, false);
    if (rule.prison == Prison::ByTwoKeys) SetPrison(*timer, keys >= 2);
    AddMarchButtons(*timer, rule.buttons);
}

bool Running(const std::string& id) {
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr || !timers->ContainsTimerID(id)) return false;
    engine::Log("Key already exists {}", id);
    return true;
}

// The sender is tested first, so if both ids were the player's own the march would count as sent.
// If neither matches there is no side, and the handlers skip the row.
std::optional<Side> SideOf(const std::string& sender, const std::string& target) {
    const std::string& me = steps::MyId();
    if (me == sender) return Side::Sender;
    if (me == target) return Side::Target;
    return std::nullopt;
}

// The callback keeps a reference to the flag, so done must outlive the request; the flags passed
// here are static members.
void Fetch(const std::string& url, bool& done, void (*onReply)(const std::string&)) {
    done = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetAPIRequestFiringVessaAction(url, pipeline.logInToken, APIConst::TOKEN_HEADER,
                                            [&done, onReply](const std::string& text) {
                                                // The flag goes up once the handler returns, also
                                                // when it gave up on an unreadable reply, so whoever
                                                // waits on it is not held back by bad data.
                                                onReply(text);
                                                done = true;
                                            });
}

// Fills the part of a warning that attacks and scoutings share. The arrival passed in is the time
// left: a total of 600 less 200 executed gives the text 400.
WatchTowerDataHolder Warned(const std::string& id, const AttackerAllianceInfo& alliance, const std::string& name,
                            const KingdomViewCell& from, std::int32_t arrival, std::string purpose) {
    WatchTowerDataHolder warning;
    warning.id = id;
    warning.allianceTag = alliance.alliancedata.alliance_tag;
    warning.allianceName = alliance.alliancedata.alliance_name;
    warning.userName = name;
    warning.marchPurpose = std::move(purpose);
    warning.userCoordinates = steps::CellText(from.center_x, from.center_y);
    warning.arrivalTime = std::to_string(arrival);
    return warning;
}

}  // namespace

void MarchRestores::GetTroopsActiveAttackDataFromMainServer() {
    Fetch(APIConst::RUNNING_ATTACKS_URL(), troopActiveAttackDataGetSetDone, &ActiveAttackData);
}

void MarchRestores::GetTroopsActiveScoutingDataFromMainServer() {
    Fetch(APIConst::RUNNING_SCOUTING_URL(), troopActiveScoutingDataGetSetDone, &ActiveScoutData);
}

void MarchRestores::ActiveAttackData(const std::string& json) {
    ActiveAttackArmy reply;
    if (!engine::ReadJson(json, reply)) {
        engine::LogWarning("marches: an unreadable list of running attacks; nothing restored");
        return;
    }
    for (const ActiveAttackArmyUnit& unit : reply.data) {
        if (Running(unit._id)) continue;
        const std::optional<Side> side = SideOf(unit.attacker_id, unit.defender_id);
        const RestoreRule* rule = side ? RuleOf(kAttackRules, unit.state, *side) : nullptr;
        if (rule == nullptr) continue;
        // The hero key list is given, though empty, so that the push_back below has a vector to
        // write to; scoutings pass none.
        RestoredRow row = RowOf(unit, MarchMasterTypes::Attack, side, std::vector<std::string>{}, true);
        // The keys of one character are none.
        for (const std::string* key : {&unit.userherodetails.herostatdata.stats_key, &unit.defender_hero_stat_key}) {
            if (key->size() > 1) row.heroKeys->push_back(*key);
        }
        row.warning = Warned(unit._id, unit.attackerallianceinfo, unit.attackeruserdetail.username,
                             unit.attackerkingdomview, unit.total_time - unit.execution_time, "Attacking");
        row.warning.troopData = unit.usersattackingtroopsdata;
        row.warning.heroName = unit.userherodetails.herostatdata.hero_name;
        row.warning.heroLevel = unit.userherodetails.level;
        Restore(row, *rule);
    }
}

void MarchRestores::ActiveScoutData(const std::string& json) {
    ActiveScoutingData reply;
    if (!engine::ReadJson(json, reply)) {
        engine::LogWarning("marches: an unreadable list of running scoutings; nothing restored");
        return;
    }
    for (const ActiveScoutingDataUnit& unit : reply.data) {
        if (Running(unit._id)) continue;
        const std::optional<Side> side = SideOf(unit.user_id, unit.other_user_id);
        const RestoreRule* rule = side ? RuleOf(kScoutRules, unit.state, *side) : nullptr;
        if (rule == nullptr) continue;
        RestoredRow row = RowOf(unit, MarchMasterTypes::Scout, side, std::nullopt, false);
        row.warning = Warned(unit._id, unit.attackerallianceinfo, unit.attackeruserdetail.username,
                             unit.attackerkingdomview, unit.total_time - unit.execution_time, "Scouting");
        Restore(row, *rule);
    }
}

}  // namespace marches
