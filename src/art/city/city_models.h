#pragma once
// The castle city as the player sees it: the dressed ground, the town wall, the plots and the twenty-one
// buildings, each with its own silhouette, plus the building site, the destruction burst and the boost glow.
// The city feature puts its components on these objects; this file only shapes and lights them.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/scene_light.h"

namespace engine {
class Camera;
class Object;
class Scene;
}  // namespace engine

namespace art {

// The kind of a plot: what may be built there.
enum class PlotKind { Urban, Rural, Special };

// One plot of the city plan. The plan lives in city_plots.json, which the local server reads too, so a plot's id
// is the same on both sides.
struct CityPlot {
    std::string id;  // also the plot object's name
    PlotKind kind = PlotKind::Urban;
    float x = 0.0f;  // metres, on the ground plane
    float z = 0.0f;
    float yaw = 0.0f;       // degrees about y; the door faces +z turned by this
    std::string preplaced;  // the building a Special plot holds from the first day ("Stronghold", "Wall", ...)
};

// The city plan, in plot order.
const std::vector<CityPlot>& CityPlots();
// Reads a plan written as city_plots.json is; an entry without an id, a known kind or a place is logged and
// skipped, and text that does not parse gives no plots.
std::vector<CityPlot> ReadCityPlan(std::string_view text);

struct CityView {
    engine::Handle<engine::Object> root;                // everything of the city
    engine::Handle<engine::Camera> camera;              // the castle camera, on an object named "Castle Camera"
    std::vector<engine::Handle<engine::Object>> plots;  // one per plan entry, in plan order, named by its id,
                                                        // standing at its place and turn, showing an empty plot
                                                        // (its child "Empty Plot", to hide while a building or a
                                                        // building site stands there; Special plots have none)
};

// Builds the city into the scene, lit and dressed, with its camera.
CityView BuildCity(engine::Scene& scene);
// The light and fog the city is meant to be seen in.
engine::SceneLight CityLight();

// A building model standing on (0, 0, 0) of `parent`, door towards +z. `building` is the building's name as the
// game knows it ("Academy" ... "Graveyard"); an unknown name logs and gives a plain house. The "Wall" is the town
// gate: the gatehouse with its two towers that closes the gap the town wall leaves at the plot "special_wall".
struct BuildingModel {
    engine::Handle<engine::Object> object;
    float height = 0.0f;                                 // where the level badge floats, above the roof
    std::vector<engine::Handle<engine::Object>> moving;  // the parts the event animation turns (wheel, sails...)
};
// The building object carries its event animation ("event", on an Animator switched off until the game
// switches it on) when it has parts that move for an event.
BuildingModel BuildBuildingModel(engine::Object& parent, std::string_view building);
// The twenty-one names, in the game's order.
std::vector<std::string_view> BuildingNames();

// Effects that a plot carries, built hidden under `parent`.
engine::Object& BuildConstructionSite(engine::Object& parent);  // half walls, scaffold and crane
engine::Object& BuildDestructionBurst(engine::Object& parent);  // dust and rubble particles
engine::Object& BuildBoostGlow(engine::Object& parent);         // a soft ring on the ground, tinted at run time
// Tints a boost glow (sRGB), keeping each of its rings' softness.
void SetBoostGlowTint(engine::Object& glow, glm::vec3 color);

}  // namespace art
