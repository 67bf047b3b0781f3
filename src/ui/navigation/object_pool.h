#pragma once
// A manager's table of named row templates. Nothing is reused: every row is a fresh copy under its unit's
// parent, and returning a row destroys it. A name or index that no unit has gives no row (logged).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace ui {

struct PoolUnit {
    std::string name;                                                     // the template's object name
    std::function<engine::Object&(engine::Object& parent)> objectToPool;  // builds one row
    std::int32_t size = 0;
    engine::Handle<engine::Object> parent;
};

class ObjectPool final : public engine::Component {
public:
    static inline engine::Handle<ObjectPool> instance;

    bool isSingleton = false;
    std::vector<PoolUnit> Pool;

    void Awake() override;

    engine::Object* GetObjectFromPool(std::string_view name);
    engine::Object* GetObjectFromPool(std::string_view name, glm::vec3 position, glm::vec3 rotation);
    engine::Object* GetObjectFromPool(std::int32_t id);
    static void ReturnObjectToPool(engine::Object& object);
    std::vector<std::int32_t> GetPoolSizes() const;
    std::int32_t GetTotalPoolSize() const;
};

}  // namespace ui
