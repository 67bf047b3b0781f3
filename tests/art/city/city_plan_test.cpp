// The city plan: one file read by the client (and the local server), whose plots all lie where their kind
// belongs, on dry land, never overlap one another, and whose special plots hold the buildings the city starts with. A
// plan entry the client cannot place is logged and skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/city/city_layout.h"
#include "art/city/city_models.h"
#include "art/model/terrain.h"
#include "engine/base/log.h"

namespace {

// Terrain made from the same wall and river outlines as the layout, used here only to measure how
// far plots lie from them.
art::Terrain TownLand() {
    art::Terrain terrain;
    terrain.SetRise(std::vector<glm::vec2>(art::city_layout::kWall.begin(), art::city_layout::kWall.end()));
    terrain.AddRiver(
        {{art::city_layout::kRiver.begin(), art::city_layout::kRiver.end()}, art::city_layout::kRiverWidth, 0});
    return terrain;
}

// The radius of the circle a plot is taken to fill, in metres. Every plot but the stronghold's
// gets 2.6, the wall's included.
float Reach(const art::CityPlot& plot) { return plot.preplaced == "Stronghold" ? 6.5f : 2.6f; }

TEST(CityPlan, EveryPlotHasAUniqueIdAndTheSpecialOnesHoldTheFirstBuildings) {
    const std::vector<art::CityPlot>& plots = art::CityPlots();
    std::set<std::string> ids;
    int urban = 0, rural = 0;
    for (const art::CityPlot& plot : plots) {
        EXPECT_TRUE(ids.insert(plot.id).second) << plot.id << " is there twice";
        // Each comparison adds 1 when true and 0 when false.
        urban += plot.kind == art::PlotKind::Urban;
        rural += plot.kind == art::PlotKind::Rural;
        // Comparing the two truths checks both directions: a special plot must name a building,
        // and any other plot must not.
        EXPECT_EQ(plot.kind == art::PlotKind::Special, !plot.preplaced.empty()) << plot.id;
    }
    EXPECT_EQ(urban, 25);
    EXPECT_EQ(rural, 20);
    for (const auto& [id, building] : {std::pair{"special_stronghold", "Stronghold"}, std::pair{"special_wall", "Wall"},
                                       std::pair{"special_graveyard", "Graveyard"}}) {
        const auto found = std::find_if(plots.begin(), plots.end(), [&](const auto& p) { return p.id == id; });
        ASSERT_NE(found, plots.end()) << id;
        EXPECT_EQ(found->preplaced, building);
    }
}

TEST(CityPlan, UrbanPlotsLieInsideTheWallRuralOnesOutsideOnDryLandAndNoneOverlap) {
    const art::Terrain rise = TownLand();
    const std::vector<art::CityPlot>& plots = art::CityPlots();
    for (const art::CityPlot& plot : plots) {
        // Taken as negative inside the wall's outline and positive outside it.
        const float beyond = rise.BeyondRise(plot.x, plot.z);
        if (plot.kind == art::PlotKind::Urban || plot.preplaced == "Stronghold") {
            // An ordinary urban plot's middle must lie more than 3.1 m inside the outline, the
            // stronghold's more than 7 m.
            EXPECT_LT(beyond, -Reach(plot) - 0.5f) << plot.id << " reaches the wall";
        } else if (plot.kind == art::PlotKind::Rural) {
            EXPECT_GT(beyond, 5.0f) << plot.id << " stands on the town's slope or inside it";
        }
        // Depth is negative on dry land, so the whole circle has to clear the water, not just its
        // middle. Special plots are held to this too.
        EXPECT_LT(rise.PondDepth(plot.x, plot.z), -Reach(plot)) << plot.id << " stands in the river";
        for (const art::CityPlot& other : plots) {
            // Elements of one vector lie at rising addresses, so this skips the plot itself and
            // the pairs already measured.
            if (&other <= &plot) continue;
            const float apart = std::hypot(plot.x - other.x, plot.z - other.z);
            // Two ordinary plots need more than 2.6 + 2.6 + 0.3 = 5.5 m between their middles; one
            // beside the stronghold needs 9.4 m.
            EXPECT_GT(apart, Reach(plot) + Reach(other) + 0.3f) << plot.id << " and " << other.id << " overlap";
        }
    }
}

TEST(CityPlan, AnEntryWithoutIdKindOrPlaceIsLoggedAndSkipped) {
    std::vector<std::string> errors;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Two of the six entries survive. The others fail on an empty id, an unknown kind, a missing x
    // and an x that is no number. A number written as text, "3.5", is accepted, and so is an entry
    // without yaw or preplaced.
    const std::vector<art::CityPlot> plots = art::ReadCityPlan(R"({"plots": [
        {"id": "urban_1", "kind": "Urban", "x": 1, "z": 2, "yaw": 30},
        {"id": "", "kind": "Urban", "x": 1, "z": 2},
        {"id": "urban_2", "kind": "Uptown", "x": 1, "z": 2},
        {"id": "urban_3", "kind": "Urban", "z": 2},
        {"id": "urban_4", "kind": "Urban", "x": "east", "z": 2},
        {"id": "special_wall", "kind": "Special", "x": "3.5", "z": -1, "preplaced": "Wall"}]})");
    const std::vector<art::CityPlot> broken = art::ReadCityPlan(R"({"plots": [{"id": "urban_1")");
    engine::SetLogSink(nullptr);

    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].id, "urban_1");
    EXPECT_FLOAT_EQ(plots[0].yaw, 30.0f);
    EXPECT_EQ(plots[1].id, "special_wall");
    EXPECT_EQ(plots[1].kind, art::PlotKind::Special);
    EXPECT_FLOAT_EQ(plots[1].x, 3.5f);
    EXPECT_EQ(plots[1].preplaced, "Wall");
    EXPECT_TRUE(broken.empty());
    // Four skipped entries log one error each, and the text that is not valid JSON adds the fifth.
    EXPECT_EQ(errors.size(), 5u);
}

}  // namespace
