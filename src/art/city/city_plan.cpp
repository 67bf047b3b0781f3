/*
 * Turns the JSON text of the city plan into checked plots. ReadCityPlan fills plain entries from
 * the text, then copies the good ones into plots and drops the others, so one bad entry costs one
 * plot and not the plan. CityPlots does this once with the built-in text and hands out the same
 * list from then on.
 */
#include <cmath>
#include <string>
#include <vector>

#include "art/city/city_models.h"
#include "art/city/city_plan_text.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"

namespace art {
namespace {

// One entry of city_plots.json as written there; the kind is checked by hand so that a misspelt one is refused
// rather than read as the first kind.
struct PlanEntry {
    std::string id;
    std::string kind;
    // Starts as not-a-number so that an entry whose place was never filled in fails the isfinite
    // test in ReadCityPlan; a zero would pass as the middle of the city.
    float x = NAN;
    float z = NAN;
    float yaw = 0.0f;
    std::string preplaced;
};
VH_JSON_FIELDS(PlanEntry, id, kind, x, z, yaw, preplaced)

struct PlanFile {
    std::vector<PlanEntry> plots;
};
VH_JSON_FIELDS(PlanFile, plots)

std::optional<PlotKind> KindNamed(const std::string& name) {
    if (name == "Urban") return PlotKind::Urban;
    if (name == "Rural") return PlotKind::Rural;
    if (name == "Special") return PlotKind::Special;
    return std::nullopt;
}

}  // namespace

std::vector<CityPlot> ReadCityPlan(std::string_view text) {
    PlanFile file;
    if (const engine::JsonResult result = engine::ReadJson(text, file); !result) {
        engine::LogError("city plan: {}", result.error);
        return {};
    }
    std::vector<CityPlot> plots;
    plots.reserve(file.plots.size());
    for (const PlanEntry& entry : file.plots) {
        const std::optional<PlotKind> kind = KindNamed(entry.kind);
        if (entry.id.empty() || !kind || !std::isfinite(entry.x) || !std::isfinite(entry.z)) {
            engine::LogError("city plan: skipped the plot '{}' (kind '{}'), which lacks an id, a kind or a place",
                             entry.id, entry.kind);
            continue;
        }
        plots.push_back({entry.id, *kind, entry.x, entry.z, entry.yaw, entry.preplaced});
    }
    return plots;
}

const std::vector<CityPlot>& CityPlots() {
    // Read at the first call and not changed afterwards, so references to its plots stay good.
    static const std::vector<CityPlot> plots = ReadCityPlan(CityPlanText());
    return plots;
}

}  // namespace art
