// The start-up restores of the player's monster hunts, encampments and gathering marches. Every row of these lists
// is the player's own march; the row's state picks its rule: the kind, which way it goes, whose times it counts,
// its buttons and the steps around it. Each row is restored whatever its elapsed time: a countdown with nothing
// left ends at its first tick.
#include <any>
#include <array>
#include <optional>

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "core/frame/api_const.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_restores/march_restores.h"
#include "marches/march_restores/site_restore_records.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_stage.h"

namespace marches {
namespace {

using EnumData::MarchTimerTypes;
using K = MarchTimerTypes;
using B = MarchButtons;

enum class Site : std::uint8_t { Monster, Encampment, Tile };
// Whose seconds the timer counts: the march's, or the gathering's at the tile.
enum class Clock : std::uint8_t { March, Gathering };
// The hero that went is out again (state 5): not at all, or just before or after the buttons.
enum class HeroStep : std::uint8_t { None, BeforeButtons, AfterButtons };

// One case, found by site and state. The clock is kept apart from the direction because a march
// gathering at its tile has times of its own.
struct SiteRule {
    Site site;
    std::int32_t state;
    MarchTimerTypes kind;
    bool homeward;  // from the target home
    Clock clock;
    MarchButtons buttons;
    bool hidePrison;
    HeroStep hero;
};

// Each pair of site and state occurs once; a pair not listed, such as an encampment in state 2, is
// not restored. Tile states 2 and 5 differ only in their buttons; 3, 6 and 7 all lead home but
// differ in kind or buttons.
constexpr std::array<SiteRule, 10> kSiteRules = {{
    // clang-format off
    {Site::Monster, 1, K::towardsMonster, false, Clock::March, B::SR, true, HeroStep::None},
    {Site::Monster, 3, K::returningFromMonster, true, Clock::March, B::S, true, HeroStep::None},
    {Site::Encampment, 1, K::EncampmentCaptureType, false, Clock::March, B::SR, true, HeroStep::BeforeButtons},
    {Site::Encampment, 3, K::ReturnTroopsFromEncampment, true, Clock::March, B::S, true, HeroStep::AfterButtons},
    {Site::Tile, 1, K::ResourceTileSendTroops, false, Clock::March, B::SR, true, HeroStep::None},
    {Site::Tile, 2, K::ResourceTileCapturing, false, Clock::Gathering, B::None, false, HeroStep::None},
    {Site::Tile, 3, K::ResourceTileReturning, true, Clock::March, B::S, true, HeroStep::None},
    {Site::Tile, 5, K::ResourceTileCapturing, false, Clock::Gathering, B::W, false, HeroStep::None},
    {Site::Tile, 6, K::ResourceTileReturning, true, Clock::March, B::None, true, HeroStep::None},
    {Site::Tile, 7, K::ResourceTileWithdraw, true, Clock::March, B::None, true, HeroStep::None},
    // clang-format on
}};

const SiteRule* RuleOf(Site site, std::int32_t state) {
    for (const SiteRule& rule : kSiteRules) {
        if (rule.site == site && rule.state == state) return &rule;
    }
    return nullptr;
}

// What the rules read of a row.
struct SiteRow {
    std::string id;
    std::int32_t state = 0;
    glm::ivec2 target{0};
    std::string name;
    // Executed counts against total, gathered against gathering. The last two are times, not
    // amounts of resources, and only tiles fill them.
    std::int32_t executed = 0, total = 0, gathered = 0, gathering = 0;
    // Stays without a value for monster hunts, which show their hero through markerHero instead.
    std::optional<std::vector<std::string>> heroKeys;
    std::string markerHero;              // the monster hunter's figure on the marker
    std::string heroKey;                 // the hero that went, for its state
    std::string tile;                    // the gathering march's own map element, which its withdrawal names
    std::optional<glm::ivec2> turnedAt;  // where a recalled march turned for home
};

std::optional<glm::ivec2> TurnedAt(const std::optional<SiteRecallXY>& at) {
    if (!at.has_value()) return std::nullopt;
    return glm::ivec2(at->x, at->y);
}

// Sets state 5 on the hero manager's selected hero, then calls the setSelectedHeroState hook if
// one is set. The row's hero key is not used here; it only decides in Restore whether this runs.
void HeroOut() {
    const army::HeroManager* heroes = army::HeroManager::instance.TryGet();
    army::Hero* hero = heroes != nullptr ? heroes->selectedHero.TryGet() : nullptr;
    // The manager, the selection or its data may each be absent; the hook below is called all the
    // same.
    if (hero != nullptr && hero->currentData != nullptr) hero->currentData->data.state = 5;
    // The any holds an int, so a receiver has to cast it to exactly int.
    if (army::HeroManager::setSelectedHeroState) army::HeroManager::setSelectedHeroState(std::any(5));
}

bool Running(const std::string& id) {
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr || !timers->ContainsTimerID(id)) return false;
    engine::Log("Key already exists {}", id);
    return true;
}

// Takes a row of any of the three sites through the same steps: leave it if its timer runs or no
// rule fits, build and register the stage, then set prison, hero state, buttons and marker hero.
void Restore(Site site, const SiteRow& row) {
    if (Running(row.id)) return;
    const SiteRule* rule = RuleOf(site, row.state);
    if (rule == nullptr) return;
    // With home at (10, 10) and the target at (40, 50), an outward march runs from (10, 10) to
    // (40, 50). A homeward one with a recall cell of (25, 30) runs from there to (10, 10); this
    // holds for every homeward rule, not for one recalled state alone.
    const glm::ivec2 home = OwnCastleCell();
    MarchStage stage;
    // A recalled march goes home from where it turned, as it did before the restart.
    stage.from = rule->homeward ? row.turnedAt.value_or(row.target) : home;
    stage.to = rule->homeward ? home : row.target;
    stage.name = row.name;
    // A tile in state 2 with gathering times 300 of 900 and march times 120 of 120 gets a timer at
    // 300 of 900; the march's own pair would leave nothing to count.
    const bool gathering = rule->clock == Clock::Gathering;
    stage.total = gathering ? row.gathering : row.total;
    stage.elapsed = gathering ? row.gathered : row.executed;
    stage.id = row.id;
    stage.kind = rule->kind;
    stage.family = EnumData::MarchMasterTypes::Attack;
    stage.heroKeys = row.heroKeys;
    if (rule->buttons == B::W) engine::Log("ExecutedTime: {}", stage.elapsed);
    auto timer = BuildStage(stage);
    // The steps below are only for a registered timer; a refused one gets no prison step, hero
    // state, buttons or marker hero.
    if (!Register(timer)) return;
    if (rule->hidePrison) SetPrison(*timer, false);
    // Only the encampment rules have a hero step, and an empty hero key cancels it.
    const bool heroOut = rule->hero != HeroStep::None && !row.heroKey.empty();
    if (heroOut && rule->hero == HeroStep::BeforeButtons) HeroOut();
    // row.tile is empty for hunts and encampments, whose rules never ask for the W buttons.
    AddMarchButtons(*timer, rule->buttons, row.tile);
    if (heroOut && rule->hero == HeroStep::AfterButtons) HeroOut();
    // Only hunts fill markerHero, and the timer may have no marker, hence both tests.
    if (!row.markerHero.empty()) {
        if (AttackScoutNotificationUnit* marker = MarkerOf(*timer)) marker->createAttackerHero(row.markerHero);
    }
}

void Fetch(const std::string& url, bool& done, void (*onReply)(const std::string&)) {
    // Cleared before the request goes out, so that the reset cannot overwrite the true set by a
    // reply, however soon it comes.
    done = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetAPIRequestFiringVessaAction(url, pipeline.logInToken, APIConst::TOKEN_HEADER,
                                            [&done, onReply](const std::string& text) {
                                                onReply(text);
                                                // Raised even if the handler restored nothing, so
                                                // the wait ends on a bad list as well.
                                                done = true;
                                            });
}

// Gives true only for a reply that parses and reports success. Otherwise it logs which list
// failed, and the caller returns before it reaches a row.
template <class Reply>
bool Read(const std::string& json, Reply& reply, std::string_view what) {
    if (!engine::ReadJson(json, reply)) {
        engine::LogWarning("marches: an unreadable list of running {}; nothing restored", what);
        return false;
    }
    if (!reply.success) {
        engine::LogWarning("marches: the list of running {} was refused; nothing restored", what);
        return false;
    }
    return true;
}

}  // namespace

void MarchRestores::GetMonsterAttackTimer() {
    Fetch(APIConst::OnBase("api/auth/getmonsterattackrunningschedule"), troopActiveAttackDataOnMonstersGetSetDone,
          &MonsterAttackTroopsSuccess);
}

void MarchRestores::GetEncampmentAttackTimer() {
    Fetch(APIConst::OnBase("api/auth/getallencampmentsofuser"), troopActiveAttackDataOnEncampmentGetSetDone,
          &EncampmentAttackTroopsSuccess);
}

void MarchRestores::GetResourceTileTimer() {
    Fetch(APIConst::OnBase("api/auth/getresourcerunningschedule"), resourceTileTimerDone, &ResourceTileTimers);
}

void MarchRestores::MonsterAttackTroopsSuccess(const std::string& json) {
    MonsterAttackTroopsData reply;
    if (!Read(json, reply, "monster hunts")) return;
    for (const MonsterAttackTroopsDataUnit& unit : reply.data) {
        SiteRow row;
        row.id = unit._id;
        row.state = unit.state;
        row.target = {unit.kingdomviewdata.center_x, unit.kingdomviewdata.center_y};
        row.name = unit.monsterkingdomdata.monster_name;
        row.executed = unit.execution_time;
        row.total = unit.total_time;
        // Goes to the marker's figure only; heroKey stays empty, so restoring a hunt changes no
        // hero's state.
        row.markerHero = unit.userherodetails.herostatdata.stats_key;
        row.turnedAt = TurnedAt(unit.recall_xy);
        Restore(Site::Monster, row);
    }
}

void MarchRestores::EncampmentAttackTroopsSuccess(const std::string& json) {
    EncampmentTimerData reply;
    if (!Read(json, reply, "encampments")) return;
    for (const EncampmentTimerDataUnit& unit : reply.data) {
        SiteRow row;
        row.id = unit._id;
        row.state = unit.state;
        row.target = {unit.encampmenttiledetails.center_x, unit.encampmenttiledetails.center_y};
        row.executed = unit.execution_time;
        row.total = unit.total_time;
        row.heroKey = unit.userherodetails.herostatdata.stats_key;
        // The list has one entry even when the key is empty.
        row.heroKeys = std::vector<std::string>{row.heroKey};
        row.turnedAt = TurnedAt(unit.recall_xy);
        Restore(Site::Encampment, row);
    }
}

void MarchRestores::ResourceTileTimers(const std::string& json) {
    ResourceTileTimerResponse reply;
    // Unreadable and refused replies end alike here, under one message.
    if (!engine::ReadJson(json, reply) || !reply.success) {
        engine::LogWarning("resource tile timer data failure");
        return;
    }
    for (const ResourceTileTimerResponseData& unit : reply.data) {
        SiteRow row;
        row.id = unit._id;
        row.state = unit.state;
        row.target = {unit.kingdomviewdata.center_x, unit.kingdomviewdata.center_y};
        row.name = unit.resourcetilekingdomdata.resource_tile_name;
        row.executed = unit.execution_time;
        row.total = unit.total_time;
        row.gathered = unit.gathering_execution_time;
        row.gathering = unit.gathering_time;
        row.heroKeys = std::vector<std::string>{unit.userherodetails.herostatdata.stats_key};
        row.tile = !unit.kingdom_view_id.empty() ? unit.kingdom_view_id : unit.kingdomviewdata._id;
        row.turnedAt = TurnedAt(unit.recall_xy);
        Restore(Site::Tile, row);
    }
}

}  // namespace marches
