#pragma once
// Where the tutorial's targets are found when a step starts: plots and buildings of the city, the barracks'
// boards and windows, a construction's free-finish button, and shown controls by caption. Each finder gives a
// shown object or null, and looks again in every frame until it finds one.

#include <functional>
#include <string>

#include "city/city_enums.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace progression {

using TargetFinder = std::function<engine::Object*()>;

class TutorialTargets {
public:
    // The first empty plot of a kind.
    static TargetFinder EmptyPlot(EnumData::BuildingType kind);
    // The plot the first building of this name stands on.
    static TargetFinder PlotWith(const std::string& building);
    // The free-finish button on the construction bar of the first building of this name.
    static TargetFinder FreeFinishOf(const std::string& building);
    // The board of the first troop type on the barracks wall, and the window of the first tier.
    static TargetFinder TroopBoard();
    static TargetFinder TierWindow();
    // The barracks' way back, once the camera has come to rest and the training texts have come in: a tap
    // before would be lost.
    static TargetFinder BarracksBack(engine::Scene& scene);
    // A shown button that answers, named `caption` or whose own label reads it; the last one found (the one on
    // top).
    static TargetFinder Control(engine::Scene& scene, std::string caption);
};

}  // namespace progression
