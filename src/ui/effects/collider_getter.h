#pragma once
// Holds a collider of the scene, for the feature that switches it on and off.

#include "engine/base/handle.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace ui {

class ColliderGetter final : public engine::Component {
public:
    engine::Handle<engine::Collider> col;
};

}  // namespace ui
