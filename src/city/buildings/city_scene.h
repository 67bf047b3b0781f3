#pragma once
// Puts the city's parts on the scene's city: a plot component, tap area, building site, destruction burst and
// boost glow on every plot, a building template of every kind with its level badge, and the managers.

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace city {

class BuildingManager;
class ResourceManager;

struct CityParts {
    BuildingManager* buildings = nullptr;
    ResourceManager* resources = nullptr;
};

// `managers` is always shown; `badgeCanvas` is a canvas root under the screens that takes no touches. The
// building manager is left asleep (its object hidden) so that the screens can give it their widgets first;
// WakeCity wakes it.
CityParts InstallCity(engine::Scene& scene, engine::Object& managers, engine::Object& badgeCanvas);
void WakeCity(const CityParts& parts);

}  // namespace city
