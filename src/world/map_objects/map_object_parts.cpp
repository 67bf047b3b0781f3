#include "world/map_objects/map_object_parts.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "art/icons/icons.h"
#include "art/kingdom/kingdom_models.h"
#include "art/kingdom/kingdom_scenery.h"
#include "art/model/prop_life.h"
#include "art/palette.h"
#include "city/skins/castle_skin.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/indicators.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/theme.h"
#include "world/map_objects/assign_lake_script.h"
#include "world/map_objects/attack_line.h"
#include "world/map_objects/castle_script.h"
#include "world/map_objects/fixed_path_patrol.h"
#include "world/map_objects/kingdom_templates.h"
#include "world/map_objects/map_label_anchor.h"
#include "world/map_objects/monster_script.h"
#include "world/map_objects/resource_tile_script.h"

namespace world::map_parts {
namespace {

using art::MapModel;

constexpr float kQuarterTurn = 1.5707963f;
constexpr float kChevronSpacing = 0.24f;  // cells: a chevron every 1.7 m of a 7.2 m cell
constexpr float kMonsterSpeed = 0.35f;    // cells a second: a slow prowl round its area
// The flag colours of who gathers on a tile: the player, an ally, anybody else.
constexpr art::Hex kOwnFlag = 0x3FBF4A, kAllyFlag = 0x3A9BE0, kOtherFlag = 0xD0342C;

engine::Handle<engine::Object>& LabelCanvas() {
    static engine::Handle<engine::Object> canvas;
    return canvas;
}

// A row of labels on the map's label canvas, hanging below a point over `owner`; with no canvas, none.
engine::Object* LabelRow(engine::Object& owner, glm::vec3 offset) {
    engine::Object* canvas = LabelCanvas().TryGet();
    if (canvas == nullptr) return nullptr;
    engine::RectTransform& holder = engine::MakeWidget(*canvas, owner.Name() + " Labels", glm::vec2(0.0f));
    holder.anchorMin = holder.anchorMax = glm::vec2(0.0f);
    engine::RectTransform& row = engine::MakeWidget(holder.Owner(), "Row", glm::vec2(0.0f));
    row.pivot = {0.5f, 1.0f};
    auto& layout = row.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 6.0f;
    layout.childAlignment = engine::LayoutAlignment::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    auto& fitter = row.Owner().AddComponent<engine::ContentSizeFitter>();
    fitter.horizontal = engine::ContentSizeFitter::Fit::PreferredSize;
    fitter.vertical = engine::ContentSizeFitter::Fit::PreferredSize;
    auto& anchor = owner.AddComponent<MapLabelAnchor>();
    anchor.label = holder.Owner();
    anchor.canvas = canvas->GetComponent<engine::Canvas>();
    anchor.offset = offset;
    holder.Owner().SetActive(false);  // until it stands over its object
    return &row.Owner();
}

// Labels never take a touch: a tap on one is a tap on the map under it.
void NoTouches(engine::Object& root) {
    std::vector<engine::Graphic*> parts;
    root.GetComponentsInChildren<engine::Graphic>(parts, true);
    for (engine::Graphic* part : parts) part->raycastTarget = false;
}

engine::Object& Hidden(engine::Object& object) {
    object.SetActive(false);
    return object;
}

// The icon of a site's resource, as the resource bar shows it.
std::string_view ResourceIcon(MapModel model) {
    switch (model) {
        case MapModel::Quarry:
            return "stone-block";
        case MapModel::SilverMine:
            return "metal-bar";
        case MapModel::OreMine:
            return "ore";
        case MapModel::LumberCamp:
            return "log";
        case MapModel::Farm:
            return "grain";
        default:
            return "two-coins";
    }
}

}  // namespace

void SetLabelCanvas(engine::Object& canvasRoot) { LabelCanvas() = canvasRoot; }

// Tells apart the copies of one kind, so that woods and mountains do not all face the same way.
std::uint32_t NextCopy() {
    static std::uint32_t copies = 0;
    return copies++;
}

engine::Object& Model(engine::Object& root, MapModel model, bool shadows) {
    engine::Object& shown = art::ShowMapModel(root, model, "Model");
    shown.Require<engine::MeshRenderer>().castShadows = shadows;
    return shown;
}

void Castle(engine::Object& root) {
    auto& castle = root.AddComponent<CastleScript>();
    const MapModel looks[] = {MapModel::Castle, MapModel::DarkStoneCastle};
    const auto& skins = city::CastleTemplateSkins();
    for (std::size_t i = 0; i < skins.size() && i < std::size(looks); ++i) {
        engine::Object& model = art::ShowMapModel(root, looks[i], std::string(engine::NameOf(skins[i].skinName)));
        model.Require<engine::MeshRenderer>().material = NormalCastleMaterial();
        castle.castleModels.push_back({skins[i].castleIcon, skins[i].skinName, model});
        if (i > 0) model.SetActive(false);
    }
    castle.castilloDeOsricVantamo = Hidden(art::ShowMapModel(root, MapModel::SpecialCastle, "Special"));
    engine::Object& fire = Hidden(art::ShowMapMesh(root, art::CastleFireMesh(), "Fire"));
    fire.Require<engine::MeshRenderer>().castShadows = false;
    castle.castleOnFireObject = fire;
    engine::Object& smoke = root.AddChild("Smoke");
    smoke.SetLocalPosition({0.0f, 0.75f, -0.02f});
    smoke.AddComponent<engine::ParticleSystem>(art::CastleSmoke(12), 7u + NextCopy());
    castle.castleOnSmokeObject = Hidden(smoke);
    engine::Object& dome = Hidden(art::ShowMapMesh(root, art::ShieldDomeMesh(), "Shield", art::ShieldMaterial()));
    dome.Require<engine::MeshRenderer>().castShadows = false;
    auto& pulse = dome.AddComponent<engine::Animator>();
    pulse.AddClip(art::ShieldPulseClip());
    pulse.Play("pulse", float(NextCopy() % 8) * 0.3f);
    castle.peaceShield = dome;
    castle.heroCaptureIndicator = Hidden(art::ShowMapMesh(root, art::CaptiveCageMesh(), "Captives"));
    if (engine::Object* row = LabelRow(root, {0.0f, 0.0f, 0.62f})) {
        castle.castleLevel = kit::LevelBadge(*row, 0);
        castle.playerNameAndTag = kit::NamePlate(*row, "");
        NoTouches(*row);
    }
}

void ResourceTile(engine::Object& root, MapModel model) {
    Model(root, model);
    auto& tile = root.AddComponent<ResourceTileScript>();
    engine::Object& flag = Hidden(art::ShowMapMesh(root, art::TileFlagMesh(), "Flag"));
    engine::Object& top = flag.AddChild("Flag Top");
    top.SetLocalPosition(art::kTileFlagTop);
    top.SetLocalScale(glm::vec3(art::kTileFlagClothScale));
    engine::Object& cloth = art::ShowMapMesh(top, art::TileFlagClothMesh(), "Cloth", art::FlagMaterial(kOtherFlag));
    auto& wave = top.AddComponent<engine::Animator>();
    wave.AddClip(art::FlagWaveClip());
    wave.Play("wave", float(NextCopy() % 12) * 0.1f);
    tile.occupancyIndicator = flag;
    tile.occupancyIndicatorFlag = cloth.Require<engine::MeshRenderer>();
    tile.occupancyFlagRed = art::FlagMaterial(kOtherFlag);
    tile.occupancyFlagBlue = art::FlagMaterial(kAllyFlag);
    tile.occupancyFlagGreen = art::FlagMaterial(kOwnFlag);
    if (engine::Object* row = LabelRow(root, {0.0f, 0.0f, 0.5f})) {
        engine::Image& icon = kit::IconImage(*row, ResourceIcon(model), kit::theme::kIconInline);
        auto& size = icon.Owner().AddComponent<engine::LayoutElement>();
        size.preferredWidth = size.preferredHeight = kit::theme::kIconInline;
        tile.resourceTileLevelText = kit::LevelBadge(*row, 0);
        NoTouches(*row);
    }
}

void Monster(engine::Object& root, MapModel model) {
    Model(root, model);
    auto& monster = root.AddComponent<MonsterScript>();
    auto& patrol = root.AddComponent<FixedPathPatrol>();
    patrol.moveSpeed = kMonsterSpeed;
    patrol.patrolType = PatrolType::Cyclic;
    if (engine::Object* row = LabelRow(root, {0.0f, 0.0f, 0.6f})) {
        monster.monsterLevel = kit::LevelBadge(*row, 0);
        monster.monsterName = kit::NamePlate(*row, "");
        NoTouches(*row);
    }
}

void Lake(engine::Object& root) {
    // The water lies in the lake's x-y plane, so that the placement's scale (width, height, 1) sizes it.
    root.SetLocalRotation(glm::angleAxis(kQuarterTurn, glm::vec3(1, 0, 0)));
    engine::Object& water = Model(root, MapModel::Lake, false);
    auto& lake = root.AddComponent<AssignLakeScript>();
    lake.meshRenderer = water.Require<engine::MeshRenderer>();
    lake.smallLakeMaterial = art::LakeMaterial(0);
    lake.mediumLakeMaterial = art::LakeMaterial(1);
    lake.largeLakeMaterial = art::LakeMaterial(2);
    lake.meshRenderer->material = lake.mediumLakeMaterial;
}

void Line(engine::Object& root) {
    auto& line = root.AddComponent<AttackLine>();
    // The strip lies in its own x-z plane; turned a quarter about x it lies in the line object's x-y plane.
    engine::Object& strip = root.AddChild("Strip");
    strip.SetLocalRotation(glm::angleAxis(kQuarterTurn, glm::vec3(1, 0, 0)));
    auto& sprite = strip.AddComponent<engine::WorldSprite>();
    sprite.faceCamera = false;
    sprite.size = {1.0f, line.notifierTileSize};
    // Chevrons every so often, pointing the way the march goes: the strip's picture runs from its end back to
    // its start, so the arrows point to the picture's left.
    sprite.sprite = art::Icons::Shared().Get("arrow-left", art::IconLook::White);
    sprite.tileLength = kChevronSpacing;
    line.spriteRenderer = sprite;
}

}  // namespace world::map_parts
