#pragma once
// The map's objects, pooled by kind: for each kind a list of objects in use and a list of spare ones (hidden),
// so that moving the view shows and hides objects instead of making and destroying them. A copy is made only
// when a kind runs out of spare ones; objects are never destroyed while the scene lives.
//
// A map object is found again by its cell: the cell of its position, except for monsters, whose cell is the
// first point of their patrol, since a monster walks.

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "world/kingdom/kingdom_enums.h"
#include "world/kingdom/kingdom_records.h"

namespace engine {
class Object;
}

namespace world {

class KingdomObjectPool final : public engine::Component {
public:
    static inline engine::Handle<KingdomObjectPool> instance;

    // Makes one copy of a kind's template under the given parent.
    using Template = std::function<engine::Object&(engine::Object& parent)>;

    struct PoolUnit {
        std::vector<engine::Handle<engine::Object>> activeObjects;   // in use, shown
        std::deque<engine::Handle<engine::Object>> inactiveObjects;  // spare, hidden
        engine::Handle<engine::Object> parent;  // where copies go; the pool's own object when empty
        KingdomObjectType type = KingdomObjectType::ForestTree;
        std::int32_t count = 0;  // copies made at the start, then one more for each copy made after it
        Template prefab;
        // The cell each object in use stands for, in the order of `activeObjects`, and the reverse.
        std::vector<glm::ivec2> activeCells;
        std::unordered_map<std::int64_t, std::size_t> atCell;
        PositionRange sweptRange;  // the window whose outsiders were last taken back
        bool swept = false;
    };

    std::vector<PoolUnit> pool;
    std::unordered_map<KingdomObjectType, std::size_t> objPoolDictionary;  // kind to its unit in `pool`

    void Awake() override;

    // Makes each unit's first copies, hidden, and registers the units by kind.
    void GeneratePool();
    // The object of `type` on cell (x, y), reused when one stands there, else a spare one or a new copy, placed
    // on the cell's centre at its own height. Objects of the kind outside `range` go back to the spare list on
    // the way. Monsters are left hidden until their patrol is set. None (logged) for a kind without a pool.
    engine::Object* GetObject(KingdomObjectType type, std::int32_t x, std::int32_t y, const PositionRange& range);
    // Take back what the last answer no longer reports.
    void UpdateElements();
    void UpdateTrees();
    void UpdateLines();
    // A march line to be set, still hidden.
    engine::Object* GetAttackLine();
    // A line in use joins the two points (either way), or one of them is the own castle.
    bool AttackLineExists(glm::vec3 a, glm::vec3 b) const;

    // The unit of a kind, or none.
    PoolUnit* UnitOf(KingdomObjectType type);
    // The cell a pooled object stands for.
    glm::ivec2 CellOf(KingdomObjectType type, const engine::Object& object) const;
    // Copies in use and spare, over every kind.
    std::size_t ObjectCount() const;

private:
    engine::Object& MakeCopy(PoolUnit& unit);
    // Takes back, in one walk, every object of a unit for which `drop(cell)` holds.
    template <class Drop>
    void ReleaseWhere(PoolUnit& unit, Drop drop);
    void Place(PoolUnit& unit, engine::Object& object, glm::ivec2 cell);
};

}  // namespace world
