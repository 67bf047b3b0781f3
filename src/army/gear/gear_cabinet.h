#pragma once
// One slot of the hero's gear cabinet; its `type` is the gear type it holds. Its colour is the level of the
// worn gear, or of the best owned one.

#include "core/frame/identity.h"
#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"

namespace army {

class GearCabinet final : public core::Identity {
public:
    using core::Identity::Identity;

    int maxLevel = 0;
    engine::Handle<engine::Image> cabinetImage;
    engine::Handle<engine::Object> noGearEquipped;

    void setColorScheme(int plevel);
};

}  // namespace army
