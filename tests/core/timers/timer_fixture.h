/*
 * Lets timer tests drive the registry by hand and read its effects on the game from plain members.
 * The registry reaches plots, lists and buttons through static hooks, and SetUp points these at
 * the fixture, so a call to a hook changes a map, a counter or a list that the test then checks.
 * Timers enter either from the test, through Base or Castle with an optional row from WithRow, or
 * from the registry, through the builders, which record the request before they answer it. Time
 * passes only through Frame and Advance.
 */
#pragma once
// A running engine with a canvas, the timer registry and its countdown runner on an always-shown object,
// and a small fake city and alliance behind the registry's hooks: plots with a construction animation and a
// level badge, the plots' timer lists, the alliance's lists and the feature builders, which note every call.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/alliance_timer_lists.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/plot_timer_lists.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_coroutiner.h"
#include "core/timers/timer_rebuild.h"
#include "core/timers/timer_rows.h"
#include "core/timers/timer_script.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"

namespace core_test {

// The pointers own nothing: the objects belong to the canvas. The two flags are what the registry
// last set through its hooks, and both start false.
struct FakePlot {
    bool underConstruction = false;
    bool productive = false;
    engine::Object* animation = nullptr;
    engine::Image* badge = nullptr;
    engine::Image* ring = nullptr;
};

class TimerTest : public testing_support::WidgetTest {
protected:
    // Hooks are emptied first because they are static and those of an earlier test hold a fixture
    // that is gone. Components, plots and new hooks are all in place before the first frame, so
    // nothing runs in between with only some of them.
    void SetUp() override {
        WidgetTest::SetUp();
        core::TimeManager::hooks() = {};
        core::TimeManager::builders() = {};
        core::TimerScript::hooks() = {};
        core::CastleSpeedUp::hooks() = {};
        engine::Object& host = screen->AddChild("Timers");
        timers = &host.AddComponent<core::TimeManager>();
        host.AddComponent<core::TimerCoroutiner>();
        speedUp = &host.AddComponent<core::CastleSpeedUp>();
        holder = &engine::MakeWidget(canvas->Owner(), "Holder").Owner();
        AddPlot("plot_1");
        AddPlot("plot_2");
        InstallHooks();
        Frame();
    }

    // The scaffold and the ring start hidden and the badge visible, so a test can tell when the
    // registry shows or hides them. Adding an id again replaces its entry in `plots`.
    void AddPlot(const std::string& id) {
        engine::Object& plot = engine::MakeWidget(canvas->Owner(), id).Owner();
        FakePlot fake;
        fake.animation = &engine::MakeWidget(plot, "Scaffold").Owner();
        fake.animation->SetActive(false);
        fake.badge = &engine::MakeColorRect(plot, glm::vec4(1.0f), "LevelBg");
        fake.ring = &engine::MakeColorRect(plot, glm::vec4(1.0f), "LevelRing");
        fake.ring->Owner().SetActive(false);
        plots[id] = fake;
    }

    void InstallHooks() {
        core::TimerHooks& hooks = core::TimeManager::hooks();
        // An unknown plot is a normal answer here, nullopt. The two setters below use `at`
        // instead, which throws for an id that was never added.
        hooks.findPlot = [this](const std::string& id) -> std::optional<core::TimerPlotParts> {
            auto plot = plots.find(id);
            if (plot == plots.end()) return std::nullopt;
            return core::TimerPlotParts{plot->second.animation, plot->second.badge, plot->second.ring};
        };
        hooks.setUnderConstruction = [this](const std::string& id, bool on) { plots.at(id).underConstruction = on; };
        hooks.setCurrentlyProductive = [this](const std::string& id, bool on) { plots.at(id).productive = on; };
        // Returns the fixture's own lists and not a copy, so what the registry adds or removes
        // shows at once in `plotTimers`; `allianceLists` does the same with `alliance`.
        hooks.plotToTimerDic = [this] { return &plotTimers; };
        // Compared at the time of the call, so a test can change `selectedPlot` after SetUp.
        hooks.isSelectedPlot = [this](const std::string& id) { return id == selectedPlot; };
        hooks.enableSelectedPlotButtons = [this] { ++buttonsEnabled; };
        hooks.CancelBuildingUpgradation = [this](const std::string& id) { cancelledPlots.push_back(id); };
        hooks.allianceLists = [this] { return &alliance; };
        hooks.closeResearchTimerUINode = [this] { ++researchPanelsClosed; };

        core::TimerBuilders& builders = core::TimeManager::builders();
        builders.GetAcademyTimerData = Builder("GetAcademyTimerData", EnumData::CastleViewTimer::Research);
        builders.GetHospitalTimerData = Builder("GetHospitalTimerData", EnumData::CastleViewTimer::Healing);
        builders.GetTroopTimerData = Builder("GetTroopTimerData", EnumData::CastleViewTimer::TroopTraining);
        builders.GetForgeTimerData = Builder("GetForgeTimerData", EnumData::CastleViewTimer::Forging);
        // Unlike the other four, this one gives a plain record and not a city one, marked by
        // `isBuildingTimer`, with the building's id as its text too.
        builders.GetBuildingTimerData = [this](const core::TimerRebuild& rebuild) {
            built.push_back({"GetBuildingTimerData", rebuild});
            auto timer = Base(rebuild.timerDicID, rebuild.totalTime, rebuild.executionTime, rebuild.plot_id);
            timer->isBuildingTimer = true;
            timer->uiData = timer->building_id = rebuild.buildingID;
            timer->_received_help_count = rebuild._received_help_count;
            timer->is_helped = rebuild.is_helped;
            return timer;
        };
    }

    // A builder as a feature's: a city timer of its kind from what it is given.
    core::TimerBuilder Builder(const std::string& name, EnumData::CastleViewTimer kind) {
        // `name` and `kind` are captured by value because the lambda outlives this call, while
        // `this` must outlive the hooks' use.
        return [this, name, kind](const core::TimerRebuild& rebuild) {
            built.push_back({name, rebuild});
            auto timer = Castle(rebuild.timerDicID, rebuild.totalTime, rebuild.executionTime, rebuild.plot_id);
            timer->castleTimerTypes = kind;
            timer->_received_help_count = rebuild._received_help_count;
            timer->is_helped = rebuild.is_helped;
            // Only a forging timer gets its text here; for the other kinds `uiData` keeps its
            // default.
            if (kind == EnumData::CastleViewTimer::Forging) timer->uiData = "Forging " + rebuild.gearStatKey;
            return timer;
        };
    }

    // The time left is `total` less `executed`: Base("t1", 10, 7) has three seconds to go. Nothing
    // is registered until the test passes the record to AddTimerMaster.
    static std::shared_ptr<core::TimerDataUnit> Base(std::string id, std::int64_t total, std::int64_t executed,
                                                     std::string plot = "plot_1") {
        auto timer = std::make_shared<core::TimerDataUnit>();
        timer->timerDicID = std::move(id);
        timer->timeDuration = total;
        timer->executedTime = executed;
        timer->plot_id = std::move(plot);
        return timer;
    }
    static std::shared_ptr<core::CastleViewTimerDataUnit> Castle(std::string id, std::int64_t total,
                                                                 std::int64_t executed, std::string plot = "plot_1") {
        auto timer = std::make_shared<core::CastleViewTimerDataUnit>();
        timer->timerDicID = std::move(id);
        timer->timeDuration = total;
        timer->executedTime = executed;
        timer->plot_id = std::move(plot);
        // Differs from the white that AddPlot gives the badge, so a badge that took on the tint
        // can be told from an untouched one.
        timer->buildingLevelTintColor = {0.2f, 0.8f, 0.3f, 1.0f};
        return timer;
    }
    // Gives the record its own list row under `under` (the holder by default).
    core::TimerScriptExtension& WithRow(core::TimerDataUnit& timer, engine::Object* under = nullptr) {
        engine::Object& row = core::BuildTimerProgressRow(under != nullptr ? *under : *holder);
        timer.timerToDestroy = row;
        return row.Require<core::TimerScriptExtension>();
    }
    static std::string TimeOf(const core::TimerScript& row) { return row.timerValueText->Text(); }

    // Game time in frames of a quarter second, which add up exactly.
    void Advance(double seconds) {
        // A time that is no multiple of a quarter is rounded up: 0.3 gives two frames, half a
        // second.
        for (double passed = 0.0; passed < seconds; passed += 0.25) Frame(0.25);
    }

    // Holds a copy of the request, so it can be examined after the call that made it has returned.
    struct Built {
        std::string builder;
        core::TimerRebuild rebuild;
    };

    core::TimeManager* timers = nullptr;
    core::CastleSpeedUp* speedUp = nullptr;
    engine::Object* holder = nullptr;
    std::map<std::string, FakePlot> plots;
    core::PlotTimerLists plotTimers;
    core::AllianceTimerLists alliance;
    std::string selectedPlot;
    int buttonsEnabled = 0;
    int researchPanelsClosed = 0;
    std::vector<std::string> cancelledPlots;
    std::vector<Built> built;
};

}  // namespace core_test
