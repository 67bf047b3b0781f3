/*
 * Builds the map's objects by sorting a kind into a group and handing it to the matching builder
 * in map_parts, which adds the model, components and labels. MakeKingdomTemplate tries three
 * lookup lists in turn, then the kinds that have a builder of their own. The two castle materials
 * and the list of pooled kinds are made on first use and shared from then on. The ground, region,
 * wall and tap mark functions pass straight to the art code, settling only the choices that belong
 * to the map.
 */
#include "world/map_objects/kingdom_templates.h"

#include <iterator>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "art/kingdom/kingdom_models.h"
#include "art/kingdom/kingdom_scenery.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "world/kingdom/kingdom_enums.h"
#include "world/map_objects/grid_cell_unit.h"
#include "world/map_objects/map_object_parts.h"

namespace world {
namespace {

using Kind = KingdomObjectType;
using art::MapModel;

// The model of a kind that shows only its model, or none.
bool PlainModel(Kind kind, MapModel& model) {
    // A kind not listed leaves `model` untouched, so the caller can pass the same variable on to
    // the next lookup.
    switch (kind) {
        case Kind::ForestTree:
            model = MapModel::ForestTrees;
            return true;
        case Kind::BurntTree:
            model = MapModel::BurntTrees;
            return true;
        case Kind::ThornyTree:
            model = MapModel::ThornyTrees;
            return true;
        case Kind::Mountain:
            model = MapModel::RockMountain;
            return true;
        case Kind::SandMountain:
            model = MapModel::SandMountain;
            return true;
        case Kind::LavaLakes:
            model = MapModel::LavaLake;
            return true;
        case Kind::Encampment:
            model = MapModel::Encampment;
            return true;
        case Kind::Skull:
            model = MapModel::Skull;
            return true;
        case Kind::Skeleton:
            model = MapModel::Skeleton;
            return true;
        case Kind::Volcano:
            model = MapModel::Volcano;
            return true;
        case Kind::DragonPillarPrefab:
            model = MapModel::CentrePillar;
            return true;
        default:
            return false;
    }
}

// The kinds that get a MonsterScript and a patrol besides their model.
bool MonsterModel(Kind kind, MapModel& model) {
    switch (kind) {
        case Kind::Anubis:
            model = MapModel::Anubis;
            return true;
        case Kind::AngelOfDeath:
            model = MapModel::AngelOfDeath;
            return true;
        case Kind::Minotaur:
            model = MapModel::Minotaur;
            return true;
        case Kind::Werewolf:
            model = MapModel::Werewolf;
            return true;
        case Kind::FireMonster:
            model = MapModel::FireMonster;
            return true;
        default:
            return false;
    }
}

// The gathering sites. A site added here also needs a case in ResourceIcon of map_parts: without
// one it takes the default icon, two coins, as the gold mine does.
bool SiteModel(Kind kind, MapModel& model) {
    switch (kind) {
        case Kind::Stone:
            model = MapModel::Quarry;
            return true;
        case Kind::Silver:
            model = MapModel::SilverMine;
            return true;
        case Kind::Ore:
            model = MapModel::OreMine;
            return true;
        case Kind::Wood:
            model = MapModel::LumberCamp;
            return true;
        case Kind::Food:
            model = MapModel::Farm;
            return true;
        case Kind::Gold:
            model = MapModel::GoldMine;
            return true;
        default:
            return false;
    }
}

}  // namespace

// The canvas is looked up while each object is built, so a later call does not give labels to
// objects that already exist.
void SetKingdomLabelCanvas(engine::Object& canvasRoot) { map_parts::SetLabelCanvas(canvasRoot); }

engine::Object& MakeKingdomTemplate(KingdomObjectType kind, engine::Object& parent) {
    engine::Object& root = parent.AddChild(std::string(engine::NameOf(kind)));
    // Hidden before anything is put on it, so that it is never shown half built; no branch below
    // shows it again.
    root.SetActive(false);
    root.AddComponent<GridCellUnit>();
    MapModel model{};
    // No kind stands in more than one list, so the order of these tests does not change the
    // result.
    if (PlainModel(kind, model)) {
        // Lava lakes are the one plain kind that casts no shadow.
        engine::Object& shown = map_parts::Model(root, model, kind != Kind::LavaLakes);
        // Each copy turns its own way, so that a wood or a range of hills does not repeat itself cell by cell.
        const bool trees = kind == Kind::ForestTree || kind == Kind::BurntTree || kind == Kind::ThornyTree;
        if (trees || kind == Kind::Mountain || kind == Kind::SandMountain) {
            // The counter is shared with castles and resource tiles, so copies of one kind may
            // skip headings. Copy 3 turns 7.2 radians, a full turn and about 52 degrees; copy 16
            // is back at 0. The remainder keeps it to 16 headings however far the counter runs.
            shown.SetLocalRotation(glm::angleAxis(float(map_parts::NextCopy() % 16) * 2.3999632f, glm::vec3(0, 1, 0)));
        }
    } else if (MonsterModel(kind, model)) {
        map_parts::Monster(root, model);
    } else if (SiteModel(kind, model)) {
        map_parts::ResourceTile(root, model);
    } else if (kind == Kind::UserCastle) {
        map_parts::Castle(root);
    } else if (kind == Kind::Lake) {
        map_parts::Lake(root);
    } else if (kind == Kind::AttackLines) {
        map_parts::Line(root);
    } else {
        // The caller still gets a valid reference: a hidden object that carries GridCellUnit and
        // nothing else.
        engine::LogError("MakeKingdomTemplate: the map has no object of kind {}", static_cast<int>(kind));
    }
    return root;
}

const std::vector<KingdomObjectType>& PooledKingdomKinds() {
    static const std::vector<KingdomObjectType> kinds(std::begin(kPooledKinds), std::end(kPooledKinds));
    return kinds;
}

std::shared_ptr<const engine::Material> GoldCastleMaterial() {
    // Filled in while still mutable, then handed out as const, because a change to it would
    // recolour every castle that shares it.
    static const auto gold = [] {
        auto material = std::make_shared<engine::Material>();
        material->color = {1.0f, 0.88f, 0.5f, 1.0f};
        return material;
    }();
    return gold;
}

std::shared_ptr<const engine::Material> NormalCastleMaterial() {
    // An untouched default material. The castle builder puts it on each skin's model, so a castle
    // starts out normal.
    static const auto normal = std::make_shared<const engine::Material>();
    return normal;
}

engine::Object& BuildKingdomGround(engine::Object& parent, glm::ivec2 cells) {
    return art::BuildGroundTiles(parent, cells);
}

void FitKingdomGround(engine::Object& ground, glm::ivec2 cells) { art::FitGroundTiles(ground, cells); }

engine::Object& BuildRegionMarker(engine::Object& parent, KingdomRegion region) {
    // Only Volcanic is tested: any other region, including one added to the enum later, gets the
    // desert land.
    return art::BuildRegionLand(parent, region == KingdomRegion::Volcanic);
}

void FitRegionMarker(engine::Object& marker, glm::ivec2 cells) { art::FitRegionLand(marker, cells); }

engine::Object& BuildBorderWallPiece(engine::Object& parent) {
    // The same length goes to the ring below, so a single piece matches the pieces of the full
    // border.
    return art::BuildWallPiece(parent, kBorderWallPieceLength);
}

engine::Object& BuildBorderWalls(engine::Object& parent, glm::ivec2 cells) {
    return art::BuildWallRing(parent, cells, kBorderWallPieceLength);
}

engine::Object& BuildTapCube(engine::Object& parent) { return art::BuildTapMark(parent); }

}  // namespace world
