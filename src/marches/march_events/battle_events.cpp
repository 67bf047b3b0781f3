/*
 * Turns the JSON text of each battle push into what the player sees: timers on the map, watch
 * tower warnings, refreshes and a sound. An incoming attack files its warning and its timer under
 * one timer_id, and later pushes take the warning down by the id they carry. Single battles are
 * handed on as raw text to OneVOneAttackMaster with the place where the war ended, while a rally's
 * result is worked out here, member by member.
 */
#include "marches/march_events/battle_events.h"

#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_events/march_event_records.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_events/one_v_one_attack_master.h"
#include "marches/march_timers/march_stage.h"
#include "ui/sound/sound_manager.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using EnumData::WarOverLocation;

template <class Record>
bool Read(const std::string& json, Record& record, std::string_view event) {
    if (engine::ReadJson(json, record)) return true;
    engine::LogWarning("marches: an unreadable {}; skipped", event);
    return false;
}

void VictorySound() {
    if (ui::SoundManager* sound = core::MakeSingleton::Sound())
        sound->PlaySound(art::AllGameAudioNames::AttackVictorySound);
}

// Each rally member whose troops come back, seen going home from the player's castle under the member's own id.
void RallyMembersHome(const AttackerTimerResponse& r) {
    // Two flags have to agree: the result's own says that troops come back at all, each member's
    // says whether his do. One member without returning troops is skipped and the rest still get
    // their marches.
    if (r.return_troop != 1) return;
    for (const MemberData& member : r.member_data) {
        if (member.return_troop != 1) continue;
        MarchStage stage;
        stage.from = OwnCastleCell();
        stage.to = {member.member_x, member.member_y};
        stage.name = member.member_username;
        stage.total = member.total_return_time;
        stage.id = member.timer_id;
        stage.kind = MarchTimerTypes::ReturnAttackTimerForDefender;
        stage.family = MarchMasterTypes::Attack;
        // The attacker's own row shows the hero key from his member record, the other rows the one
        // from the battle as a whole. PrisonByKey below goes by the member's key in both cases.
        const std::string& captive =
            member.member_username == r.attacker_username ? member.defender_hero_stat_key : r.defender_hero_stat_key;
        stage.heroKeys = std::vector<std::string>{r.attacker_hero_stat_key, captive};
        auto timer = BuildStage(stage);
        if (!Register(timer)) continue;
        PrisonByKey(*timer, member.defender_hero_stat_key);
    }
}

}  // namespace

void BattleEvents::WarJustStartedToComeTowardsDefender(const std::string& json) {
    DefenderAttackData d;
    if (!Read(json, d, "attack on its way")) return;
    steps::MapRefresh();
    // An unknown type leaves the purpose empty, yet the warning and the timer are still made.
    // "Ralling" is the same word the start-up restore writes for a rally on its way.
    const std::string purpose = d.type == "SoloAttack" ? "Attacking" : d.type == "RallyAttack" ? "Ralling" : "";
    WatchTowerDataHolder warning;
    warning.id = d.timer_id;
    warning.allianceTag = d.alliance_tag;
    warning.allianceName = d.alliance_name;
    warning.userName = d.attacker_username;
    warning.marchPurpose = purpose;
    warning.userCoordinates = steps::CellText(d.attacker_x, d.attacker_y);
    warning.arrivalTime = std::to_string(d.attack_in_time);
    warning.troopData = d.attacker_troops_data;
    warning.heroName = d.attacker_hero_name;
    warning.heroLevel = d.attacker_hero_level;
    steps::AddWarning(warning);
    MarchStage stage;
    stage.from = {d.attacker_x, d.attacker_y};
    stage.to = OwnCastleCell();
    stage.name = d.attacker_username;
    stage.total = d.attack_in_time;
    stage.id = d.timer_id;
    stage.kind = MarchTimerTypes::AttackTimerForDefender;
    stage.family = MarchMasterTypes::Attack;
    stage.heroKeys = std::vector<std::string>{d.attacker_hero_stat_key};
    StartStage(stage, MarchButtons::None);
}

void BattleEvents::WarOverForAttacker(const std::string& json) {
    OneVOneAttackMaster(json, WarOverLocation::WarOverAtWarBase);
    steps::HeroRefresh();
    steps::MapRefresh();
}

void BattleEvents::WarOverForDefender(const std::string& json) {
    AttackerTimerResponse r;
    if (!Read(json, r, "battle result")) return;
    // Any other type shows no way home, but the refreshes and the removal of the warning below
    // still happen.
    if (r.type == "RallyAttack") {
        RallyMembersHome(r);
    } else if (r.type == "SoloAttack") {
        OneVOneAttackMaster(json, WarOverLocation::WarOverAtWarBase);
    }
    steps::HeroRefresh();
    steps::MapRefresh();
    steps::RemoveWarning(r.timer_id);
}

void BattleEvents::TroopsReturnedFromWarForAttacker(const std::string& json) {
    OneVOneAttackMaster(json, WarOverLocation::WarOverAtLocalBase);
    AttackerTimerResponse r;
    // The payload is read a second time here just for its id. If that fails the warning stays,
    // while the hero refresh and the sound follow all the same.
    if (Read(json, r, "homecoming")) steps::RemoveWarning(r.timer_id);
    steps::HeroRefresh();
    VictorySound();
}

void BattleEvents::TroopsReturnedFromWarForDefender(const std::string& json) {
    OneVOneAttackMaster(json, WarOverLocation::WarOverAtLocalBase);
    steps::HeroRefresh();
    VictorySound();
}

}  // namespace marches
