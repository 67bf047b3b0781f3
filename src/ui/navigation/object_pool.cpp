/*
 * Builds rows on request from a table of templates that other code fills. The lookup by name does
 * the work: the positioned overload and the one by index both go through it, so they share its
 * checks, its logging and its null result.
 */
#include "ui/navigation/object_pool.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace ui {

void ObjectPool::Awake() {
    // The first singleton to wake keeps the slot while its handle is live; a later one does not
    // replace it.
    if (isSingleton && !instance) instance = engine::Handle<ObjectPool>(*this);
}

engine::Object* ObjectPool::GetObjectFromPool(std::string_view name) {
    for (const PoolUnit& unit : Pool) {
        if (unit.name != name) continue;
        // The parent is held by handle and may be gone by now, so it is resolved on each call.
        engine::Object* parent = unit.parent.TryGet();
        if (parent == nullptr || !unit.objectToPool) {
            engine::LogWarning("pool: the template {} has no parent to go under", name);
            return nullptr;
        }
        engine::Object& row = unit.objectToPool(*parent);
        row.SetName(std::string(name));
        row.SetActive(true);
        return &row;
    }
    engine::LogWarning("pool: no template is called {}", name);
    return nullptr;
}

engine::Object* ObjectPool::GetObjectFromPool(std::string_view name, glm::vec3 position, glm::vec3 rotation) {
    engine::Object* row = GetObjectFromPool(name);
    if (row != nullptr) {
        row->SetWorldPosition(position);
        row->SetWorldEulerAngles(rotation);
    }
    return row;
}

engine::Object* ObjectPool::GetObjectFromPool(std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= Pool.size()) {
        engine::LogWarning("pool: no template at {}", id);
        return nullptr;
    }
    // The index is turned into a name and searched again, so names must differ: were units 0 and 2
    // to share one, id 2 would build from unit 0.
    return GetObjectFromPool(std::string(Pool[static_cast<std::size_t>(id)].name));
}

void ObjectPool::ReturnObjectToPool(engine::Object& object) { engine::Destroy(object); }

std::vector<std::int32_t> ObjectPool::GetPoolSizes() const {
    std::vector<std::int32_t> sizes;
    sizes.reserve(Pool.size());
    for (const PoolUnit& unit : Pool) sizes.push_back(unit.size);
    return sizes;
}

std::int32_t ObjectPool::GetTotalPoolSize() const {
    std::int32_t total = 0;
    for (const PoolUnit& unit : Pool) total += unit.size;
    return total;
}

}  // namespace ui
