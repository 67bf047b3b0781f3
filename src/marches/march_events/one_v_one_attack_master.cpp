/*
 * Plays out a battle push by table. The entry point reads the record, removes the ended timer,
 * works out the player's role and the winner, and looks up the one row for role, return_troop and
 * winner. That row's effects are then applied in order, each from the same record. The ways home
 * run under the attack's own timer id, so the old timer has to go before them.
 */
#include "marches/march_events/one_v_one_attack_master.h"

#include <array>
#include <optional>

#include "army/captives/captive_heroes.h"
#include "army/captives/captive_records.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/json/json_io.h"
#include "marches/march_events/march_event_records.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_rebuild.h"
#include "marches/march_timers/march_stage.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using EnumData::WarResult;

enum class Role : std::uint8_t { Defender, Attacker };

// What a result does, in the order of its row.
enum class Effect : std::uint8_t {
    None,
    HeroReturn,          // the attacker's hero walks home alone
    RemoveWarning,       // the watchtower's warning of the attack
    PrisonNotAvailable,  // "Prison is not available, so hero is returning !"
    WayHomeForDefender,  // the attackers seen going home (kind 7)
    WayHomeForAttacker,  // the army's way home (kind 3), with its speed-up
    Message,             // the push's message
    AttackedLook,
};

// The first three fields are the key and must match the push exactly; effects are what follows, in
// order. A row that lists fewer than three is filled with Effect::None, which is zero and does
// nothing.
struct Outcome {
    Role role;
    int returnTroop;
    WarResult winner;
    std::array<Effect, 3> effects;
};

using E = Effect;
using W = WarResult;
// Each key may stand here once, as the search stops at the first match. A row with empty braces is
// a known result with nothing to do, while a key without a row is logged: a peace shield result
// with return_troop 0 has none. Keep the array's size equal to the number of rows, or zeroed rows
// would join the search.
constexpr std::array<Outcome, 14> kOutcomes = {{
    {Role::Defender, 1, W::Defender, {E::HeroReturn, E::RemoveWarning, E::PrisonNotAvailable}},
    {Role::Defender, 1, W::Attacker, {E::WayHomeForDefender, E::Message, E::AttackedLook}},
    {Role::Defender, 1, W::Tie, {E::Message}},
    {Role::Defender, 1, W::Failed_Due_to_Defender_peace_sheild_on, {E::WayHomeForDefender, E::Message}},
    {Role::Defender, 0, W::Defender, {E::Message}},
    {Role::Defender, 0, W::Attacker, {}},
    {Role::Defender, 0, W::Tie, {E::Message}},
    {Role::Attacker, 0, W::Defender, {E::Message, E::AttackedLook}},
    {Role::Attacker, 0, W::Attacker, {}},
    {Role::Attacker, 0, W::Tie, {E::Message}},
    {Role::Attacker, 1, W::Defender, {E::HeroReturn}},
    {Role::Attacker, 1, W::Attacker, {E::WayHomeForAttacker}},
    {Role::Attacker, 1, W::Tie, {}},
    {Role::Attacker, 1, W::Failed_Due_to_Defender_peace_sheild_on, {E::WayHomeForAttacker, E::Message}},
}};

const Outcome* OutcomeOf(Role role, int returnTroop, WarResult winner) {
    for (const Outcome& outcome : kOutcomes) {
        if (outcome.role == role && outcome.returnTroop == returnTroop && outcome.winner == winner) return &outcome;
    }
    return nullptr;
}

// The army's way home from the target, under the attack's id, rebuilt by a later push.
void WayHome(const AttackerTimerResponse& r, MarchTimerTypes kind, const std::string& name, bool speedUp) {
    MarchStage stage;
    // The march runs from the defender's cell to the attacker's, whichever side is looking: a
    // castle at 12, 40 that attacked 30, 8 sees its army go from 30, 8 to 12, 40.
    stage.from = {r.defender_x, r.defender_y};
    stage.to = {r.attacker_x, r.attacker_y};
    stage.name = name;
    stage.total = r.return_time;
    stage.id = r.timer_id;
    stage.kind = kind;
    stage.family = MarchMasterTypes::Attack;
    stage.heroKeys = std::vector<std::string>{r.attacker_hero_stat_key, r.defender_hero_stat_key};
    auto timer = BuildStage(stage);
    // The prison, the update handler and the button are set only on a timer that was registered.
    if (!Register(timer)) return;
    PrisonByKey(*timer, r.defender_hero_stat_key);
    // The pointer form of any_cast gives null instead of throwing, so an update that does not
    // carry a string is ignored.
    timer->onTimerUpdated = [](const std::any& text) {
        if (const auto* json = std::any_cast<std::string>(&text)) MarchRebuild::updateKingdomViewTimer(*json);
    };
    if (speedUp) AddMarchButtons(*timer, MarchButtons::S);
}

// The attacker's hero on its own way home. On the defender's side it is someone else's hero: its record names no
// owner, so it shows as another player's and the captives say nothing of it.
void HeroReturn(const AttackerTimerResponse& r, Role role) {
    army::HeroReturnResponse way;
    way.execution_time = 0;
    way.hero_stat_key = r.attacker_hero_stat_key;
    way.total_time = r.total_time;
    way.receiver_x = r.attacker_x;
    way.receiver_y = r.attacker_y;
    way.sender_x = r.defender_x;
    way.sender_y = r.defender_y;
    // Only the attacker's own push fills both ids with the player's; on the defender's side they
    // stay as the record's defaults.
    if (role == Role::Attacker) way.hero_owner_id = way.sender_id = steps::MyId();
    way.timer_id = r.timer_id;
    if (army::CaptiveHeroes* captives = army::CaptiveHeroes::instance.TryGet()) {
        captives->updatePardons(way);
    } else {
        engine::LogWarning("marches: no captives to show the hero of {} on its way home", r.timer_id);
    }
}

void Apply(Effect effect, const AttackerTimerResponse& r, Role role) {
    switch (effect) {
        case Effect::None:
            return;
        case Effect::HeroReturn:
            HeroReturn(r, role);
            return;
        case Effect::RemoveWarning:
            steps::RemoveWarning(r.timer_id);
            return;
        case Effect::PrisonNotAvailable:
            steps::InfoPopup("Prison is not available, so hero is returning !");
            return;
        case Effect::WayHomeForDefender:
            WayHome(r, MarchTimerTypes::ReturnAttackTimerForDefender, r.attacker_username, false);
            return;
        case Effect::WayHomeForAttacker:
            WayHome(r, MarchTimerTypes::ReturnAttackTimerForAttacker, r.defender_username, true);
            return;
        case Effect::Message:
            steps::InfoPopup(r.message);
            return;
        case Effect::AttackedLook:
            steps::AttackedLook();
            return;
    }
}

}  // namespace

void OneVOneAttackMaster(const std::string& json, EnumData::WarOverLocation location) {
    AttackerTimerResponse r;
    if (!engine::ReadJson(json, r)) {
        engine::LogWarning("marches: an unreadable battle push; skipped");
        return;
    }
    // Done before the location is looked at, because the push ends a stage at the target and at
    // home alike. At the local base nothing else follows.
    steps::RemoveTimer(r.timer_id);
    if (location == EnumData::WarOverLocation::WarOverAtLocalBase) return;
    std::optional<Role> role;
    if (steps::MyName() == r.defender_username) {
        role = Role::Defender;
    } else if (steps::MyName() == r.attacker_username) {
        role = Role::Attacker;
    }
    // The winner comes as text and must be the name of a WarResult value. An unknown name, or a
    // player who is neither side, ends here without a log.
    const std::optional<WarResult> winner = engine::ValueOfName<WarResult>(r.winner);
    if (!role || !winner) return;
    const Outcome* outcome = OutcomeOf(*role, r.return_troop, *winner);
    if (outcome == nullptr) {
        engine::Log("marches: nothing follows {} with return_troop {} for this side", r.winner, r.return_troop);
        return;
    }
    // For a defender who won with return_troop 1 this sends the attacker's hero home, takes the
    // warning down and then shows the prison popup.
    for (const Effect effect : outcome->effects) Apply(effect, r, *role);
}

}  // namespace marches
