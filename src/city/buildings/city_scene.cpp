/*
 * Builds the city's objects and wires them to the managers. InstallCity takes the art's view of
 * the city, creates the building manager on a hidden object, registers one factory per building
 * name in the object pool, and then fits out the plots and lists them with the manager. A factory
 * runs BuildingTemplate, which makes the model, its tap box and a level badge on the separate
 * badge canvas. WakeCity comes last, since it shows the object that holds the manager.
 */
#include "city/buildings/city_scene.h"

#include <algorithm>
#include <string>

#include "art/city/city_models.h"
#include "city/buildings/building_boost_glow_indicator.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/level_badge_follower.h"
#include "city/buildings/level_holders.h"
#include "city/buildings/plot_element_3d.h"
#include "city/registries/level_registries.h"
#include "city/resources/resource_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/castle_camera.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/kit/kit.h"
#include "ui/navigation/object_pool.h"

namespace city {
namespace {

constexpr float kPlotSize = 6.0f;  // metres across a plot's tap area

EnumData::BuildingType KindOf(art::PlotKind kind) {
    switch (kind) {
        case art::PlotKind::Urban:
            return EnumData::BuildingType::Urban;
        case art::PlotKind::Rural:
            return EnumData::BuildingType::Rural;
        case art::PlotKind::Special:
            return EnumData::BuildingType::Special;
    }
    // Reached only by a value outside the listed kinds, which then counts as Urban.
    return EnumData::BuildingType::Urban;
}

void NoTouches(engine::Object& root) {
    std::vector<engine::Graphic*> parts;
    root.GetComponentsInChildren<engine::Graphic>(parts);
    for (engine::Graphic* part : parts) part->raycastTarget = false;
}

// One building: its model, the colliders that make it tappable, its 3D button and its level badge.
engine::Object& BuildingTemplate(engine::Object& parent, const std::string& name, engine::Object& badges) {
    engine::Object& building = parent.AddChild(name);
    const art::BuildingModel model = art::BuildBuildingModel(building, name);
    auto& holders = building.AddComponent<LevelHolders>();
    if (engine::Object* shape = model.object.TryGet()) {
        if (auto* animator = shape->GetComponentInChildren<engine::Animator>(true)) holders.eventAnimation = *animator;
        std::vector<engine::MeshCollider*> colliders;
        shape->GetComponentsInChildren<engine::MeshCollider>(colliders);
        for (engine::MeshCollider* collider : colliders) holders.buildingColliders.emplace_back(*collider);
    }
    for (const auto& part : model.moving) {
        // The angles the part was built with are stored beside it, so its starting pose is still
        // known after it has turned.
        if (engine::Object* moving = part.TryGet())
            holders.rotatingObjects.push_back({moving->LocalEulerAngles(), part});
    }
    // The building's own tap area, a box round its model.
    auto& box = building.AddComponent<engine::BoxCollider>();
    // The box is 4.8 metres wide, a little less than the plot's 6, and at least 2 metres high so
    // that low models can still be tapped. Its centre lies at half its height, which puts its foot
    // at the building's origin: a model 5 metres high gets a centre at 2.5.
    box.size = {kPlotSize * 0.8f, std::max(2.0f, model.height), kPlotSize * 0.8f};
    box.center = {0.0f, box.size.y * 0.5f, 0.0f};
    building.AddComponent<ui::Button3DMod0>();

    // The badge has two layers. The holder carries the follower and stays active here, while its
    // child "Shown" holds the visible parts and is what gets hidden, so hiding the badge does not
    // switch off the component that places it.
    engine::RectTransform& holder = engine::MakeWidget(badges, name + " Badge", glm::vec2(96.0f));
    holder.anchorMin = holder.anchorMax = glm::vec2(0.0f);
    engine::RectTransform& shownRect = engine::MakeWidget(holder.Owner(), "Shown", glm::vec2(96.0f));
    shownRect.Stretch();
    engine::Object& shown = shownRect.Owner();
    engine::RectTransform& ringRect = engine::MakeWidget(shown, "Ring", glm::vec2(96.0f));
    auto& ring = ringRect.Owner().AddComponent<engine::Image>();
    ring.type = engine::Image::Type::Filled;
    ring.fillMethod = engine::Image::FillMethod::Radial;
    ring.color = {0.36f, 0.88f, 0.36f, 1.0f};
    ringRect.Owner().SetActive(false);
    holders.levelCircleIndicator = ring;
    holders.levelTextUI = kit::LevelBadge(shown, 0);
    // The label's parent is the badge's background, and its image is kept for the timers, which
    // reach it through LevelHolders.
    if (engine::Object* badge = holders.levelTextUI->Owner().Parent()) {
        holders.levelBg = badge->GetComponent<engine::Image>();
    }
    // Has to follow the building of the ring and the label, because it changes only the graphics
    // that exist when it runs. A graphic added later would catch taps meant for the building under
    // it.
    NoTouches(holder.Owner());
    auto& follower = holder.Owner().AddComponent<LevelBadgeFollower>();
    follower.target = building;
    follower.height = model.height;
    follower.canvas = badges.GetComponent<engine::Canvas>();
    follower.badge = shown;
    holders.sleepingAnimation = holder.Owner();
    shown.SetActive(false);  // until it stands over its building
    return building;
}

}  // namespace

CityParts InstallCity(engine::Scene& scene, engine::Object& managers, engine::Object& badgeCanvas) {
    const art::CityView view = art::BuildCity(scene);
    engine::Handle<engine::Camera> camera = view.camera;
    // The lambda holds its own copy of the handle, so the source stays usable after this function
    // has returned.
    ui::CastleCameraSource() = [camera] { return engine::Handle<engine::Camera>(camera); };

    engine::Object& home = managers.AddChild("City");
    AddLevelRegistries(home);
    CityParts parts;
    parts.resources = &home.AddComponent<ResourceManager>();
    engine::Object& sleeper = home.AddChild("Buildings");
    // Hidden before the manager is added, so that the component does not wake as soon as it is
    // attached.
    sleeper.SetActive(false);
    BuildingManager& city = sleeper.AddComponent<BuildingManager>();
    parts.buildings = &city;
    city.mainCastleCam = camera;

    // The templates: each building made when a plot receives it, under the city.
    engine::Object& standing = view.root.TryGet() != nullptr ? view.root->AddChild("Standing Buildings")
                                                             : scene.CreateRoot("Standing Buildings");
    auto& pool = home.AddComponent<ui::ObjectPool>();
    const engine::Handle<engine::Object> badges(badgeCanvas);
    for (const std::string_view name : art::BuildingNames()) {
        // The factory owns a copy of the name, and it holds the canvas by handle, because it may
        // run long after this function has ended.
        pool.Pool.push_back({std::string(name),
                             [badges, name = std::string(name)](engine::Object& parent) -> engine::Object& {
                                 return BuildingTemplate(parent, name, *badges);
                             },
                             0, engine::Handle<engine::Object>(standing)});
    }
    city.buildingManagerPool = pool;

    const std::vector<art::CityPlot>& plan = art::CityPlots();
    // Plan and view are matched by index, so both must list the plots in the same order. The loop
    // ends with the shorter list, and a plot whose object is gone is passed over.
    for (std::size_t i = 0; i < plan.size() && i < view.plots.size(); ++i) {
        engine::Object* object = view.plots[i].TryGet();
        if (object == nullptr) continue;
        auto& plot = object->AddComponent<PlotElement3D>();
        plot.plotID = plan[i].id;
        plot.buildingTypeEnum = KindOf(plan[i].kind);
        auto& box = object->AddComponent<engine::BoxCollider>();
        // From a metre under the plot to a metre over it, and at least out of the flat ground's own tap area
        // where the plot lies low.
        const float top = std::max(1.0f, 1.0f - object->WorldPosition().y);
        // The box reaches from 1 metre below the plot to `top` above it. At height 0 `top` is 1,
        // giving a box 2 high centred at 0. At height -0.5 `top` is 1.5, giving 2.5 high centred
        // at 0.25, so it spans -1 to 1.5 and its upper face stands at world height 1.
        box.size = {kPlotSize, top + 1.0f, kPlotSize};
        box.center = {0.0f, (top - 1.0f) * 0.5f, 0.0f};
        plot.boxCollider = box;
        auto& tap = object->AddComponent<ui::Button3DMod0>();
        tap.onClickFunctions.Add(plot, engine::Bind(plot, &PlotElement3D::PlotClicked));
        plot.constructionAnimationGO = art::BuildConstructionSite(*object);
        engine::Object& burst = art::BuildDestructionBurst(*object);
        if (auto* particles = burst.GetComponentInChildren<engine::ParticleSystem>(true))
            plot.destructionAnimationGO = *particles;
        engine::Object& glow = art::BuildBoostGlow(*object);
        plot.boostGlowIndicator = glow.AddComponent<BuildingBoostGlowIndicator>();
        // Looked up by name, so the plot's child must keep exactly this one.
        plot.emptyPlot = object->Find("Empty Plot");
        city.plotElementList.emplace_back(plot);
    }
    return parts;
}

void WakeCity(const CityParts& parts) {
    // The pointer is null in a CityParts that InstallCity did not fill, and then nothing is woken.
    if (parts.buildings != nullptr) parts.buildings->Owner().SetActive(true);
}

}  // namespace city
