#pragma once
// The own panels of the producing buildings, the storehouse and the gymnos in the building's screen.

#include <string_view>

#include "engine/base/handle.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace city {

class GymnosManagerDeux;
class StoreHouseManagerDeux;
struct ProducerTexts;

// A producer's panel: its hourly production (with the resource's icon), whether it produces, and its boosts.
ProducerTexts BuildProducerPanel(engine::Object& panel, std::string_view icon);
void BuildStorehousePanel(engine::Object& panel, StoreHouseManagerDeux& storehouse);
void BuildGymnosPanel(engine::Object& panel, GymnosManagerDeux& gymnos);

}  // namespace city
