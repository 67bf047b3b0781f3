#pragma once
// The first-generation urban building list, made when it starts.

#include "city/buildings/legacy/building_selection_model.h"

namespace city::legacy {

class UrbanBuildingFormationAndHandling final : public BuildingSelectionModel {
public:
    void Start() override { GenerateWholeList(0); }
};

}  // namespace city::legacy
