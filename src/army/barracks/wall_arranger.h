#pragma once
// Lays out copies of a wall segment in a line, once, on the first frame after it is asked to (the armoury's
// side walls are built so when the scene starts).

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace army {

enum class TranslationExis : std::uint8_t { X = 0, Y = 1, Z = 2 };

class WallArranger final : public engine::Component {
public:
    WallArranger() : Component(engine::kUpdatePhase) {}

    bool initArange = true;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees, in world space
    glm::vec3 scale{1.0f};
    engine::Handle<engine::Object> objectSpawnner;
    engine::Handle<engine::Object> wallObject;
    int objectsTotal = 0;
    float startPosition = 0.0f;
    float objectLength = 1.0f;
    TranslationExis exisToChange = TranslationExis::X;

    void Update() override;
    void ArrangeWalls();
};

}  // namespace army
