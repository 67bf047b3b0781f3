#pragma once
// Holds the aspect keeper of its object, taken when it is made. Our images keep their sprite's aspect
// themselves (preserveAspect), so the keeper is the object's image.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"

namespace ui {

class ARFratioAssigner final : public engine::Component {
public:
    engine::Handle<engine::Image> thisARF;

    void Awake() override { thisARF = Owner().GetComponent<engine::Image>(); }
};

}  // namespace ui
