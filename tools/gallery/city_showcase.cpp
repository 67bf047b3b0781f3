/*
 * Builds the castle city and fills its plots from fixed tables. The plan and the built plots are
 * walked together by index, so the two lists must be in the same order. Each plot becomes a
 * building site, gets a building, with a boost glow on a few, or stays as it is when no building
 * is named for it. At the end the last plot gets a burst of dust, which a small component plays
 * again every four seconds.
 */
#include "city_showcase.h"

#include <array>
#include <span>
#include <string_view>

#include "art/city/city_models.h"
#include "art/palette.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"

namespace gallery {
namespace {

// Urban plots take these in order and start over after the fourteenth, so the fifteenth urban plot
// that is no site is a Watchtower again.
constexpr std::array<std::string_view, 14> kUrban = {"Watchtower", "Academy",  "Altar",    "HallOfWar",   "Treasury",
                                                     "Embassy",    "Barracks", "Hospital", "Marketplace", "Forge",
                                                     "Storehouse", "Prison",   "Villa",    "Gymnos"};
constexpr std::array<std::string_view, 4> kRural = {"Farm", "LoggingCamp", "Quarry", "Mine"};
// Plots that show a building site, and plots that show a boost glow, by id.
constexpr std::array<std::string_view, 3> kSites = {"urban_13", "urban_22", "rural_12"};
// Sites are dealt with first and skip the rest of the loop, so an id that stood in both lists
// would show the site and no glow.
constexpr std::array<std::string_view, 3> kGlows = {"urban_5", "rural_1", "rural_5"};

bool Listed(std::string_view id, std::span<const std::string_view> list) {
    for (const std::string_view entry : list) {
        if (entry == id) return true;
    }
    return false;
}

// Sets the dust off again and again, so that the burst can be seen.
class BurstRepeater final : public engine::Component {
public:
    // The repeating runs as a task, so Start returns at the first wait and the loop goes on from
    // there.
    void Start() override { StartTask(Repeat()); }

private:
    engine::Task Repeat() {
        for (;;) {
            if (auto* particles = Owner().GetComponent<engine::ParticleSystem>()) particles->Play();
            // The wait is what hands control back on each round; without it the endless loop would
            // never let the frame finish.
            co_await engine::Seconds(4.0);
        }
    }
};

}  // namespace

void BuildCityShowcase(engine::Scene& scene) {
    const art::CityView city = art::BuildCity(scene);
    const std::vector<art::CityPlot>& plan = art::CityPlots();
    std::size_t urban = 0, rural = 0;
    for (std::size_t i = 0; i < plan.size() && i < city.plots.size(); ++i) {
        const art::CityPlot& plot = plan[i];
        engine::Object& object = *city.plots[i];
        // This comes before the counters move, so a site uses up no kind of building: the next
        // urban plot takes the one this plot would have had.
        if (Listed(plot.id, kSites)) {
            object.FindDeep("Empty Plot")->SetActive(false);
            art::BuildConstructionSite(object).SetActive(true);
            continue;
        }
        // A plot that is neither urban nor rural keeps the building named in the plan. For the
        // other two kinds the tables replace that name, and an empty name leaves the plot as it
        // was built.
        std::string_view building = plot.preplaced;
        if (plot.kind == art::PlotKind::Urban) building = kUrban[urban++ % kUrban.size()];
        if (plot.kind == art::PlotKind::Rural) building = kRural[rural++ % kRural.size()];
        if (building.empty()) continue;
        if (engine::Object* pad = object.Find("Empty Plot")) pad->SetActive(false);
        art::BuildBuildingModel(object, building);
        if (Listed(plot.id, kGlows)) {
            engine::Object& glow = art::BuildBoostGlow(object);
            // Rural plots glow green and the others red.
            art::SetBoostGlowTint(glow, art::Srgb(plot.kind == art::PlotKind::Rural ? 0x5CE05C : 0xFF5A4A));
            glow.SetActive(true);
        }
    }
    if (!city.plots.empty()) {
        engine::Object& burst = art::BuildDestructionBurst(*city.plots.back());
        burst.SetActive(true);
        burst.AddComponent<BurstRepeater>();
    }
}

}  // namespace gallery
