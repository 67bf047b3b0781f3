/*
 * Hands out map objects by kind and cell and takes them back when they are no longer needed.
 * GeneratePool fills the spare lists; GetObject and GetAttackLine move objects into use, and
 * ReleaseWhere and UpdateLines move them back. In each unit activeObjects and activeCells run in
 * parallel, and atCell holds indices into them, so whatever shifts the lists must keep all three
 * in step. March lines stand on no cell: they get a placeholder cell and are kept by a mark
 * instead.
 */
#include "world/placement/kingdom_object_pool.h"

#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/placement/map_object_setup.h"

namespace world {
namespace {

constexpr float kSamePoint = 0.00001f;

// Puts x in the upper 32 bits and y in the lower, so two different cells never share a key. The
// unsigned cast keeps a negative y out of the upper half: (1, -1) gives 0x1FFFFFFFF.
std::int64_t KeyOf(glm::ivec2 cell) {
    return (static_cast<std::int64_t>(cell.x) << 32) ^ static_cast<std::int64_t>(static_cast<std::uint32_t>(cell.y));
}

// The handler decides when there is one; the fixed list serves while none stands.
bool IsMonsterKind(KingdomObjectType type) {
    const KingdomObjectHandler* handler = KingdomObjectHandler::instance.TryGet();
    if (handler != nullptr) return handler->IsMonster(type);
    return type == KingdomObjectType::AngelOfDeath || type == KingdomObjectType::Anubis ||
           type == KingdomObjectType::FireMonster || type == KingdomObjectType::Minotaur ||
           type == KingdomObjectType::Werewolf;
}

bool IsTreeKind(KingdomObjectType type) {
    return type == KingdomObjectType::ForestTree || type == KingdomObjectType::BurntTree ||
           type == KingdomObjectType::ThornyTree;
}

}  // namespace

void KingdomObjectPool::Awake() {
    instance = *this;
    GeneratePool();
}

void KingdomObjectPool::GeneratePool() {
    objPoolDictionary.clear();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        PoolUnit& unit = pool[i];
        unit.activeObjects.clear();
        unit.inactiveObjects.clear();
        unit.activeCells.clear();
        unit.atCell.clear();
        unit.swept = false;
        for (std::int32_t made = 0; made < unit.count; ++made) {
            engine::Object& copy = MakeCopy(unit);
            copy.SetActive(false);
            unit.inactiveObjects.emplace_back(copy);
        }
        // The dictionary stores positions in `pool`, so the vector must not be reordered
        // afterwards without registering again. If two units share a kind, the later one is found.
        objPoolDictionary[unit.type] = i;
    }
}

KingdomObjectPool::PoolUnit* KingdomObjectPool::UnitOf(KingdomObjectType type) {
    const auto found = objPoolDictionary.find(type);
    return found == objPoolDictionary.end() ? nullptr : &pool[found->second];
}

engine::Object& KingdomObjectPool::MakeCopy(PoolUnit& unit) {
    engine::Object* parent = unit.parent.TryGet();
    if (parent == nullptr) parent = &Owner();
    if (unit.prefab) return unit.prefab(*parent);
    return parent->AddChild(std::string(engine::NameOf(unit.type)));
}

// Flooring, unlike a plain cast, rounds down below zero too: -0.5 falls in cell -1, not 0. This
// undoes the half-cell offset that Place adds.
glm::ivec2 KingdomObjectPool::CellOf(KingdomObjectType type, const engine::Object& object) const {
    glm::vec3 point = object.WorldPosition();
    if (IsMonsterKind(type)) {
        if (const std::optional<glm::vec3> start = setup::PatrolStart(object)) point = *start;
    }
    return {static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.z))};
}

// Survivors are moved down in place: with cells A, B, C in use and B dropped, C moves from index 2
// to 1 and both lists shrink to 2. Since indices shift, atCell is rebuilt from scratch at the end.
template <class Drop>
void KingdomObjectPool::ReleaseWhere(PoolUnit& unit, Drop drop) {
    // One walk that keeps the order of what stays, then the spare list in the order the others were met.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < unit.activeObjects.size(); ++i) {
        engine::Object* object = unit.activeObjects[i].TryGet();
        if (object == nullptr) continue;  // gone with its parent: nothing to keep or reuse
        if (drop(unit.activeCells[i])) {
            object->SetActive(false);
            unit.inactiveObjects.push_back(std::move(unit.activeObjects[i]));
            continue;
        }
        // The test keeps a handle from being moved onto itself while nothing has been dropped yet.
        if (kept != i) unit.activeObjects[kept] = std::move(unit.activeObjects[i]);
        unit.activeCells[kept] = unit.activeCells[i];
        ++kept;
    }
    unit.activeObjects.resize(kept);
    unit.activeCells.resize(kept);
    unit.atCell.clear();
    for (std::size_t i = 0; i < kept; ++i) unit.atCell[KeyOf(unit.activeCells[i])] = i;
}

// Cell (3, -2) puts the object at x 3.5 and z -1.5, its height unchanged. The new entry goes to
// the end of both lists, and atCell points to it.
void KingdomObjectPool::Place(PoolUnit& unit, engine::Object& object, glm::ivec2 cell) {
    object.SetWorldPosition(
        {static_cast<float>(cell.x) + 0.5f, object.WorldPosition().y, static_cast<float>(cell.y) + 0.5f});
    unit.activeObjects.emplace_back(object);
    unit.activeCells.push_back(cell);
    unit.atCell[KeyOf(cell)] = unit.activeObjects.size() - 1;
    if (!IsMonsterKind(unit.type)) object.SetActive(true);
}

engine::Object* KingdomObjectPool::GetObject(KingdomObjectType type, std::int32_t x, std::int32_t y,
                                             const PositionRange& range) {
    PoolUnit* unit = UnitOf(type);
    if (unit == nullptr) {
        engine::LogError("KingdomObjectPool: no pool of {}", engine::NameOf(type));
        return nullptr;
    }
    // Objects outside the window go back to the spare list; one walk does that for the whole window.
    if (!unit->swept || !(unit->sweptRange == range)) {
        // The walk runs only when the window differs from the last one swept, so asking for many
        // cells of one window costs a single walk.
        ReleaseWhere(*unit, [&range](glm::ivec2 cell) { return !range.Contains(cell.x, cell.y); });
        unit->sweptRange = range;
        unit->swept = true;
    }
    const glm::ivec2 cell{x, y};
    // An entry whose object is gone doesn't count as found. Place then points the cell at the
    // replacement, and the dead entry leaves with the next walk.
    if (const auto found = unit->atCell.find(KeyOf(cell)); found != unit->atCell.end()) {
        if (engine::Object* object = unit->activeObjects[found->second].TryGet()) return object;
    }
    while (!unit->inactiveObjects.empty()) {
        // Spares are taken from the front, the longest waiting first; those whose object is gone
        // are simply discarded.
        engine::Handle<engine::Object> spare = std::move(unit->inactiveObjects.front());
        unit->inactiveObjects.pop_front();
        if (engine::Object* object = spare.TryGet()) {
            Place(*unit, *object, cell);
            return object;
        }
    }
    engine::Object& copy = MakeCopy(*unit);
    // Place doesn't touch a monster's visibility, so a new copy has to be hidden here.
    if (IsMonsterKind(type)) copy.SetActive(false);
    ++unit->count;
    Place(*unit, copy, cell);
    return &copy;
}

void KingdomObjectPool::UpdateElements() {
    KingdomObjectHandler* handler = KingdomObjectHandler::instance.TryGet();
    if (handler == nullptr) return;
    for (PoolUnit& unit : pool) {
        // Trees and march lines are not judged by map elements; UpdateTrees and UpdateLines
        // release those.
        if (IsTreeKind(unit.type) || unit.type == KingdomObjectType::AttackLines) continue;
        // An object stays only if its cell still has an element that is not a big area.
        ReleaseWhere(unit, [handler](glm::ivec2 cell) {
            const KingdomElementsDataUnit* element = handler->GetElementObjectAtPosition(cell);
            return element == nullptr || element->isBigArea;
        });
    }
}

void KingdomObjectPool::UpdateTrees() {
    KingdomObjectHandler* handler = KingdomObjectHandler::instance.TryGet();
    if (handler == nullptr) return;
    for (KingdomObjectType kind : handler->trees) {
        PoolUnit* unit = UnitOf(kind);
        if (unit == nullptr) continue;
        ReleaseWhere(*unit, [handler](glm::ivec2 cell) { return handler->GetTreeObjectAtPosition(cell) == nullptr; });
    }
}

// Takes a spare line or makes a new one and leaves it hidden. The zero cell only keeps activeCells
// as long as activeObjects; atCell is left alone, as lines are not looked up by cell.
engine::Object* KingdomObjectPool::GetAttackLine() {
    PoolUnit* unit = UnitOf(KingdomObjectType::AttackLines);
    if (unit == nullptr) {
        engine::LogError("KingdomObjectPool: no pool of march lines");
        return nullptr;
    }
    while (!unit->inactiveObjects.empty()) {
        engine::Handle<engine::Object> spare = std::move(unit->inactiveObjects.front());
        unit->inactiveObjects.pop_front();
        if (engine::Object* line = spare.TryGet()) {
            unit->activeObjects.push_back(spare);
            unit->activeCells.emplace_back(0);
            return line;
        }
    }
    engine::Object& copy = MakeCopy(*unit);
    copy.SetActive(false);
    ++unit->count;
    unit->activeObjects.emplace_back(copy);
    unit->activeCells.emplace_back(0);
    return &copy;
}

// A line stays only if it was marked since the last call. Its mark is cleared here, so it must be
// marked again before the next call or it goes back to the spares.
void KingdomObjectPool::UpdateLines() {
    PoolUnit* unit = UnitOf(KingdomObjectType::AttackLines);
    if (unit == nullptr) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < unit->activeObjects.size(); ++i) {
        engine::Object* line = unit->activeObjects[i].TryGet();
        if (line == nullptr) continue;
        if (!setup::LineMarked(*line)) {
            line->SetActive(false);
            unit->inactiveObjects.push_back(std::move(unit->activeObjects[i]));
            continue;
        }
        setup::MarkLine(*line, false);
        if (kept != i) unit->activeObjects[kept] = std::move(unit->activeObjects[i]);
        ++kept;
    }
    unit->activeObjects.resize(kept);
    unit->activeCells.assign(kept, glm::ivec2(0));
}

// An end at the own castle answers true at once, even when no line is in use. Otherwise the lines
// in use are tried one by one.
bool KingdomObjectPool::AttackLineExists(glm::vec3 a, glm::vec3 b) const {
    if (const KingdomObjectHandler* handler = KingdomObjectHandler::instance.TryGet()) {
        if (glm::distance(a, handler->myCastle) < kSamePoint || glm::distance(b, handler->myCastle) < kSamePoint)
            return true;
    }
    const auto found = objPoolDictionary.find(KingdomObjectType::AttackLines);
    if (found == objPoolDictionary.end()) return false;
    for (const engine::Handle<engine::Object>& handle : pool[found->second].activeObjects) {
        const engine::Object* line = handle.TryGet();
        if (line != nullptr && setup::LineJoins(*line, a, b)) return true;
    }
    return false;
}

// Counts list entries, so one whose object is gone still counts until it is dropped from its list.
std::size_t KingdomObjectPool::ObjectCount() const {
    std::size_t total = 0;
    for (const PoolUnit& unit : pool) total += unit.activeObjects.size() + unit.inactiveObjects.size();
    return total;
}

}  // namespace world
