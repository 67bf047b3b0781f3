// The placement of the window answers: trees on every cell of their rectangles, one object for every element
// with its display name and kind, and the march lines the elements report.

#include <algorithm>
#include <string>

#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/kingdom/kingdom_requests.h"
#include "world/placement/kingdom_object_pool.h"
#include "world/placement/map_object_setup.h"

namespace world {
namespace {

// Slack for comparing lake sizes, in cells. The widths and heights come from whole-number
// subtraction, so this absorbs float rounding only: a lake one cell wider than a listed size does
// not match it.
constexpr float kSameSize = 0.00001f;

// One row of the tables below. The id is compared exactly, case and underscores included, and the
// kind picks which pooled object is taken.
struct Named {
    std::string_view id;
    KingdomObjectType kind;
    std::string_view name;
};

// Elements that are an object on their centre and a name, nothing more.
constexpr Named kPlainElements[] = {
    {"center", KingdomObjectType::DragonPillarPrefab, "CENTRE, FIGHT FOR KING!"},
    {"encampment", KingdomObjectType::Encampment, "Encampment"},
    {"skulls", KingdomObjectType::Skull, "Skull"},
    {"skeletons", KingdomObjectType::Skeleton, "Skeleton"},
    {"volcano", KingdomObjectType::Volcano, "Volcano"},
};

// Matched against resource_tile_name, not element_id. The kind here picks the object to take,
// while the record itself is marked ResourceTile whichever row matches.
constexpr Named kResourceTiles[] = {
    {"stone", KingdomObjectType::Stone, "Stone"}, {"silver", KingdomObjectType::Silver, "Silver"},
    {"ore", KingdomObjectType::Ore, "Ore"},       {"wood", KingdomObjectType::Wood, "Wood"},
    {"food", KingdomObjectType::Food, "Food"},    {"gold", KingdomObjectType::Gold, "Gold"},
};

// Matched against monster_name as it arrives, underscores included. The name column is not read
// for monsters, since PlaceElement builds their label from the id; a "Titan" therefore takes the
// Minotaur object but is still labelled Titan.
constexpr Named kMonsters[] = {
    {"Angel_of_Death", KingdomObjectType::AngelOfDeath, ""}, {"Anubis", KingdomObjectType::Anubis, ""},
    {"Fire_Monster", KingdomObjectType::FireMonster, ""},    {"Titan", KingdomObjectType::Minotaur, ""},
    {"Werewolf", KingdomObjectType::Werewolf, ""},
};

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown id,
// so the caller must test it before use. The array size is deduced, so a new row needs no count
// changed.
template <std::size_t N>
const Named* Lookup(const Named (&table)[N], std::string_view id) {
    for (const Named& row : table) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Moves a cell index to the middle of its cell, with the cell's y becoming the world's z: cell (3,
// 7) at height 1 gives (3.5, 1, 7.5).
glm::vec3 CellCentre(glm::ivec2 cell, float height) {
    return {static_cast<float>(cell.x) + 0.5f, height, static_cast<float>(cell.y) + 0.5f};
}

bool SameSize(glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < kSameSize; }

}  // namespace

// Runs on the last trees answer held by KingdomRequests. IndexTrees is called before the null
// check, so it must cope with an absent answer. Without an answer or a pool the method stops there
// and isTreesLoaded keeps its value.
void KingdomObjectHandler::SetTreesCoordinates(PositionRange range) {
    treesData = KingdomRequests::treesData;
    treesRange_ = range;
    IndexTrees();
    KingdomObjectPool* pool = KingdomObjectPool::instance.TryGet();
    if (treesData == nullptr || pool == nullptr) return;
    // The stated total and the real row count may differ, and the smaller wins: a total of 500
    // with 300 rows gives 300, a total of 120 gives 120. The negative case is cut to 0 before the
    // cast, as -1 would otherwise wrap to a huge unsigned number.
    const std::size_t used =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(treesData->total, 0)), treesData->data.size());
    for (std::size_t i = 0; i < used; ++i) {
        KingdomElementsDataUnit& row = treesData->data[i];
        KingdomObjectType kind = KingdomObjectType::ForestTree;
        // Doubles as the sign that the id was recognised. While it stays null, no tree is placed
        // and the row gets no display name.
        const char* name = nullptr;
        if (row.element_id == "throny_trees") {
            kind = KingdomObjectType::ThornyTree;
            name = "Cactus";
        } else if (row.element_id == "burnt_trees") {
            kind = KingdomObjectType::BurntTree;
            name = "Burnt Tree";
        } else if (row.element_id == "trees") {
            name = "Forest Tree";
        }
        if (name != nullptr) {
            // Both bounds are included, so x 2 to 4 and y 5 to 6 takes 3 * 2 = 6 trees. A row
            // whose minimum exceeds its maximum takes none.
            for (std::int32_t x = row.min_x; x <= row.max_x; ++x) {
                for (std::int32_t y = row.min_y; y <= row.max_y; ++y) pool->GetObject(kind, x, y, range);
            }
            row.customElementName = name;
        }
        // Set for unrecognised ids too. SendTeleport tests for this kind to decide whether the
        // request must carry the element's id.
        row.objectType = KingdomObjectType::Trees;
    }
    pool->UpdateTrees();
    isTreesLoaded = true;
}

// With no answer, everything from the previous pass stays as it was, range and index included.
// Elements are walked by non-const reference because PlaceElement writes the display name and kind
// back into the record.
void KingdomObjectHandler::SetKingdomElementsCoordinates(PositionRange range) {
    kingdomElementsData = KingdomRequests::kingdomElementsData;
    if (kingdomElementsData == nullptr) return;
    elementsRange_ = range;
    IndexElements();
    for (KingdomElementsDataUnit& element : kingdomElementsData->data) {
        PlaceElement(element, range);
        DrawLinesOf(element);
    }
    // Kept until after the loop because a march line can be reported by the element at either of
    // its ends; only when every element has been through DrawLinesOf is it known which lines this
    // pass wants.
    if (KingdomObjectPool* pool = KingdomObjectPool::instance.TryGet()) {
        pool->UpdateElements();
        pool->UpdateLines();
    }
    isElementsLoaded = true;
}

// Chooses a branch by element_id. The pool may hand back no object, so most branches fill in the
// name and kind regardless and guard only the work on the object itself.
void KingdomObjectHandler::PlaceElement(KingdomElementsDataUnit& element, const PositionRange& range) {
    KingdomObjectPool* pool = KingdomObjectPool::instance.TryGet();
    if (pool == nullptr) return;
    const std::string& id = element.element_id;
    const glm::ivec2 centre{element.center_x, element.center_y};
    // The difference of the bounds, not a count of cells: from 10 to 13 gives 3, although four
    // cells are covered. The scales and the lake size comparison below rely on this measure.
    const float w = static_cast<float>(element.max_x - element.min_x);
    const float h = static_cast<float>(element.max_y - element.min_y);
    const auto take = [&](KingdomObjectType kind, glm::ivec2 cell) {
        return pool->GetObject(kind, cell.x, cell.y, range);
    };

    if (const Named* plain = Lookup(kPlainElements, id)) {
        take(plain->kind, centre);
        element.customElementName = std::string(plain->name);
        element.objectType = plain->kind;
    } else if (id == "lava_lakes" || id == "mountains" || id == "sand_mountains") {
        // The enclosing condition admits just three ids, so the last case can only be sand
        // mountains.
        const KingdomObjectType kind = id == "lava_lakes"  ? KingdomObjectType::LavaLakes
                                       : id == "mountains" ? KingdomObjectType::Mountain
                                                           : KingdomObjectType::SandMountain;
        if (engine::Object* object = take(kind, centre)) {
            // A lava lake follows both sides of its rectangle, while mountains scale evenly by
            // width alone: for w = 4 and h = 6 the lava lake gets (4, 4, 6) and a mountain (4, 4,
            // 4).
            object->SetLocalScale(kind == KingdomObjectType::LavaLakes ? glm::vec3(w, w, h) : glm::vec3(w, w, w));
        }
        element.customElementName = kind == KingdomObjectType::LavaLakes  ? "Lava Lake"
                                    : kind == KingdomObjectType::Mountain ? "Mountain"
                                                                          : "Sand Mountain";
        element.objectType = kind;
    } else if (id == "lakes") {
        engine::Object* object = take(KingdomObjectType::Lake, centre);
        const glm::vec2 size{w, h};
        // Medium is also the fallback: a size matching none of the three is logged, yet still
        // shown with the medium material and the name "Lake".
        LakeSize lake = LakeSize::Medium;
        if (SameSize(size, smallLakeSize)) {
            lake = LakeSize::Small;
            element.customElementName = "Pond";
        } else if (SameSize(size, mediumLakeSize)) {
            element.customElementName = "Lake";
        } else if (SameSize(size, largeLakeSize)) {
            lake = LakeSize::Large;
            element.customElementName = "Lagoon";
        } else {
            element.customElementName = "Lake";
            engine::LogError("Lake Size MissMatch!!, Please check size of lakes..");
        }
        if (object != nullptr) {
            // Height goes on the local y axis here, whereas lava lakes put it on z, so the two
            // scales are not interchangeable.
            object->SetLocalScale({w, h, 1.0f});
            setup::Lake(*object, lake);
        }
        element.objectType = KingdomObjectType::Lake;
    } else if (id == "user") {
        const UserDetails& owner = element.userkingdomdata.userdetail;
        // With tag "FOX" and username "player1" this gives "[FOX] player1"; without an alliance it
        // is the bare username.
        element.customElementName =
            owner.alliance_tag.empty() ? owner.username : "[" + owner.alliance_tag + "] " + owner.username;
        element.objectType = KingdomObjectType::UserCastle;
        if (engine::Object* object = take(KingdomObjectType::UserCastle, centre)) {
            setup::Castle(*object, element.userkingdomdata);
            // The handle changes only when our own castle is in this answer and an object was
            // taken for it; otherwise the earlier one stays.
            if (element.userkingdomdata.user_id == core::DashboardManager::instance().logIn_id) {
                myCastleGameObject = *object;
            }
        }
    } else if (id == "resource_tiles") {
        const marches::ResourceTileKingdomsData& tile = element.resourcetilekingdomsdata;
        const Named* kind = Lookup(kResourceTiles, tile.resource_tile_name);
        if (kind == nullptr) return;  // an unknown resource: no object, no name, no kind
        const std::string level = std::to_string(tile.level);
        element.customElementName = std::string(kind->name) + " (Level: " + level + ")";
        element.objectType = KingdomObjectType::ResourceTile;
        if (engine::Object* object = take(kind->kind, centre)) {
            setup::ResourceTile(*object, level, element.resourcetileattackingby);
        }
    } else if (id == "monsters" || id == "volcanicmonsters" || id == "desertmonsters") {
        const marches::MonsterKingdomsData& monster = element.monsterkingdomsdata;
        // Set before the lookup, so an unknown monster is still marked Monsters, though it gets
        // neither object nor name. An unknown resource tile, by contrast, is left unmarked.
        element.objectType = KingdomObjectType::Monsters;
        const Named* kind = Lookup(kMonsters, monster.monster_name);
        if (kind == nullptr) {
            engine::LogError("{} does not exits in switch case..", monster.monster_name);
            return;
        }
        // Taken on the minimum corner instead of the centre, because that corner is the first
        // point of the walk set below.
        engine::Object* object = take(kind->kind, {element.min_x, element.min_y});
        if (object == nullptr) return;
        mon = *object;
        std::string spaced = monster.monster_name;
        // Done on a copy after the lookup, which needs the underscores. "Fire_Monster" at level 4
        // becomes "Fire Monster (Level : 4)" in the record, while its label on the map is just
        // "Fire Monster"; only the Angel of Death shows the full text there.
        std::replace(spaced.begin(), spaced.end(), '_', ' ');
        const std::string level = std::to_string(monster.level);
        element.customElementName = spaced + " (Level : " + level + ")";
        setup::Monster(*object, level,
                       kind->kind == KingdomObjectType::AngelOfDeath ? element.customElementName : spaced);
        // An object that is already active skips this, so a repeated pass does not hand it its
        // route again. The route is given before activation, so the monster has its corners by the
        // time it is switched on.
        if (!object->ActiveSelf()) {
            const float y = object->WorldPosition().y;
            const auto corner = [y](std::int32_t x, std::int32_t z) {
                return glm::vec3(static_cast<float>(x), y, static_cast<float>(z));
            };
            // The corners run round the rectangle without crossing it: x 2 to 5 and y 7 to 9 gives
            // (2, 7), (2, 9), (5, 9), (5, 7), at the object's own height and without the half-cell
            // offset of CellCentre.
            monPatrol =
                setup::Patrol(*object, {corner(element.min_x, element.min_y), corner(element.min_x, element.max_y),
                                        corner(element.max_x, element.max_y), corner(element.max_x, element.min_y)});
            object->SetActive(true);
        }
    } else {
        engine::LogError("Undefined Kingdom Element: {}", id);
    }
}

// Marches listed as coming end on this element's centre, and those listed as going start there.
// State 0 draws nothing. A march whose two ends are both in the answer can be reported twice,
// which DrawAttackLine settles.
void KingdomObjectHandler::DrawLinesOf(const KingdomElementsDataUnit& element) {
    const glm::ivec2 centre{element.center_x, element.center_y};
    const auto coming = [&](const auto& list) {
        for (const auto& entry : list) {
            if (entry.state != 0)
                DrawAttackLine(entry.state, {entry.attackerinfo.center_x, entry.attackerinfo.center_y}, centre);
        }
    };
    // The selector is needed because the far end sits in a differently named field in each kind of
    // entry, whereas the coming lists all call it attackerinfo.
    const auto going = [&](const auto& list, auto other) {
        for (const auto& entry : list) {
            const marches::Coordinates& cell = other(entry);
            if (entry.state != 0) DrawAttackLine(entry.state, centre, {cell.center_x, cell.center_y});
        }
    };
    coming(element.encampmentattackingby);
    going(element.attackingtoencampment, [](const auto& e) -> const marches::Coordinates& { return e.encampmentinfo; });
    coming(element.monsterattackingby);
    going(element.attackingtomonster, [](const auto& e) -> const marches::Coordinates& { return e.monsterinfo; });
    coming(element.attackingby);
    going(element.attackingto, [](const auto& e) -> const marches::Coordinates& { return e.defenderinfo; });
    coming(element.rallyattackingby);
    going(element.rallyattackingto, [](const auto& e) -> const marches::Coordinates& { return e.defenderinfo; });
    coming(element.resourcetileattackingby);
    going(element.attackingtoresourcetile,
          [](const auto& e) -> const marches::Coordinates& { return e.resourcetileinfo; });
}

void KingdomObjectHandler::DrawAttackLine(std::int32_t state, glm::ivec2 start, glm::ivec2 end) {
    KingdomObjectPool* pool = KingdomObjectPool::instance.TryGet();
    if (pool == nullptr) return;
    // The distance to myCastle includes height, so myCastle must also be a cell centre at height 1
    // for our own marches to be recognised.
    const glm::vec3 s = CellCentre(start, 1.0f);
    const glm::vec3 e = CellCentre(end, 1.0f);
    constexpr float kSamePoint = 0.00001f;
    // The own castle's marches are drawn with their timers, not here.
    if (glm::distance(s, myCastle) < kSamePoint || glm::distance(e, myCastle) < kSamePoint) return;
    // Going (1) and attacking (4) are red, coming home (3) cyan from the far end back; any other state shows no
    // line, also where one stood in the last pass.
    const bool home = state == 3;
    if (state != 1 && state != 3 && state != 4) return;
    const std::int32_t colour = home ? 1 : 0;
    // For a march from (2, 3) to (6, 3), state 1 draws red from (2.5, 1, 3.5) to (6.5, 1, 3.5),
    // and state 3 swaps the ends and takes colour 1.
    const glm::vec3 from = home ? e : s;
    const glm::vec3 to = home ? s : e;
    if (KingdomObjectPool::PoolUnit* unit = pool->UnitOf(KingdomObjectType::AttackLines)) {
        // LineJoins accepts either direction, so a line drawn on the way out is turned round for
        // the way home. The search ends at the first line joining the two points, so marches
        // between the same pair share one line per pass.
        for (const engine::Handle<engine::Object>& handle : unit->activeObjects) {
            engine::Object* line = handle.TryGet();
            if (line == nullptr || !setup::LineJoins(*line, s, e)) continue;
            // Listed on both its ends: the first listing of this pass sets it.
            if (!setup::LineMarked(*line)) setup::SetLine(*line, colour, from, to);
            return;
        }
    }
    // Reached only when no active line joins these points. If the pool has none to give, the march
    // goes undrawn.
    if (engine::Object* line = pool->GetAttackLine()) setup::SetLine(*line, colour, from, to);
}

}  // namespace world
