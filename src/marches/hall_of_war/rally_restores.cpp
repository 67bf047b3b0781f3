// The hall of war's start-up restores of the rallies that concern the player, and the alliance's rally list.
#include "alliance/hub/alliance_manager_deux.h"
#include "core/frame/api_const.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/hall_of_war/hall_of_war_manager_deux.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_stage.h"
#include "marches/rallies/rally_list_records.h"
#include "marches/rallies/rally_speed_up.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using EnumData::RallyDataState;
using EnumData::RallyMembersState;

// The records carry states as plain integers, so the type of the wanted value is what says whether
// a rally's or a member's state is being compared.
constexpr bool Is(std::int32_t state, RallyDataState wanted) { return state == static_cast<std::int32_t>(wanted); }
constexpr bool Is(std::int32_t state, RallyMembersState wanted) { return state == static_cast<std::int32_t>(wanted); }

glm::ivec2 Cell(const Coordinates& at) { return {at.center_x, at.center_y}; }

// Asks whether a countdown already stands under this id. Without a time manager the answer is
// false, so callers go on to build; Waiting looks for the manager again before it adds its timer.
bool Runs(const std::string& id) {
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    return timers != nullptr && timers->ContainsTimerID(id);
}

// total is the whole length and elapsed the part already gone, so 300 and 120 describe a march
// with 180 left. The two are neighbours of the same type, so a swap would still compile. heroKeys
// is left alone; callers that have heroes to show set it before the stage is built.
MarchStage Stage(MarchTimerTypes kind, glm::ivec2 from, glm::ivec2 to, std::string name, std::int32_t total,
                 std::int32_t elapsed, std::string id) {
    MarchStage stage;
    stage.from = from;
    stage.to = to;
    stage.name = std::move(name);
    stage.total = total;
    stage.elapsed = elapsed;
    stage.id = std::move(id);
    stage.kind = kind;
    stage.family = MarchMasterTypes::Attack;
    return stage;
}

// A rally's march or a member's way home, with the rally-join speed-up behind its one button.
void StartWithSpeedUp(const MarchStage& stage) {
    auto timer = BuildStage(stage);
    if (timer == nullptr) return;
    SetPrison(*timer, false);
    // Set ahead of Register, so the timer has its speed-up by the time it is registered; the
    // buttons follow only if Register accepts it.
    timer->onUseSeedUp = RallyMarchSpeedUp(stage.kind);
    if (Register(timer)) AddMarchButtons(*timer, MarchButtons::S);
}

// The player's own troops still on their way to the owner's castle, under the member's own id as they left.
void JoinMarch(const Rallydata& rally, const Allrallymembers& member) {
    if (member.user_id != steps::MyId() || !Is(member.state, RallyMembersState::MarchTowardsOwner)) return;
    // Equal times mean the troops have arrived: 90 of 90 is left out, 60 of 90 comes back with 30
    // to go. The owner has no march to his own castle, so his record is passed over too.
    if (member.execution_time == member.total_time || member.user_id == rally.user_id) return;
    // The id is the member record's and not the rally's, so this march can run beside the rally's
    // countdown, which is filed under rally._id.
    auto timer =
        BuildStage(Stage(MarchTimerTypes::JoinRally, Cell(member.memberkingdomdata), Cell(member.ownerkingdomdata),
                         rally.ownerdetails.username, member.total_time, member.execution_time, member._id));
    if (timer == nullptr) return;
    if (!Register(timer)) return;
    AddMarchButtons(*timer, MarchButtons::SR);
    SetPrison(*timer, false);
}

// A rally still counting down. Its owner sees it as the request showed it; a member, in the rally list.
void Waiting(HallOfWarManagerDeux& hall, const Rallydata& rally, const Allrallymembers& member) {
    // The other members' records start nothing and leave the rally's id free, so the caller's loop
    // can still reach the player's own record. A countdown at its full length is over and is not
    // shown.
    if (member.user_id != steps::MyId() || rally.execution_time == rally.rally_start_time) return;
    if (member.user_id == rally.user_id) {
        // rally_start_time is a length, not a clock time: 600 with an execution_time of 450 leaves
        // 150 until the rally sets out.
        MarchStage stage =
            Stage(MarchTimerTypes::ScheduledRally, Cell(member.ownerkingdomdata), Cell(member.targetkingdomdata),
                  rally.targetuserdetails.username, rally.rally_start_time, rally.execution_time, rally._id);
        stage.heroKeys = std::vector<std::string>{rally.userherodetails.herostatdata.stats_key};
        StartStage(stage, MarchButtons::None);
        return;
    }
    // The rally's id serves both as the timer's id and as the rally id, and the final false
    // chooses the rally list over the war list. The result is null when that id already runs,
    // hence the check before adding.
    auto timer = hall.GetRallyDataTimerDataUnit(rally.rally_start_time, rally.execution_time,
                                                rally.ownerdetails.username, rally.targetuserdetails.username,
                                                rally._id, rally._id, Cell(member.ownerkingdomdata), false);
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timer != nullptr && timers != nullptr) timers->AddTimerMaster(timer);
}

}  // namespace

// The reply comes back through responseData, so the handler is set before the request goes out. It
// holds a handle instead of a bare pointer because the manager may be gone by then; TryGet then
// gives null and the reply is dropped.
void HallOfWarManagerDeux::GetAllRallyDataUserMemberOf() {
    responseData = [self = engine::Handle<HallOfWarManagerDeux>(*this)](const std::string& text) {
        AllRallyInWhichYouAreAMember reply;
        if (!engine::ReadJson(text, reply)) {
            engine::LogWarning("hall of war: an unreadable list of the rallies joined; none restored");
            return;
        }
        if (HallOfWarManagerDeux* hall = self.TryGet()) hall->OnRalliesUserIsMemberOf(reply);
    };
    GetData(APIConst::OnBase("api/auth/getallrallyinthatyouaremember"));
}

void HallOfWarManagerDeux::getRunningRalliesOnMe() {
    responseData = [self = engine::Handle<HallOfWarManagerDeux>(*this)](const std::string& text) {
        RallyAttackData::RootObject reply;
        if (!engine::ReadJson(text, reply)) {
            engine::LogWarning("hall of war: an unreadable list of the rallies on the castle; none restored");
            return;
        }
        if (HallOfWarManagerDeux* hall = self.TryGet()) hall->OnRunningRalliesOnMe(reply);
    };
    GetData(APIConst::OnBase("api/auth/getongoingrallyonme"));
}

// Walks each rally's member records, because the cells, the return times and the player's own join
// march are found there. A rally gets at most one timer under its own id, whichever stage it is
// in.
void HallOfWarManagerDeux::OnRalliesUserIsMemberOf(const AllRallyInWhichYouAreAMember& reply) {
    for (const AllRallyInWhichYouAreAMemberUnitData& membership : reply.data) {
        const Rallydata& rally = membership.rallydata;
        for (const Allrallymembers& member : membership.allrallymembers) {
            // Must come before the check on the rally's id: the player's troops can still be
            // walking to a rally whose countdown already runs, and the continue below would then
            // lose their march.
            JoinMarch(rally, member);
            // Every other timer of a rally is under the rally's id: the first record that makes it wins.
            if (Runs(rally._id)) continue;
            if (Is(rally.state, RallyDataState::RallyTimerJustStarted) ||
                Is(rally.state, RallyDataState::RallyTimerRunning)) {
                Waiting(*this, rally, member);
            } else if (Is(rally.state, RallyDataState::RallyMarching)) {
                // A march at its full time has arrived: 240 of 240 starts nothing, 200 of 240 has
                // 40 left.
                if (rally.march_execution_time == rally.march_time_for_attack) continue;
                MarchStage stage = Stage(MarchTimerTypes::RallyStarted, Cell(member.ownerkingdomdata),
                                         Cell(member.targetkingdomdata), rally.targetuserdetails.username,
                                         rally.march_time_for_attack, rally.march_execution_time, rally._id);
                stage.heroKeys = std::vector<std::string>{rally.userherodetails.herostatdata.stats_key};
                StartWithSpeedUp(stage);
            } else if (Is(member.state, RallyMembersState::ReturningAfterAttacking) &&
                       member.return_time != member.total_return_time) {
                // The way home turns the cells round, from the target to this member's castle, and
                // uses the member's return times in place of the rally's march times.
                MarchStage stage = Stage(MarchTimerTypes::RallyCompleted, Cell(member.targetkingdomdata),
                                         Cell(member.memberkingdomdata), member.memberdetails.username,
                                         member.total_return_time, member.return_time, rally._id);
                // The player's own return shows two heroes, the rally's first and then the one
                // named in the member record; another member's return sets no keys.
                if (member.user_id == steps::MyId()) {
                    stage.heroKeys = std::vector<std::string>{rally.userherodetails.herostatdata.stats_key,
                                                              member.defender_hero_stat_key};
                }
                StartWithSpeedUp(stage);
            }
        }
    }
}

void HallOfWarManagerDeux::OnRunningRalliesOnMe(const RallyAttackData::RootObject& reply) {
    // A missing list is taken as no rallies and logged; a list that is present but empty passes on
    // and the loop does nothing.
    if (!reply.data) {
        engine::Log("hall of war: no rallies on the castle");
        return;
    }
    const core::DashboardInfo& login = core::DashboardManager::instance().dashBoardInfo;
    for (const RallyAttackData::Datum& rally : *reply.data) {
        const std::string& owner = rally.rallyownerdetail.username;
        const std::string& heroKey = rally.userherodetails.herostatdata.stats_key;
        // Warning and march share the rally's id, so the one check guards both: a further reply
        // while the march runs adds neither a second time.
        if (Is(rally.state, RallyDataState::RallyMarching) && !Runs(rally._id)) {
            WatchTowerDataHolder warning;
            warning.id = rally._id;
            warning.allianceTag = rally.alliance_tag;
            warning.allianceName = rally.alliance_name;
            warning.userName = owner;
            warning.marchPurpose = "Ralling";
            warning.userCoordinates = steps::CellText(rally.ownerkingdomdata.center_x, rally.ownerkingdomdata.center_y);
            // The time left, not the whole march: 300 with 120 gone gives "180".
            warning.arrivalTime = std::to_string(rally.march_time_for_attack - rally.march_execution_time);
            warning.troopData = rally.userrallytroopsdata;
            warning.heroName = rally.userherodetails.herostatdata.hero_name;
            warning.heroLevel = rally.userherodetails.level;
            steps::AddWarning(warning);
            MarchStage stage =
                Stage(MarchTimerTypes::RallyTowardsMe, Cell(rally.ownerkingdomdata), Cell(rally.targetkingdomdata),
                      owner, rally.march_time_for_attack, rally.march_execution_time, rally._id);
            stage.heroKeys = std::vector<std::string>{heroKey};
            if (auto timer = BuildStage(stage)) {
                SetPrison(*timer, false);
                Register(timer);
            }
        } else if (Is(rally.state, RallyDataState::ReachedTarget)) {
            // Takes down the warning by the id it was filed under, since there is no arrival left
            // to announce.
            steps::RemoveWarning(rally._id);
        }
        for (const Allrallymembers& member : rally.allrallymembers) {
            if (!Is(member.state, RallyMembersState::ReturningAfterAttacking)) continue;
            // These marches leave from the player's own castle, whose cell comes from the login
            // data. Each uses its member record's id, so several members of one rally can be shown
            // going home at once.
            MarchStage stage = Stage(MarchTimerTypes::RallyMembersReturning, {login.x_axis, login.y_axis},
                                     Cell(member.memberkingdomdata), member.memberdetails.username,
                                     member.total_return_time, member.return_time, member._id);
            // The owner is recognised by name. Only his stage gets hero keys here, the rally's
            // hero first and then the one in his member record.
            if (member.memberdetails.username == owner) {
                stage.heroKeys = std::vector<std::string>{heroKey, member.defender_hero_stat_key};
            }
            auto timer = BuildStage(stage);
            if (timer == nullptr) continue;
            SetPrison(*timer, !member.defender_hero_stat_key.empty());
            Register(timer);
        }
    }
}

void HallOfWarManagerDeux::OnAllianceRallies(const AllRallyData& reply) {
    const std::string& me = steps::MyId();
    for (const AllRallyDataUnit& rally : reply.data) {
        if (rally.ownerdetails._id == me) continue;
        // A rally at or past its start takes no more joiners: 300 of 300 is left out, 299 of 300
        // still goes in.
        if (rally.execution_time >= rally.rally_start_time) continue;
        AddRallyElement(rally.rally_start_time, rally.execution_time, rally.user_id, rally.ownerdetails.username,
                        rally.targetuserdetails.username, Cell(rally.ownerkingdomdata), rally._id, rally._id);
    }
}

}  // namespace marches
