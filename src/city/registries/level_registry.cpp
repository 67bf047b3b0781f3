/*
 * Adds, changes and removes plot levels in an ordered map and finds the highest by scanning it.
 */
#include "city/registries/level_registry.h"

#include <algorithm>

#include "engine/base/log.h"

namespace city {

void LevelRegistry::AddModParamToPlot(const std::string& plot_id, int level) { plotToLevelDic[plot_id] = level; }

void LevelRegistry::RemoveModParamFromPlot(const std::string& plot_id) {
    if (plotToLevelDic.erase(plot_id) == 0) engine::LogError("Could not find any plot id : {} in dic", plot_id);
}

int LevelRegistry::GetMaxLevelAvailable() const {
    // Starts below level 0, so a plot at level 0 gives 0 and an empty registry -1.
    int highest = -1;
    for (const auto& [plot, level] : plotToLevelDic) highest = std::max(highest, level);
    return highest;
}

}  // namespace city
