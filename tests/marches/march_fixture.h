/*
 * Builds a scene in which marches can be made, registered and inspected, so the march tests share
 * one set-up. SetUp joins the factory, its line pool, the watchtower, the popups and the heroes. A
 * test then makes a march through Make or the code it tries, looks it up by id with March, and
 * reaches its moving figure through Marker. The hooks and the signed-in player are reached through
 * static accessors, not owned by the fixture, so SetUp writes them afresh for each test.
 */
#pragma once
// The timer registry and its countdown with the game's timer panels, the march factory with its three line
// templates under a map root, the watchtower, and a hero kind whose running and captive figures the markers can
// show. The signed-in player is "veteran" (id "u_me").

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "army/captives/captive_heroes.h"
#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "core/frame/game_manager.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/timer_fixture.h"
#include "engine/json/json_enum_names.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_lines/march_line_templates.h"
#include "marches/march_timers/march_hooks.h"
#include "marches/march_timers/troop_attack_manager.h"
#include "marches/watchtower/watch_tower_manager.h"
#include "ui/navigation/object_pool.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/popups/popup_service_layout.h"

namespace marches_test {

// The base fixture supplies screen, holder, timers, engine and Frame, so TimerTest::SetUp has to
// run before anything here. A derived fixture that overrides SetUp must likewise call this one
// first.
class MarchTest : public core_test::TimerTest {
protected:
    void SetUp() override {
        TimerTest::SetUp();
        // Clears hooks an earlier test may have left, since their closures could refer to that
        // test's locals.
        marches::MarchHooks::Get() = {};
        core::DashboardManager& me = core::DashboardManager::instance();
        me.isKing = false;
        me.userName = "veteran";
        me.logIn_id = "u_me";
        // The player's home cell is (100, 200). Restored marches are checked against it as their
        // start or their end.
        me.dashBoardInfo.x_axis = 100;
        me.dashBoardInfo.y_axis = 200;
        core::BuildTimerPanels(*holder, *timers);

        engine::Object& home = screen->AddChild("Marches");
        factory = &home.AddComponent<marches::TroopAttackManager>();
        factory->attackAndRallyLinesColor = {1, 0, 0, 1};
        factory->scoutLineColor = {0, 0, 1, 1};
        factory->sendResourcesColor = {1, 0.5f, 0, 1};
        factory->troopDonationColor = {0, 1, 0, 1};
        factory->heroReturnMarchColor = {1, 1, 1, 1};
        factory->kingMarchColor = {1, 0.8f, 0, 1};
        // A parent of its own for the lines, so that LinesShown can count its children without
        // meeting other objects.
        lines = &screen->AddChild("March Lines");
        auto& pool = home.AddComponent<ui::ObjectPool>();
        for (const auto kind : {EnumData::TroopAttackPool::AttackBattalion, EnumData::TroopAttackPool::SingleTroopMarch,
                                EnumData::TroopAttackPool::ScoutingCrow}) {
            // Each entry is named after its enum value, and a march asks for its line by such a
            // name: a restored scouting carries "ScoutingCrow". The builder captures kind by value
            // because the pool keeps it after this turn of the loop has ended.
            pool.Pool.push_back(
                {std::string(engine::NameOf(kind)),
                 [kind](engine::Object& under) -> engine::Object& { return marches::BuildMarchLine(under, kind); }, 0,
                 engine::Handle<engine::Object>(*lines)});
        }
        factory->troopAttackNotifierPool = pool;
        tower = &home.AddComponent<marches::WatchTowerManager>();
        army::CaptiveHeroes::hooks() = {};
        // The closure holds this fixture, and gtest makes a new fixture for each test, so the hook
        // has to be set again every time.
        army::CaptiveHeroes::hooks().showMarch = [this](core::KingdomViewTimerDataUnit& timer) {
            factory->ShowMarch(timer);
        };
        home.AddComponent<army::CaptiveHeroes>();

        engine::Object& kept = engine.GetWorld().KeptScene().CreateRoot("[Persistent]");
        auto& singleton = kept.AddComponent<core::MakeSingleton>();
        popups = &ui::BuildPopupService(kept);
        singleton.popUpAndProgressScreenManager = popups;
        // The text arrives as a view; emplace_back makes a string of it, so a test can read it
        // after the call has returned.
        popups->onInfoShown.Add([this](std::string_view text) { shown.emplace_back(text); });

        registry = &home.AddComponent<core::GameManager>();
        registry->prefabSpawnnerObject = screen->AddChild("Spawned");
        heroes = &home.AddComponent<army::HeroManager>();
        engine::Object& kind = home.AddChild("hero_aldric");
        army::Hero& hero = kind.AddComponent<army::Hero>();
        // The key by which rows name this hero: a hunt with "hero_aldric" gets a figure, one with
        // "nobody" gets none.
        hero.data.stats_key = "hero_aldric";
        hero.runModel = Figure("hero_aldric_run");
        hero.capturedModel = Figure("hero_aldric_captured");
        Frame();
        // After the manager's start, which builds its list from the static table.
        heroes->heros.emplace_back(hero);
    }

    // The prefab's builder adds one bare child of the given name. It captures the name by value,
    // since it may run long after the argument is gone.
    static core::Prefab Figure(const std::string& name) {
        return {name, [name](engine::Object& parent) -> engine::Object& { return parent.AddChild(name); }};
    }

    // Registering is left to the caller, as RebuildTest::Start does with AddTimerMaster; March
    // finds the timer only after that. The target's name is fixed, which is why labels read
    // "Attacking Torvald".
    std::shared_ptr<core::KingdomViewTimerDataUnit> Make(
        EnumData::MarchTimerTypes kind, EnumData::MarchMasterTypes family, const std::string& id = "m1",
        glm::ivec2 from = {0, 0}, glm::ivec2 to = {10, 20}, std::int32_t total = 100, std::int32_t elapsed = 0,
        const std::optional<std::vector<std::string>>& keys = std::nullopt) {
        return factory->GetKingdomViewTimer(from, to, "Torvald", total, elapsed, id, kind, family, keys);
    }

    // Null when the timer has no marker script or one of another type, so a test that dereferences
    // the result relies on the march having a line.
    static marches::AttackScoutNotificationUnit* Marker(const core::KingdomViewTimerDataUnit& timer) {
        return dynamic_cast<marches::AttackScoutNotificationUnit*>(timer.attackNotificationScript.TryGet());
    }
    // An object marked for destruction can still sit among its parent's children, so it is
    // skipped: three children with one pending count as two.
    std::size_t LinesShown() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < lines->ChildCount(); ++i) count += lines->Child(i).PendingDestroy() ? 0 : 1;
        return count;
    }
    static std::size_t RowsIn(const engine::Handle<engine::Object>& list) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < list->ChildCount(); ++i) count += list->Child(i).PendingDestroy() ? 0 : 1;
        return count;
    }

    // The march timer under an id, or null.
    core::KingdomViewTimerDataUnit* March(const std::string& id) const {
        // The local shared_ptr ends with this call, so the returned pointer is good only while the
        // registry holds the timer. Look the march up again after anything that may replace or end
        // it.
        std::shared_ptr<core::TimerDataUnit> found = timers->Find(id);
        return found != nullptr ? core::AsMarch(*found) : nullptr;
    }

    // These pointers own nothing; the scene does. A fixture that destroys one of the objects
    // should null its pointer, as RestoreTest does with heroes.
    marches::TroopAttackManager* factory = nullptr;
    ui::PopUpAndProgressScreenManager* popups = nullptr;
    std::vector<std::string> shown;  // the info popups' texts, in order
    marches::WatchTowerManager* tower = nullptr;
    core::GameManager* registry = nullptr;
    army::HeroManager* heroes = nullptr;
    engine::Object* lines = nullptr;
};

}  // namespace marches_test
