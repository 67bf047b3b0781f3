#include <map>
#include <memory>

#include "app/features/feature_wiring.h"
#include "app/scenes/gameplay_hud.h"
#include "app/scenes/hud_openers.h"
#include "art/model/model_builder.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "world/cameras/camera_manager.h"
#include "world/cameras/camera_rigs.h"
#include "world/cameras/camera_x.h"
#include "world/cameras/view_switch.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_objects/attack_line.h"
#include "world/placement/kingdom_object_pool.h"

namespace app {
namespace {

using world::KingdomObjectType;

// The ground's collider reaches this far past the kingdom's edge, so that a view near the edge still finds it.
constexpr float kGroundMargin = 40.0f;
constexpr int kMapGroundLayer = 16;

// How many copies of each kind stand ready when the map wakes: about what one window shows.
int FirstCopies(KingdomObjectType kind) {
    switch (kind) {
        case KingdomObjectType::ForestTree:
            return 160;
        case KingdomObjectType::BurntTree:
        case KingdomObjectType::ThornyTree:
            return 48;
        case KingdomObjectType::UserCastle:
            return 24;
        case KingdomObjectType::AttackLines:
            return 8;
        default:
            return 6;
    }
}

struct Block {
    glm::vec3 size;
    glm::vec3 colour;  // linear
};

// The stand-in look of a kind until its model is drawn: a block of its size on its cell.
Block BlockOf(KingdomObjectType kind) {
    switch (kind) {
        case KingdomObjectType::ForestTree:
            return {{0.5f, 0.9f, 0.5f}, {0.04f, 0.20f, 0.08f}};
        case KingdomObjectType::BurntTree:
            return {{0.4f, 0.8f, 0.4f}, {0.08f, 0.06f, 0.05f}};
        case KingdomObjectType::ThornyTree:
            return {{0.3f, 0.8f, 0.3f}, {0.20f, 0.35f, 0.05f}};
        case KingdomObjectType::Mountain:
        case KingdomObjectType::SandMountain:
        case KingdomObjectType::Volcano:
            return {{1.0f, 0.6f, 1.0f}, {0.30f, 0.30f, 0.28f}};
        case KingdomObjectType::Lake:
        case KingdomObjectType::LavaLakes:
            return {{1.0f, 1.0f, 0.05f}, {0.02f, 0.20f, 0.40f}};
        case KingdomObjectType::UserCastle:
            return {{0.8f, 0.8f, 0.8f}, {0.80f, 0.75f, 0.60f}};
        case KingdomObjectType::AttackLines:
            return {{0.1f, 0.1f, 1.0f}, {0.80f, 0.10f, 0.08f}};
        case KingdomObjectType::DragonPillarPrefab:
            return {{0.6f, 2.0f, 0.6f}, {0.90f, 0.70f, 0.20f}};
        default:
            return {{0.6f, 0.5f, 0.6f}, {0.50f, 0.40f, 0.25f}};
    }
}

engine::Object& PlaceholderCopy(engine::Object& parent, KingdomObjectType kind) {
    if (kind == KingdomObjectType::AttackLines) {
        engine::Object& line = parent.AddChild("AttackLines");
        auto& strip = line.AddComponent<engine::WorldSprite>();
        strip.faceCamera = false;
        line.AddComponent<world::AttackLine>().spriteRenderer = strip;
        return line;
    }
    struct Look {
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<const engine::Material> material;
    };
    static std::map<KingdomObjectType, Look> looks;
    Look& look = looks[kind];
    if (look.mesh == nullptr) {
        const Block block = BlockOf(kind);
        art::ModelBuilder builder;
        const bool flat = block.size.z < 0.1f;  // laid on the ground and scaled by the placement
        builder.Box({0.0f, 0.0f, 0.0f}, flat ? glm::vec3(block.size.x, 0.05f, block.size.y) : block.size, block.colour);
        look.mesh = builder.Finish(std::string(engine::NameOf(kind)));
        look.material = std::make_shared<engine::Material>();
    }
    engine::Object& copy = parent.AddChild(std::string(engine::NameOf(kind)));
    copy.AddComponent<engine::MeshRenderer>(look.mesh, look.material);
    return copy;
}

// A flat block of the given size and colour, its corner or middle on the object.
void Slab(engine::Object& object, glm::vec3 base, glm::vec3 size, glm::vec3 colour) {
    art::ModelBuilder builder;
    builder.Box(base, size, colour);
    object.AddComponent<engine::MeshRenderer>(builder.Finish(object.Name()), std::make_shared<engine::Material>());
}

// The stand-in ground, regions and border wall until the map's own art is in the scene: grass over the whole
// kingdom, a tinted square under each region's marker, and wall pieces every few cells along the border.
void PlaceholderScenery(engine::Object& ground, engine::Object& volcano, engine::Object& desert,
                        engine::Object& walls) {
    const float cells = world::kKingdomCells;
    Slab(ground.AddChild("Grass"), {cells * 0.5f, -0.02f, cells * 0.5f}, {cells, 0.02f, cells}, {0.21f, 0.42f, 0.07f});
    constexpr float kRegion = 180.0f;
    Slab(volcano.AddChild("Ash"), {0.0f, -0.01f, 0.0f}, {kRegion, 0.02f, kRegion}, {0.18f, 0.08f, 0.06f});
    Slab(desert.AddChild("Sand"), {0.0f, -0.01f, 0.0f}, {kRegion, 0.02f, kRegion}, {0.77f, 0.65f, 0.33f});
    constexpr float kPiece = 10.0f;
    struct Look {
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<const engine::Material> material;
    };
    static Look look;
    if (look.mesh == nullptr) {
        art::ModelBuilder builder;
        builder.Box({0.0f, 0.0f, 0.0f}, {kPiece, 1.2f, 0.6f}, {0.83f, 0.76f, 0.57f});
        look.mesh = builder.Finish("Wall Piece");
        look.material = std::make_shared<engine::Material>();
    }
    const auto piece = [&](glm::vec3 at, float yaw) {
        engine::Object& wall = walls.AddChild("Wall Piece");
        wall.SetLocalPosition(at);
        wall.SetLocalEulerAngles({0.0f, yaw, 0.0f});
        wall.AddComponent<engine::MeshRenderer>(look.mesh, look.material);
        wall.SetActive(false);  // shown near the view
    };
    for (float along = kPiece * 0.5f; along < cells; along += kPiece) {
        piece({along, 0.0f, -0.3f}, 0.0f);
        piece({along, 0.0f, cells + 0.3f}, 0.0f);
        piece({-0.3f, 0.0f, along}, 90.0f);
        piece({cells + 0.3f, 0.0f, along}, 90.0f);
    }
}

}  // namespace

// The kingdom map: its root in the scene (shown only in the kingdom view), the ground that the map's rays
// find, the region markers, the border wall, the pools of map objects and the handler that fills them.
void WireKingdomMap(FeatureWiring& wiring) {
    world::ViewSwitch* switcher = wiring.managers.GetComponent<world::ViewSwitch>();
    if (switcher == nullptr) {
        engine::LogError("WireKingdomMap: no view switch; the map stays out of the scene");
        return;
    }
    world::ViewSwitch& views = *switcher;
    engine::Object& root = wiring.scene.CreateRoot("Kingdom Map");
    root.SetActive(false);

    engine::Object& ground = root.AddChild("Kingdom Ground");
    ground.SetTag("KingdomGround");
    ground.SetLayer(kMapGroundLayer);
    auto& box = ground.AddComponent<engine::BoxCollider>();
    const float extent = world::kKingdomCells + 2.0f * kGroundMargin;
    box.size = {extent, 1.0f, extent};
    box.center = {world::kKingdomCells * 0.5f, -0.5f, world::kKingdomCells * 0.5f};

    engine::Object& volcano = root.AddChild("Volcanic Region");
    engine::Object& desert = root.AddChild("Desert Region");
    engine::Object& walls = root.AddChild("Kingdom Walls");
    PlaceholderScenery(ground, volcano, desert, walls);

    engine::Object& home = wiring.managers.AddChild("Kingdom");
    auto& pool = home.AddComponent<world::KingdomObjectPool>();
    for (KingdomObjectType kind : world::kPooledKinds) {
        engine::Object& parent = root.AddChild(std::string(engine::NameOf(kind)) + " Pool");
        world::KingdomObjectPool::PoolUnit unit;
        unit.type = kind;
        unit.parent = parent;
        unit.count = FirstCopies(kind);
        unit.prefab = [kind](engine::Object& under) -> engine::Object& { return PlaceholderCopy(under, kind); };
        pool.pool.push_back(std::move(unit));
    }

    auto& handler = home.AddComponent<world::KingdomObjectHandler>();
    handler.ground = ground;
    handler.volcano = volcano;
    handler.desert = desert;
    handler.walls = walls;
    handler.smallLakeSize = {2.0f, 2.0f};
    handler.mediumLakeSize = {3.0f, 3.0f};
    handler.largeLakeSize = {5.0f, 4.0f};
    handler.treeLoadRangeX = handler.treeLoadRangeY = 60;
    handler.elementsLoadRangeX = handler.elementsLoadRangeY = 40;
    handler.treeLoadDistanceDiff = 8.0f;
    handler.elementsLoadDistanceDiff = 12.0f;
    handler.wallsLoadDistanceDiff = 30.0f;
    handler.refreshRate = 20.0f;
    handler.cameraX = views.rigs.kingdom;
    if (world::CameraManager* cameras = views.rigs.manager.TryGet()) handler.kingdomCamera = cameras->mainCamera;
    views.kingdomMap = root;

    // The bar's view button goes to the map and back, and names the view it leads to.
    engine::Handle<world::ViewSwitch> switchHandle(views);
    engine::Handle<engine::Label> caption = wiring.hud.viewSwitchCaption;
    OpenerAction(Opener::ViewSwitch) = [switchHandle, caption] {
        world::ViewSwitch* live = switchHandle.TryGet();
        if (live == nullptr) return;
        if (live->InKingdomView()) {
            live->CastleViewButton();
        } else {
            live->KingdomViewButton();
        }
        // The caption and the shadow under it.
        engine::Label* text = caption.TryGet();
        engine::Object* labels = text != nullptr ? text->Owner().Parent() : nullptr;
        if (labels == nullptr) return;
        std::vector<engine::Label*> found;
        labels->GetComponentsInChildren(found, true);
        for (engine::Label* label : found) label->SetText(live->InKingdomView() ? "City" : "Map");
    };
    // The bar hid the button while nothing filled it.
    for (engine::Object* at = caption.TryGet() != nullptr ? &caption->Owner() : nullptr; at != nullptr;
         at = at->Parent()) {
        if (at->GetComponent<engine::Button>() != nullptr) {
            at->SetActive(true);
            break;
        }
    }
}

}  // namespace app
