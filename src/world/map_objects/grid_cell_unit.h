#pragma once
// A marker that scene objects standing on a map cell carry; it holds nothing and does nothing.

#include "engine/scene/component.h"

namespace world {

class GridCellUnit final : public engine::CloneableComponent<GridCellUnit> {};

}  // namespace world
