#pragma once
// A holder a developer fills in the scene: a template and lists of numbers. Nothing reads them.

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace ui {

class unlocker final : public engine::Component {
public:
    std::function<engine::Object&(engine::Object& parent)> prefab;
    std::vector<std::vector<int>> unlocks;
};

}  // namespace ui
