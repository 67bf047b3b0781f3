#include "army/gear/gear_cabinet.h"

#include "army/gear/gear_manager.h"

namespace army {

void GearCabinet::setColorScheme(int plevel) {
    maxLevel = plevel;
    const GearManager* gear = GearManager::instance.TryGet();
    engine::Image* image = cabinetImage.TryGet();
    if (gear == nullptr || image == nullptr) return;
    // A level without a colour keeps the last one.
    if (plevel >= 0 && static_cast<std::size_t>(plevel) < gear->levelViceColor.size()) {
        image->color = gear->levelViceColor[static_cast<std::size_t>(plevel)];
    }
}

}  // namespace army
