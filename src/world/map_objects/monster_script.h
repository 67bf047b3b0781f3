#pragma once
// A monster's two labels on the map: its level and its name.

#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace world {

class MonsterScript final : public engine::Component {
public:
    engine::Handle<engine::Label> monsterLevel;  // either may be absent
    engine::Handle<engine::Label> monsterName;

    // Each label shows its text, when it is there.
    void UpdateMonsterUI(std::string_view level, std::string_view name);
};

}  // namespace world
