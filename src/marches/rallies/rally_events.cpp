/*
 * Turns the server's rally pushes into changes to the running timers. Each RallyEvents entry names
 * a stage and passes the text to one or both of two masters, which parse it into that stage's
 * record and then build, list or remove a timer. What the stages share is the TimeManager's set of
 * timers, keyed by id, so the handlers ask whether an id runs before they add or remove one. Since
 * a stage may reuse the id of the one before, the old timer has to go before the new one is built.
 */
#include "marches/rallies/rally_events.h"

#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/hall_of_war/hall_of_war_manager_deux.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_timers/march_stage.h"
#include "marches/rallies/rally_event_records.h"
#include "marches/rallies/rally_speed_up.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using EnumData::RallyMemberStatus;
using EnumData::RallyStatus;

// Callers act on the record only after true; `what` just labels the push in the warning.
template <class Record>
bool Read(const std::string& json, Record& record, std::string_view what) {
    if (engine::ReadJson(json, record)) return true;
    engine::LogWarning("marches: an unreadable rally push ({}); skipped", what);
    return false;
}

core::TimeManager* Timers() { return core::TimeManager::instance.TryGet(); }

// False also when there is no TimeManager, so false alone does not mean that a timer can be
// registered.
bool Runs(const std::string& id) {
    const core::TimeManager* timers = Timers();
    return timers != nullptr && timers->ContainsTimerID(id);
}

// A push's words; an empty message makes no empty popup.
void Tell(const std::string& message) {
    if (!message.empty()) steps::InfoPopup(message);
}

void InAlliance(const RallyCreatedOrDeletedInalliance& c) {
    // Comes before all checks, so a notice about the player's own rally, or one of an unknown
    // type, still shows its message.
    Tell(c.message);
    if (c.type == "RallyTimerStarted") {
        // The player's own rally is not listed from this push; its countdown is the one
        // MarchStarted takes down when the army sets out.
        if (Runs(c.timer_id) || c.user_id == steps::MyId()) return;
        HallOfWarManagerDeux* hall = HallOfWarManagerDeux::instance.TryGet();
        if (hall == nullptr) {
            engine::LogWarning("marches: no hall of war to list the rally {}", c.timer_id);
            return;
        }
        hall->AddRallyElement(c.rally_start_time, 0, c.user_id, c.owner_username, c.defender_username,
                              {c.owner_x, c.owner_y}, c.timer_id, c.timer_id);
    } else if (c.type == "RallyTimerClosed") {
        ShortRemoval(c.timer_id);
    } else {
        engine::Log("marches: a rally notice \"{}\" that nothing follows", c.type);
    }
}

void MarchStarted(const RallyMarchStartedResponse& m) {
    // The owner's countdown of the rally it scheduled gives way to the rally's march.
    if (Runs(m.timer_id) && m.user_id == steps::MyId()) ShortRemoval(m.timer_id);
    // Asked afresh, because the removal above may just have freed the id. For anyone but the owner
    // nothing was removed, and a running id ends the push here, before the hero refresh.
    if (Runs(m.timer_id)) {
        engine::Log("marches: the rally {} runs already; no second march", m.timer_id);
        return;
    }
    MarchStage stage;
    stage.from = {m.attacker_x, m.attacker_y};
    stage.to = {m.defender_x, m.defender_y};
    stage.name = m.defender_username;
    stage.total = m.march_time_for_attack;
    stage.id = m.timer_id;
    stage.kind = MarchTimerTypes::RallyStarted;
    stage.family = MarchMasterTypes::Attack;
    // A single key, the attacker's; in the order ShowMarch reads them, a second would be the
    // defender's.
    stage.heroKeys = std::vector<std::string>{m.attacker_hero_stat_key};
    auto timer = BuildStage(stage);
    // Null means no timer was built; the hero refresh below runs either way.
    if (timer != nullptr) {
        SetPrison(*timer, false);
        // No button: the hook waits for a speed-up offered some other way.
        timer->onUseSeedUp = RallyMarchSpeedUp(MarchTimerTypes::RallyStarted);
        // Last, so that the record already has its prison state and speed-up hook when it is
        // handed over.
        Register(timer);
    }
    steps::HeroRefresh();
}

void MemberJoined(const RallyScheduledByOtherMemberResponseToOwner& j) {
    if (j.type == "JoinTimeStarted") {
        if (j.user_id == steps::MyId() || Runs(j.timer_id)) return;
        MarchStage stage;
        stage.from = {j.member_x, j.member_y};
        stage.to = {j.owner_x, j.owner_y};
        stage.name = j.member_username;
        stage.total = j.total_time;
        stage.id = j.timer_id;
        stage.kind = MarchTimerTypes::JoinedOwnerRally;
        stage.family = MarchMasterTypes::Attack;
        if (auto timer = BuildStage(stage)) {
            SetPrison(*timer, false);
            Register(timer);
        }
    } else if (j.type == "JoinTimeClosed") {
        // The arrival notice ends the timer by its id, the same field the departure notice
        // registered it under.
        RallyRemoval(j.timer_id);
    } else {
        engine::Log("marches: a rally join notice \"{}\" that nothing follows", j.type);
    }
}

void GoingHome(const RallyInfoAfterCompleteRallyAttack& a) {
    // Just the value 1 brings troops home. A push that lacks the field leaves it at 0 and so
    // counts as no survivors; no timer is built and the heroes are not refreshed.
    if (a.return_troop != 1) {
        engine::Log("marches: the troops of {} fell in the rally; none come home", a.timer_id);
        return;
    }
    if (Runs(a.timer_id)) return;
    MarchStage stage;
    // The way out reversed: travel starts at the target and ends at the member's castle.
    stage.from = {a.defender_x, a.defender_y};
    stage.to = {a.member_x, a.member_y};
    stage.name = a.defender_username;
    stage.total = a.total_return_time;
    stage.id = a.timer_id;
    stage.kind = MarchTimerTypes::RallyCompleted;
    stage.family = MarchMasterTypes::Attack;
    stage.heroKeys = std::vector<std::string>{a.attacker_hero_stat_key, a.defender_hero_stat_key};
    if (auto timer = BuildStage(stage)) {
        // Unlike a single attack's way home, one character of the captive's key is enough.
        PrisonByKey(*timer, a.defender_hero_stat_key, 1);
        Register(timer);
    }
    steps::HeroRefresh();
}

}  // namespace

void RallyRemoval(const std::string& timerId) {
    core::TimeManager* timers = Timers();
    // The shared pointer keeps the record alive to the end of this function, even once the
    // TimeManager has let go of it.
    std::shared_ptr<core::TimerDataUnit> found = timers != nullptr ? timers->Find(timerId) : nullptr;
    if (found == nullptr) {
        engine::Log("marches: no rally timer {} to remove", timerId);
        return;
    }
    // The panel is counted before the bar goes.
    if (found->timerToDestroy && found->nodeToExpand) timers->CloseTimerScreenIfNeeded(found->nodeToExpand);
    timers->ClearBaseParentTimers(timerId);
}

// Serves here where a rally leaves the alliance's list and where the owner's countdown gives way
// to the march.
void ShortRemoval(const std::string& timerId) {
    core::TimeManager* timers = Timers();
    if (timers == nullptr || !timers->ContainsTimerID(timerId)) {
        engine::Log("marches: no rally timer {} to remove", timerId);
        return;
    }
    timers->ClearBaseParentTimers(timerId);
}

void RallyTimerMaster(const std::string& json, RallyStatus stage) {
    switch (stage) {
        case RallyStatus::RallyStartedClosedInAlliance: {
            RallyCreatedOrDeletedInalliance c;
            if (Read(json, c, "alliance")) InAlliance(c);
            break;
        }
        case RallyStatus::RallyMarchStarted: {
            RallyMarchStartedResponse m;
            if (Read(json, m, "march")) MarchStarted(m);
            break;
        }
        // Parses the same record as ReturningFromRallyBase but uses just rally_timer_id, the
        // joined army's march; the member's own timer_id is left to GoingHome.
        case RallyStatus::RallyMarchClosed: {
            RallyInfoAfterCompleteRallyAttack a;
            if (Read(json, a, "battle")) RallyRemoval(a.rally_timer_id);
            break;
        }
    }
}

void RallyMemberTimerMaster(const std::string& json, RallyMemberStatus stage) {
    switch (stage) {
        case RallyMemberStatus::ScheduledToJoinRallyOrReachedRallyBaseForOwner: {
            RallyScheduledByOtherMemberResponseToOwner j;
            if (Read(json, j, "member")) MemberJoined(j);
            break;
        }
        case RallyMemberStatus::ReachedRallyBaseForMember: {
            ReachedRallyBaseForMemberResponse r;
            if (Read(json, r, "rally base")) RallyRemoval(r.timer_id);
            break;
        }
        case RallyMemberStatus::ReturningFromRallyBase: {
            RallyInfoAfterCompleteRallyAttack a;
            if (Read(json, a, "way home")) GoingHome(a);
            break;
        }
        case RallyMemberStatus::ReturnedHome: {
            RallyInfoAfterTroopsReachedHome h;
            // An unreadable push changes nothing. A readable one refreshes the heroes even if no
            // timer runs under its id, as RallyRemoval then only logs.
            if (!Read(json, h, "homecoming")) break;
            steps::HeroRefresh();
            RallyRemoval(h.timer_id);
            break;
        }
    }
}

// Both pushes come through here; the record's `type`, not the push's name, tells a start from an
// end.
void RallyEvents::RallyAddedOrDeleted(const std::string& json) {
    RallyTimerMaster(json, RallyStatus::RallyStartedClosedInAlliance);
}

void RallyEvents::RallyMarchStartedSentToAllMembers(const std::string& json) {
    RallyTimerMaster(json, RallyStatus::RallyMarchStarted);
}

void RallyEvents::RallyAttackOverDataSentToAllMembers(const std::string& json) {
    // One push feeds both masters, and the removal goes first: should rally_timer_id equal
    // timer_id, GoingHome would otherwise find the id running and build no way home. The text is
    // parsed twice, so an unreadable push logs two warnings, "battle" and "way home".
    RallyTimerMaster(json, RallyStatus::RallyMarchClosed);
    RallyMemberTimerMaster(json, RallyMemberStatus::ReturningFromRallyBase);
}

// Departure and arrival share this entry as well; MemberJoined tells them apart by `type`.
void RallyEvents::RallyJoinedByMemberSentToOwner(const std::string& json) {
    RallyMemberTimerMaster(json, RallyMemberStatus::ScheduledToJoinRallyOrReachedRallyBaseForOwner);
}

void RallyEvents::TroopsReachedRallyBaseSentToMembers(const std::string& json) {
    RallyMemberTimerMaster(json, RallyMemberStatus::ReachedRallyBaseForMember);
}

void RallyEvents::RallyMembersTroopsReturnedBackSentToMembers(const std::string& json) {
    RallyMemberTimerMaster(json, RallyMemberStatus::ReturnedHome);
}

}  // namespace marches
