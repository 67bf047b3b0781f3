#pragma once
// One plot of the city, on the plot's object: its kind, its effects, and its id, which is the object's name and
// the server's plot id. A tap on the plot, or on the building standing on it, hands the plot to the city.

#include <string>

#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class ParticleSystem;
class BoxCollider;
}  // namespace engine

namespace city {

class BuildingBoostGlowIndicator;

class PlotElement3D final : public engine::Component {
public:
    EnumData::BuildingType buildingTypeEnum = EnumData::BuildingType::Urban;
    engine::Handle<engine::Object> constructionAnimationGO;
    engine::Handle<engine::ParticleSystem> destructionAnimationGO;
    engine::Handle<BuildingBoostGlowIndicator> boostGlowIndicator;
    engine::Handle<engine::BoxCollider> boxCollider;  // the plot's tap area
    engine::Handle<engine::Object> emptyPlot;         // the bare plot, shown while nothing stands here
    std::string plotID;

    const std::string& PlotId() const { return plotID; }
    void Awake() override;
    // Hands the plot to the city's manager.
    void PlotClicked();
    // Shows the bare plot or hides it under a building.
    void ShowEmpty(bool empty);
};

}  // namespace city
