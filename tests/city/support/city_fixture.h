/*
 * Builds a complete small city before each test and offers helpers to fill it and read it back. A
 * generated table of three levels per building kind is put into the shared building data first,
 * then the world is opened and the timers, registries, resources and pool are added, and last the
 * building manager with its plots. Tests put buildings in through Place(), which sends JSON
 * records made by Record() through the manager's own response handler, so they take the same path
 * as fetched data. Derived fixtures must call this SetUp before they use any of its pointers.
 */
#pragma once
// A small city on a running engine: the plot table's manager with every level registry, the resources, the
// timer registry, three urban, two rural and one special plot, a building template of every kind, and a
// building table of three levels whose costs a test can read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/buildings/building_boost_glow_indicator.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/level_holders.h"
#include "city/buildings/plot_element_3d.h"
#include "city/registries/level_registries.h"
#include "city/resources/resource_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_coroutiner.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/navigation/object_pool.h"

namespace city_test {

// One level entry with costs that grow by level.
inline city::BuildingLevelSpecific Level(int level) {
    // Each figure can be worked out from the level. Level 2, for example, has time 200, gold 20,
    // food 200, wood 160 and the parameters 20 and 4. Tests in several files count on these
    // formulas, so changing one shifts their expected values.
    city::BuildingLevelSpecific entry;
    entry.level = level;
    entry.time = 100 * level;
    entry.free_time = 30;
    // The 64-bit factor makes the product 64 bits wide as well, instead of widening an int result
    // afterwards.
    entry.gold = std::int64_t{10} * level;
    entry.food = std::int64_t{100} * level;
    entry.wood = std::int64_t{80} * level;
    // Order matters here, since the panels pick parameters by position: the first is ten times the
    // level, the second the level plus two.
    entry.modifying_params = {{"p0", "first", 10 * level, "u", "First"}, {"p1", "second", level + 2, "u", "Second"}};
    return entry;
}

// Every kind with three levels; Stronghold and the producers are "Multiple" only where the game has them so.
inline city::BuildingDefaultData SmallTable() {
    city::BuildingDefaultData table;
    // Walks every enum value from 0 up. The names come from NameOf, as do the pool's template
    // names in SetUp, so table entries and templates match.
    for (int kind = 0; kind < EnumData::kBuildingCount; ++kind) {
        city::BuildingDefaultUnitData building;
        building.building_name = std::string(city::NameOf(static_cast<EnumData::Buildings>(kind)));
        building.description = building.building_name + " description";
        building.occurance =
            building.building_name == "Farm" || building.building_name == "Barracks" ? "Multiple" : "Single";
        building.level_specifics = {Level(1), Level(2), Level(3)};
        table.data.push_back(building);
    }
    return table;
}

// Test fixture on top of the widget world. The pointers at its end are null until SetUp has run
// and refer to components owned by the scene objects.
class CityTest : public ::testing::Test, protected testing_support::WidgetWorld {
protected:
    void SetUp() override {
        // This data is shared by the whole process, so it is set afresh for each test, before any
        // component that may read it exists.
        city::AllBuildingStatsData() = SmallTable();
        // Hooks and builders are static and would otherwise carry over from the test that ran
        // before.
        core::TimeManager::hooks() = {};
        core::TimeManager::builders() = {};
        // Opens the world; screen, used from the next line on, is the parent of everything added
        // here.
        Open();
        engine::Object& home = screen->AddChild("City");
        timers = &home.AddComponent<core::TimeManager>();
        home.AddComponent<core::TimerCoroutiner>();
        city::AddLevelRegistries(home);
        resources = &home.AddComponent<city::ResourceManager>();
        pool = &home.AddComponent<ui::ObjectPool>();
        engine::Object& spawned = screen->AddChild("Spawned");
        for (int kind = 0; kind < EnumData::kBuildingCount; ++kind) {
            const std::string name(city::NameOf(static_cast<EnumData::Buildings>(kind)));
            pool->Pool.push_back({name,
                                  [name](engine::Object& parent) -> engine::Object& {
                                      engine::Object& building = parent.AddChild(name);
                                      auto& holders = building.AddComponent<city::LevelHolders>();
                                      // The label starts as a number because LevelLabel() parses
                                      // it as one.
                                      holders.levelTextUI = engine::MakeLabel(building, "0");
                                      building.AddComponent<ui::Button3DMod0>();
                                      return building;
                                  },
                                  0, engine::Handle<engine::Object>(spawned)});
        }
        engine::Object& manager = home.AddChild("Buildings");
        // The manager's object is switched off while its pool and plots are filled in and switched
        // on again once the list is complete, so it does not become active with a half-built city.
        manager.SetActive(false);
        city = &manager.AddComponent<city::BuildingManager>();
        city->buildingManagerPool = *pool;
        // AddPlot appends to the list of the manager, so city must already be set.
        AddPlot("urban_1", EnumData::BuildingType::Urban);
        AddPlot("urban_2", EnumData::BuildingType::Urban);
        AddPlot("urban_3", EnumData::BuildingType::Urban);
        AddPlot("rural_1", EnumData::BuildingType::Rural);
        AddPlot("rural_2", EnumData::BuildingType::Rural);
        AddPlot("special_1", EnumData::BuildingType::Special);
        manager.SetActive(true);
        Frame();
        // Runs after a frame with the manager active, once all six plots are in its list.
        city->AddMissingPlots();
    }

    // One more frame lets work still pending from the test run, so that a fault it raises is
    // counted too. Any fault fails the test, even if all its own expectations held.
    void TearDown() override {
        Frame();
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    void AddPlot(const std::string& id, EnumData::BuildingType kind) {
        engine::Object& plot = screen->AddChild(id);
        auto& element = plot.AddComponent<city::PlotElement3D>();
        element.buildingTypeEnum = kind;
        element.boxCollider = plot.AddComponent<engine::BoxCollider>();
        engine::Object& site = plot.AddChild("Site");
        // Site, burst and glow all start hidden; a plot shows none of them until something
        // switches them on.
        site.SetActive(false);
        element.constructionAnimationGO = site;
        engine::Object& burst = plot.AddChild("Burst");
        auto& particles = burst.AddComponent<engine::ParticleSystem>();
        particles.settings.lifetime = 1.0f;
        burst.SetActive(false);
        element.destructionAnimationGO = particles;
        engine::Object& glow = plot.AddChild("Glow");
        element.boostGlowIndicator = glow.AddComponent<city::BuildingBoostGlowIndicator>();
        glow.SetActive(false);
        city->plotElementList.emplace_back(element);
    }

    // A user-building record of the start-up fetch.
    static std::string Record(const std::string& id, const std::string& building, const std::string& plot, int level,
                              int state = 0, int total = 0, int executed = 0) {
        // The text is joined without escaping, so the ids must not contain quotes or backslashes.
        // State and both times default to 0.
        return R"({"_id":")" + id + R"(","building_id":")" + building + R"(","plot_id":")" + plot + R"(","level":)" +
               std::to_string(level) + R"(,"state":)" + std::to_string(state) + R"(,"total_time":)" +
               std::to_string(total) + R"(,"execution_time":)" + std::to_string(executed) + "}";
    }
    void Place(const std::vector<std::string>& records) {
        std::string list;
        // A comma goes before every record except the first. With no records the list stays empty
        // and the data becomes a valid empty array.
        for (const std::string& record : records) list += (list.empty() ? "" : ",") + record;
        city->ResponseForRunningBuildingConstructionTimers(R"({"success":true,"data":[)" + list + "]}");
    }
    int LevelLabel(const std::string& plot) {
        engine::Object* building = city->GetBuildingWorldGameObjectFromPlotID(plot);
        // A plot without a building gives -1, which no label of a placed level shows.
        if (building == nullptr) return -1;
        return std::stoi(building->GetComponent<city::LevelHolders>()->levelTextUI->Text());
    }

    core::TimeManager* timers = nullptr;
    city::ResourceManager* resources = nullptr;
    ui::ObjectPool* pool = nullptr;
    city::BuildingManager* city = nullptr;
};

}  // namespace city_test
