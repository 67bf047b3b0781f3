#pragma once
// Makes the icon of an exhausted resource blink between two colours on the resource bar; the others stay
// white. The bar calls CheckFinishStatus with each stock whenever it rewrites its amounts; the icons are listed
// in resource order (food, wood, stone, ore, silver).

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace ui {

class ResourceAlphaSwitcher final : public engine::Component {
public:
    // The positions in resourceImageLists; the same numbers as the game's resource names.
    enum ResourceIndex { Food = 0, Wood = 1, Stone = 2, Ore = 3, Silver = 4 };

    struct ResourceImageUnit {
        engine::Handle<engine::Image> resourceImage;
        bool finished = false;
    };

    ResourceAlphaSwitcher() : Component(engine::kUpdatePhase) {}

    std::vector<ResourceImageUnit> resourceImageLists;
    glm::vec4 color1{1.0f};
    glm::vec4 color2{1.0f, 0.3f, 0.3f, 0.35f};
    float speed = 2.0f;
    float timeLength = 1.0f;

    // Marks the resource exhausted at 0 or less and clears the mark otherwise. An index with no icon is logged
    // and changes nothing.
    void CheckFinishStatus(std::int64_t val, int resourceNameEnum);

    void Update() override;
};

}  // namespace ui
