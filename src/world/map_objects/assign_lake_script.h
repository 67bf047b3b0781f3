#pragma once
// A lake's three looks, one per lake size; the placement gives the lake's renderer the one that fits.

#include <memory>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace world {

class AssignLakeScript final : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<const engine::Material> smallLakeMaterial;
    std::shared_ptr<const engine::Material> mediumLakeMaterial;
    std::shared_ptr<const engine::Material> largeLakeMaterial;
};

}  // namespace world
