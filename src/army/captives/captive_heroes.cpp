/*
 * Holds the player's prison and altar, fills them from the server's lists, and shows freed heroes
 * on their way home as march timers. A list answer makes a new building through MakeBuilding,
 * gives it its captives and only then calls onStart. Freed heroes come either as a list or as a
 * single push, and both paths end in updatePardons. Awake also installs lookups and a pardon
 * callback, through which other code reaches the captives by id or by a value in std::any.
 */
#include "army/captives/captive_heroes.h"

#include <algorithm>

#include "army/captives/altar.h"
#include "army/captives/captive_requests.h"
#include "city/buildings/building_manager.h"
#include "core/frame/game_manager.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace army {
namespace {

using CharachterData::CapturedHeroData;
using CharachterData::CapturedHeroDataUnit;

constexpr std::int32_t kHeroReturning = 29;  // the march kind of the player's own hero on its way home
constexpr std::int32_t kHeroPardon = 30;     // of another player's hero set free by the player
constexpr std::int32_t kHeroMarch = 4;       // the master kind of both

const std::string& Player() { return core::DashboardManager::instance().logIn_id; }

// The lookups fetch the instance on each call and capture nothing of the manager, so they outlast
// it and then find nothing. A miss gives an empty std::any. A hit holds a plain pointer, and
// std::any_cast needs exactly that type: Prison*, Altar* or CapturedHeroDataUnit*.
void InstallLookups() {
    auto& lookups = core::GameManager::hooks().lookups;
    const auto at = [&lookups](core::ObjectLookup which) -> auto& { return lookups[static_cast<std::size_t>(which)]; };
    at(core::ObjectLookup::Prisons) = [](const std::string& id) -> std::any {
        const CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet();
        Prison* prison = captives != nullptr ? captives->FindPrison() : nullptr;
        return prison != nullptr && prison->id == id ? std::any(prison) : std::any{};
    };
    at(core::ObjectLookup::Altars) = [](const std::string& id) -> std::any {
        const CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet();
        Altar* altar = captives != nullptr ? captives->FindAltar() : nullptr;
        return altar != nullptr && altar->id == id ? std::any(altar) : std::any{};
    };
    // This lookup and the next take a captive's id, where the two above take a building's. The
    // result points at the building's own record, so it should not be kept past a change of its
    // captives.
    at(core::ObjectLookup::PrisonCapturedHeroes) = [](const std::string& id) -> std::any {
        const CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet();
        Prison* prison = captives != nullptr ? captives->FindPrison() : nullptr;
        CapturedHeroDataUnit* held = prison != nullptr ? prison->Find(id) : nullptr;
        return held != nullptr ? std::any(held) : std::any{};
    };
    at(core::ObjectLookup::AltarCapturedHeroes) = [](const std::string& id) -> std::any {
        const CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet();
        Altar* altar = captives != nullptr ? captives->FindAltar() : nullptr;
        CapturedHeroDataUnit* held = altar != nullptr ? altar->Find(id) : nullptr;
        return held != nullptr ? std::any(held) : std::any{};
    };
}

}  // namespace

// A local static is built on first use, so hooks can be registered before a CaptiveHeroes exists,
// and all instances share them.
CaptiveHeroes::Hooks& CaptiveHeroes::hooks() {
    static Hooks registered;
    return registered;
}

void CaptiveHeroes::Awake() {
    core::BaseManager<CaptiveHeroes>::Awake();
    InstallLookups();
    // A timer row's own pardon sends the captive it carries, when it carries one.
    core::TimerScript::hooks().PardonHero = [](const std::any& capturedHero) {
        // The pointer form of any_cast gives null for an empty or different value instead of
        // throwing, so such a row sends no request.
        if (const auto* hero = std::any_cast<CapturedHeroDataUnit>(&capturedHero)) CaptiveRequests::PardonHero(*hero);
    };
}

Prison* CaptiveHeroes::FindPrison() const { return prisons.TryGet(); }
Altar* CaptiveHeroes::FindAltar() const { return altars.TryGet(); }

// Makes the building from its template and puts it in the slot. If the registry, the parent, the
// template or the component is missing, it returns null and the slot keeps the building it had.
template <class Building>
Building* CaptiveHeroes::MakeBuilding(std::string_view key, engine::Handle<Building>& slot) {
    core::GameManager* registry = core::GameManager::GetInstance();
    engine::Object* parent = captiveParent.TryGet();
    engine::Object* made =
        registry != nullptr && parent != nullptr ? registry->CreateObjectByID(key, *parent) : nullptr;
    Building* building = made != nullptr ? made->GetComponent<Building>() : nullptr;
    if (building == nullptr) {
        engine::LogError("captives: the template {} makes no building", key);
        return nullptr;
    }
    // The old building is destroyed only now that its successor is known to exist.
    if (Building* old = slot.TryGet(); old != nullptr && old != building) old->Owner().GetWorld().Destroy(old->Owner());
    slot = engine::Handle<Building>(*building);
    // The template key doubles as the id, which is what the Prisons and Altars lookups compare
    // with.
    building->id = std::string(key);
    if (registry != nullptr) registry->allElements.emplace_back(*building);
    return building;
}

// An unreadable answer keeps the present prison, while an empty list replaces it with one that has
// no captives.
void CaptiveHeroes::OnPrisonList(const std::string& json) {
    CapturedHeroData answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("captives: an unreadable prison list; skipped");
        return;
    }
    Prison* prison = MakeBuilding(core::GameManager::KEY_PRISON, prisons);
    if (prison == nullptr) return;
    prison->capturedHeros = answer.data;
    if (!answer.data.empty()) prison->type = std::string(core::GameManager::KEY_PRISON);
    prison->onStart();
}

void CaptiveHeroes::OnAltarList(const std::string& json) {
    CapturedHeroData answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("captives: an unreadable altar list; skipped");
        return;
    }
    Altar* altar = MakeBuilding(core::GameManager::KEY_ALTAR, altars);
    if (altar == nullptr) return;
    altar->capturedHeros.clear();
    for (const CapturedHeroDataUnit& hero : answer.data) {
        // The prison takes its answer whole, but the altar keeps only captives held by this
        // player.
        if (hero.user_id == Player()) altar->capturedHeros.push_back(hero);
    }
    if (!answer.data.empty()) altar->type = std::string(core::GameManager::KEY_ALTAR);
    altar->onStart();
}

// Brings each record into the form of the live push, so that updatePardons serves both. A record
// has one pair of coordinates, the other player's; the player's own castle supplies the second end
// of the way.
void CaptiveHeroes::OnPardonList(const std::string& json) {
    CapturedHeroData answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("captives: an unreadable pardon list; skipped");
        return;
    }
    const core::DashboardInfo& castle = core::DashboardManager::instance().dashBoardInfo;
    for (const CapturedHeroDataUnit& record : answer.data) {
        HeroReturnResponse way;
        way.timer_id = record._id;
        way.hero_stat_key = record.herodata.herostatdata.stats_key;
        way.hero_owner_id = record.other_user_id;
        way.execution_time = record.execution_time;
        way.total_time = record.total_time;
        if (record.user_id == Player()) {
            // The player set another's hero free: it walks from the player's castle to its owner's.
            way.receiver_x = record.x;
            way.receiver_y = record.y;
            way.sender_x = castle.x_axis;
            way.sender_y = castle.y_axis;
        } else {
            // Taken as the player's own hero coming home: it starts at the place in the record and
            // ends at the player's castle.
            way.receiver_x = castle.x_axis;
            way.receiver_y = castle.y_axis;
            way.sender_x = record.x;
            way.sender_y = record.y;
        }
        updatePardons(way);
    }
}

// Replaces the march of one freed hero, then splits by owner: the player who freed it gets a
// message and a plain timer, the hero's owner a speed-up button and a watch tower warning.
void CaptiveHeroes::updatePardons(const HeroReturnResponse& resp) {
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    if (time == nullptr) return;
    // An earlier march under this id goes first, or a repeated answer would leave two. It also
    // comes before the next test, so a way that is already over still clears its old timer.
    if (time->ContainsTimerID(resp.timer_id)) time->ClearBaseParentTimers(resp.timer_id);
    // With a total of 600, a way with 600 spent gets no march, and one with 150 spent goes on.
    if (resp.execution_time >= resp.total_time) return;

    const bool own = resp.hero_owner_id == Player();
    auto march = std::make_shared<core::KingdomViewTimerDataUnit>();
    march->attackerCoordinates = {resp.sender_x, resp.sender_y};
    march->defenderCoordinates = {resp.receiver_x, resp.receiver_y};
    march->attacker_username = resp.hero_owner_id;
    march->timeDuration = resp.total_time;
    march->executedTime = resp.execution_time;
    march->timerDicID = resp.timer_id;
    march->marchType = static_cast<EnumData::MarchTimerTypes>(own ? kHeroReturning : kHeroPardon);
    march->masterMarchType = static_cast<EnumData::MarchMasterTypes>(kHeroMarch);
    march->user_hero_stats_key_arr = {resp.hero_stat_key};
    const std::optional<std::string> heroName =
        hooks().heroNameByKey ? hooks().heroNameByKey(resp.hero_stat_key) : std::nullopt;
    if (engine::Object* list = time->attackParentTimerHolder.TryGet(); list != nullptr && time->ProgressBar) {
        // The row is optional: without a list or a ProgressBar callback the handle stays unset,
        // and the march is still added below.
        march->timerToDestroy = time->ProgressBar(*list);
    }
    if (hooks().showMarch) hooks().showMarch(*march);
    if (hooks().heroReturnSpeedUp) march->onUseSeedUp = hooks().heroReturnSpeedUp;

    if (!own) {
        if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) {
            // A way home restored at start-up has no message, and shows none.
            popups->LoadInfoPopUp(resp.message, "Ok");
        }
        time->AddTimerMaster(march);
        return;
    }
    // Only the hero's owner gets here, so only that player is offered the speed-up.
    if (engine::Object* row = march->timerToDestroy.TryGet()) {
        if (auto* script = row->GetComponentInChildren<core::TimerScript>(true)) {
            // The button's callback keeps a handle and not a pointer, because the row may be
            // destroyed before the button is pressed.
            const engine::Handle<core::TimerScript> owner(*script);
            script->AddTimerOptionButtons({time->speedUpButtonSprite}, {[owner] {
                                              if (core::TimerScript* live = owner.TryGet()) {
                                                  live->TimerSpeedUp("MarchSpeed");
                                              }
                                          }});
            // Tested first because front() on an empty container is undefined.
            if (!script->buttons.empty()) march->speedUpTimerOptions = script->buttons.front();
        }
    }
    // Added after the row and its button are set, so the time manager receives a complete march.
    time->AddTimerMaster(march);
    if (hooks().addWatchTowerWarning) {
        // The last argument is the time left: 600 in total with 150 spent gives 450. It is above
        // zero, since finished ways have returned earlier.
        hooks().addWatchTowerWarning(resp.timer_id, heroName.value_or(""),
                                     "X: " + std::to_string(resp.sender_x) + ", Y: " + std::to_string(resp.sender_y),
                                     static_cast<std::int64_t>(resp.total_time) - resp.execution_time);
    }
}

// Plays the effect and gives each altar plot an opaque red glow; without a building manager only
// the effect plays.
void CaptiveHeroes::OnAltarBoost() {
    PlayExecutionAnimation(true);
    city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    if (buildings == nullptr) return;
    for (const std::string& plot : buildings->GetPlotIDListForBuildingID("Altar")) {
        buildings->SetBoostGlowOnGivenPlotId(plot, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), true);
    }
}

engine::TaskHandle CaptiveHeroes::PlayExecutionAnimation(bool state) {
    return StartTask(ExecutionAnimationCor(state), "PlayExecutionAnimation");
}

// Hiding the effect first makes a new play start afresh; it then shows after 0.1 s and goes 3 s
// later. A false state stops after the hiding. The handle is resolved again after each wait,
// because the object may be gone by then.
engine::Task CaptiveHeroes::ExecutionAnimationCor(bool state) {
    const engine::Handle<engine::Object> effect = executeHeroAnimationObject;
    if (engine::Object* shown = effect.TryGet()) shown->SetActive(false);
    if (!state) co_return;
    co_await engine::Seconds{0.1};
    if (engine::Object* shown = effect.TryGet()) shown->SetActive(true);
    co_await engine::Seconds{3.0};
    if (engine::Object* shown = effect.TryGet()) shown->SetActive(false);
}

// The captive is added before onStart, the same order as after a list answer, so the altar starts
// with the newcomer included.
void CaptiveHeroes::shiftHeroToAltar(const CapturedHeroDataUnit& hero, Altar& altar) {
    altar.addHero(hero);
    altar.onStart();
}

}  // namespace army
