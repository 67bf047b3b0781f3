#pragma once
// The first-generation upgrade screen of a placed building: it only remembers which building and plot it was
// opened for.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace city::legacy {

class BuildingUpdatePopUpHandling final : public engine::Component {
public:
    static inline engine::Handle<BuildingUpdatePopUpHandling> instance;
    std::string currentHoldingID;
    std::string currentHoldingPlotID;
    engine::Handle<engine::Label> nameOfBuilding;
    engine::Handle<engine::Label> descriptionText;
    engine::Handle<engine::Image> picOfBuilding;

    void Awake() override { instance = engine::Handle<BuildingUpdatePopUpHandling>(*this); }
    void Start() override;

    void SetCurrentBuildingUpdateID(const std::string& id, const std::string& plotId);
    void DeconstructBuild() {}
};

}  // namespace city::legacy
