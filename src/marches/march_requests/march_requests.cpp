/*
 * Sends the castle attack, the scouting and the two rally requests, and turns each readable reply
 * into a ScheduledReply for OnScheduled, which starts the march or shows the refusal. The path
 * comes from the request's row in the table and the token from the dashboard pipeline. The
 * handlers run after the calling method has returned, so what they need of the body is copied into
 * them first. The attack and scouting replies are kept in two static objects that the next reply
 * overwrites; the rally replies live only as long as their handler.
 */
#include "marches/march_requests/march_requests.h"

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "core/frame/api_const.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_requests/march_request_table.h"
#include "marches/march_requests/rally_reply_records.h"
#include "marches/march_timers/march_stage.h"
#include "ui/sound/sound_manager.h"
#include "world/map_input/kingdom_info.h"
#include "world/map_input/kingdom_input_ui.h"

namespace marches {
namespace {

std::string EnemyName() {
    const world::KingdomInfo* info = world::KingdomInfo::instance.TryGet();
    return info != nullptr ? info->recentEnemyUserName : std::string();
}

// Empties the reply before reading, because the attack and scouting callers pass a kept object and
// fields of the former reply must not show through. On false the callers return at once: the log
// gets a warning, and neither a march nor a refusal follows.
template <class Reply>
bool ReadReply(const std::string& text, Reply& reply, std::string_view what) {
    reply = Reply{};
    if (engine::ReadJson(text, reply)) return true;
    engine::LogWarning("marches: an unreadable {} reply; skipped", what);
    return false;
}

// The body is JSON text that the caller has already written, so nothing here depends on the record
// it came from. The login token is read at the moment of sending.
void SendJson(MarchRequest request, const std::string& body, core::ResponseHandlerDelegate onReply) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestRawOld(APIConst::OnBase(RowOf(request).path), APIConst::TOKEN_HEADER, pipeline.logInToken, body,
                               std::move(onReply));
}

// Takes name and value pairs instead of JSON; path and token are found just as for the JSON
// requests.
void SendForm(MarchRequest request, const engine::WebForm& form, core::ResponseHandlerDelegate onReply) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(APIConst::OnBase(RowOf(request).path), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  form, std::move(onReply));
}

// A hero that goes with a march is away until the server brings it home.
void HeroLeaves() {
    // Without a manager or a selected hero this does nothing, and the march still starts.
    const army::HeroManager* heroes = army::HeroManager::instance.TryGet();
    if (army::Hero* hero = heroes != nullptr ? heroes->selectedHero.TryGet() : nullptr) hero->setAvalability(false);
}

}  // namespace

// Built on the first call and kept until the program ends. The monster attack writes its reply
// into the same object, so a reference held across requests can change under its holder.
AttackResponseMessage& MarchRequests::response() {
    static AttackResponseMessage kept;
    return kept;
}

// A separate object from the attack reply, so a scouting and an attack do not overwrite each
// other.
ScoutingUserData& MarchRequests::scoutingUserData() {
    static ScoutingUserData kept;
    return kept;
}

// Whether a hero goes is settled here from the body's hero id, since the body is only a reference
// and may be gone when the answer arrives. Both ends of the march come from the reply's own cells.
void MarchRequests::AttackingEnemy(const RootAttack& body) {
    const bool heroGoes = !body.user_hero_id.empty();
    SendJson(MarchRequest::AttackingEnemy, engine::WriteJson(body), [heroGoes](const std::string& text) {
        AttackResponseMessage& reply = response();
        if (!ReadReply(text, reply, "attack")) return;
        // The time stands at the top of this reply, while a scouting or a rally carries it inside
        // `data`. The stage starts empty and is filled below.
        ScheduledReply scheduled{reply.total_time, reply.message, {}};
        scheduled.stage.from = {reply.attacker_x, reply.attacker_y};
        scheduled.stage.to = {reply.defender_x, reply.defender_y};
        scheduled.stage.name = EnemyName();
        scheduled.stage.id = reply.data._id;
        scheduled.stage.heroKeys = std::vector<std::string>{reply.attacker_hero_stat_key};
        ExtraSteps steps;
        // Only a hero that went along leaves the castle.
        if (heroGoes) steps.beforeBuild = HeroLeaves;
        OnScheduled(MarchRequest::AttackingEnemy, std::move(scheduled), steps);
    });
}

// The player to scout is the one KingdomInfo names at the call; with no info or an empty id the
// request is dropped before it reaches the server.
void MarchRequests::ScoutingEnemy() {
    const world::KingdomInfo* info = world::KingdomInfo::instance.TryGet();
    if (info == nullptr || info->recentEnemyUserID.empty()) {
        engine::LogWarning("marches: a scout with nobody to scout; nothing sent");
        return;
    }
    SendForm(MarchRequest::ScoutingEnemy, {{"other_user_id", info->recentEnemyUserID}}, [](const std::string& text) {
        ScoutingUserData& reply = scoutingUserData();
        if (!ReadReply(text, reply, "scouting")) return;
        ScheduledReply scheduled{reply.data.total_time, reply.message, {}};
        scheduled.stage.from = {reply.attacker_x, reply.attacker_y};
        scheduled.stage.to = {reply.defender_x, reply.defender_y};
        scheduled.stage.name = EnemyName();
        scheduled.stage.id = reply.data._id;
        ExtraSteps steps;
        // The step is handed a timer, which a refusal does not have, so the sound belongs to a
        // scouting that really set out.
        steps.afterButtons = [](core::KingdomViewTimerDataUnit&) {
            if (ui::SoundManager* sound = core::MakeSingleton::Sound()) {
                sound->PlaySound(art::AllGameAudioNames::ScoutingBeginSound);
            }
        };
        OnScheduled(MarchRequest::ScoutingEnemy, std::move(scheduled), steps);
    });
}

// Only the hero key is copied into the handler, because the reply's data has no field for it.
void MarchRequests::ScheduleRally(const RallyAttack& body) {
    SendJson(MarchRequest::ScheduleRally, engine::WriteJson(body),
             [heroKey = body.hero_stat_key](const std::string& text) {
                 ScheduleRallyResponse reply;
                 if (!ReadReply(text, reply, "rally")) return;
                 // The countdown to the rally's start; it has no line, its march comes when the rally sets out.
                 ScheduledReply scheduled{reply.data.rally_start_time, reply.message, {}};
                 scheduled.stage.from = OwnCastleCell();
                 const world::KingdomInputUI* input = world::KingdomInputUI::instance.TryGet();
                 scheduled.stage.to = input != nullptr ? input->touchCoordinates : glm::ivec2(0);
                 scheduled.stage.name = EnemyName();
                 scheduled.stage.id = reply.data._id;
                 scheduled.stage.heroKeys = std::vector<std::string>{heroKey};
                 OnScheduled(MarchRequest::ScheduleRally, std::move(scheduled));
             });
}

// The handler captures nothing: the target's cell and name both come from the reply. No hero keys
// are set, so the stage keeps its default for them.
void MarchRequests::JoinRally(const JoinRallyAttack& body) {
    SendJson(MarchRequest::JoinRally, engine::WriteJson(body), [](const std::string& text) {
        JoinRallyResponse reply;
        if (!ReadReply(text, reply, "rally join")) return;
        // To the rally owner's castle, not to the rally's target.
        ScheduledReply scheduled{reply.data.total_time, reply.message, {}};
        scheduled.stage.from = OwnCastleCell();
        scheduled.stage.to = {reply.owner_x, reply.owner_y};
        scheduled.stage.name = reply.owner_username;
        scheduled.stage.id = reply.data._id;
        ExtraSteps steps;
        steps.afterButtons = [](core::KingdomViewTimerDataUnit& timer) { SetPrison(timer, false); };
        OnScheduled(MarchRequest::JoinRally, std::move(scheduled), steps);
    });
}

}  // namespace marches
