#pragma once
// The first-generation rural building list, made when it starts.

#include "city/buildings/legacy/building_selection_model.h"

namespace city::legacy {

class RuralBuildingFormationAndHandling final : public BuildingSelectionModel {
public:
    void Start() override { GenerateWholeList(1); }
};

}  // namespace city::legacy
