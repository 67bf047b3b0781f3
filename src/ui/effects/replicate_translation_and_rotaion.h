#pragma once
// Makes a target object follow a source object's position and rotation each frame. Note the names: `Global`
// copies the local values and `Local` the world values; scenes are set up with that meaning.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace ui {

class ReplicateTranslationAndRotaion final : public engine::Component {
public:
    enum class CordinateType { Local = 0, Global = 1 };

    ReplicateTranslationAndRotaion() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::Object> sourceObject;
    engine::Handle<engine::Object> targetObject;

    static void EquateTransform(const engine::Object& sourcePosition, engine::Object& targetPosition,
                                CordinateType cordinateType);

    void Update() override;
};

}  // namespace ui
