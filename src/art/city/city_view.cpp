// The whole castle city: the ground and its water, the town wall, the plots from the plan, the woods and
// mountains round it, and the castle camera.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "art/city/city_assembly.h"
#include "art/city/city_layout.h"
#include "art/city/city_models.h"
#include "art/city/city_roads.h"
#include "art/city/city_scenery.h"
#include "art/model/building_parts.h"
#include "art/model/prop_parts.h"
#include "art/model/sky_camera.h"
#include "art/model/terrain.h"
#include "art/palette.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

// The castle camera's view: looking down at 42 degrees from 180 m, 26 degrees high.
constexpr float kCameraPitch = 42.0f;
constexpr float kCameraDistance = 180.0f;
constexpr float kCameraView = 26.0f;
// The middle of the city plan, on the ground plane.
constexpr glm::vec3 kCameraTarget{0.0f, 0.0f, 0.0f};

// The layout's wall corners are flat points; their y is the scene's z.
glm::vec3 Wall3(std::size_t i) { return {city_layout::kWall[i].x, 0.0f, city_layout::kWall[i].y}; }

// Gives plots of one kind the same mesh. The weak pointers do not keep it alive: once the last
// user lets go it is freed, and the next call builds it again. Any kind but Rural gets the town
// plot.
std::shared_ptr<engine::Mesh> EmptyPlotMesh(PlotKind kind) {
    static std::weak_ptr<engine::Mesh> urban, rural;
    std::weak_ptr<engine::Mesh>& cached = kind == PlotKind::Rural ? rural : urban;
    std::shared_ptr<engine::Mesh> mesh = cached.lock();
    if (!mesh) {
        ModelBuilder b(kind == PlotKind::Rural ? 71u : 72u);
        if (kind == PlotKind::Rural) {
            EmptyField(b);
        } else {
            b.At({0, 0, 0}, 0.0f, 1.4f, [&] { Plot(b); });
        }
        mesh = b.Finish(kind == PlotKind::Rural ? "empty field" : "empty plot");
        cached = mesh;
    }
    return mesh;
}

// Builds the wall as one mesh and marks the ground under it. The corners form an open chain whose
// first and last points are the two sides of the gate.
void BuildWall(engine::Object& root, Terrain& terrain) {
    ModelBuilder walls(21);
    Attachments attachments;
    const std::size_t corners = city_layout::kWall.size();
    for (std::size_t i = 0; i + 1 < corners; ++i) {  // the last stretch is the gate, the Wall building
        WallSegment(walls, Wall3(i), Wall3(i + 1));
        // Ten circles along the stretch keep trees and bushes off it. On a stretch of 20 they lie
        // 2 apart and reach 1.3 each way, so they overlap; one longer than about 26 would show
        // gaps.
        for (float t = 0.0f; t < 1.0f; t += 0.1f) {
            terrain.Occupy(glm::mix(city_layout::kWall[i], city_layout::kWall[i + 1], t), 1.3f);
        }
    }
    for (std::size_t i = 1; i + 1 < corners; ++i) {  // the two gate corners are the gatehouse's own towers
        TowerStyle style;
        style.roof = city_layout::kRoofedTower[i];
        style.roofHeight = 2.3f;
        style.flag = i == 5 || i == 7;
        // Tower also notes in `attachments` what is to be fixed to it, which AddFlagsAndSmoke
        // hangs on the finished wall object below.
        walls.Place(Wall3(i), 0.0f, 1.0f, [&] { Tower(walls, attachments, {0, -0.6f, 0}, 1.0f, 3.1f, style); });
    }
    engine::Object& object = ShowMesh(root, "Town Wall", walls.Finish("town wall"));
    AddFlagsAndSmoke(object, attachments, 5);
}

// Sets up one object for each plan entry and marks its ground as taken. The heights are read here,
// so the terrain's rise and river have to be set before.
void BuildPlots(engine::Object& root, Terrain& terrain, CityView& view) {
    engine::Object& plots = root.AddChild("Plots");
    for (const CityPlot& plot : CityPlots()) {
        engine::Object& object = plots.AddChild(plot.id);
        object.SetLocalPosition({plot.x, terrain.Height(plot.x, plot.z), plot.z});
        object.SetLocalEulerAngles({0.0f, plot.yaw, 0.0f});
        if (plot.kind != PlotKind::Special) ShowMesh(object, "Empty Plot", EmptyPlotMesh(plot.kind));
        terrain.Occupy({plot.x, plot.z}, plot.preplaced == "Stronghold" ? 7.0f : 2.8f);
        // Pushed for every kind of plot, so that view.plots[i] belongs to CityPlots()[i].
        view.plots.push_back(object);
    }
}

engine::Handle<engine::Camera> BuildCamera(engine::Scene& scene) {
    engine::Object& object = scene.CreateRoot("Castle Camera");
    return AddSkyCamera(object, {.pitch = kCameraPitch,
                                 .target = kCameraTarget,
                                 .distance = kCameraDistance,
                                 .view = kCameraView,
                                 .nearPlane = 10.0f,
                                 .farPlane = 600.0f});
}

}  // namespace

engine::SceneLight CityLight() {
    engine::SceneLight light;
    // The same as the camera's distance from its target, so the fog begins about where the middle
    // of the city lies. A camera moved further back needs this moved too.
    light.fogNear = 180.0f;
    light.fogFar = 300.0f;
    return light;
}

// The order matters: the rise and river shape the heights that the plots stand on, and the plots,
// paths and wall must be in the terrain before the scenery looks for free ground. On return the
// plots, wall and camera exist, but the woods, ground and water only appear once the scene has run
// its load steps.
CityView BuildCity(engine::Scene& scene) {
    CityView view;
    engine::Object& root = scene.CreateRoot("Castle City");
    view.root = root;
    // Shared because the load steps go on using it after this function has ended.
    auto terrain = std::make_shared<Terrain>();
    terrain->SetRise(std::vector<glm::vec2>(city_layout::kWall.begin(), city_layout::kWall.end()),
                     city_layout::kTownDrop);
    terrain->riseLight = 0.3f;
    terrain->AddRiver({{city_layout::kRiver.begin(), city_layout::kRiver.end()}, city_layout::kRiverWidth, 0});
    BuildPlots(root, *terrain, view);
    AddCityPaths(*terrain, CityPlots());
    BuildWall(root, *terrain);
    BuildScenery(scene, root, terrain);
    view.camera = BuildCamera(scene);
    return view;
}

}  // namespace art
