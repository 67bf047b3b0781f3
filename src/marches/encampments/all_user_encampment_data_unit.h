#pragma once
// One row of the encampment list: the troops the encampment holds, its cell, and the button that moves the map
// camera there.

#include <cstdint>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace marches {

class AllUserEncampmentDataUnit final : public engine::CloneableComponent<AllUserEncampmentDataUnit> {
public:
    engine::Handle<engine::Label> troopCountText;
    engine::Handle<engine::Label> cordinateText;
    std::int64_t totalTroopCount = 0;
    std::int32_t xCordinate = 0;
    std::int32_t yCordinate = 0;

    void Populatefields(std::int64_t troopCountTotal, std::int32_t x, std::int32_t y);
    void GoToEncampment();
};

}  // namespace marches
