#pragma once
// The recipes behind the army's models, one function a kind, each building into the builder it is given. The
// shared looks of the four tiers live here too, so that a tier dresses alike in every type.

#include <string_view>

#include "art/army/army_models.h"
#include "art/model/figure_parts.h"
#include "art/model/model_builder.h"

namespace art::army_recipes {

// The dress of a tier (1 peasants ... 4 knights) in the army's colour.
FigureLook TierLook(int tier);
// Timber of the engines and traps of a tier: raw plank, dark timber, iron-banded, gilt-trimmed.
struct WoodLook {
    Color wood, dark, fittings, cloth;
    bool gilt = false;
};
WoodLook TierWood(int tier);

// Foot, horse and bow (troop_figures.cpp).
void Spearman(ModelBuilder& b);
void Footman(ModelBuilder& b);
void Halberdier(ModelBuilder& b);
void RoyalGuard(ModelBuilder& b);
void ScoutRider(ModelBuilder& b);
void Horseman(ModelBuilder& b);
void Lancer(ModelBuilder& b);
void Paladin(ModelBuilder& b);
void Slinger(ModelBuilder& b);
void Bowman(ModelBuilder& b);
void Crossbowman(ModelBuilder& b);
void LongbowMaster(ModelBuilder& b);
// The one a model falls back on.
void PlainFigure(ModelBuilder& b);

// Engines (siege_engines.cpp).
void BatteringRam(ModelBuilder& b);
void Catapult(ModelBuilder& b);
void Trebuchet(ModelBuilder& b);
void SiegeTower(ModelBuilder& b);

// Traps (traps.cpp).
void SpikedPit(ModelBuilder& b);
void Caltrops(ModelBuilder& b);
void RollingLogs(ModelBuilder& b);
void BurningOil(ModelBuilder& b);

// Heroes (hero_figures.cpp): false for a key that names no hero, having built nothing.
bool Hero(ModelBuilder& b, std::string_view heroId, HeroPose pose);

// A wheel of `radius` turning about x, its hub at `hub`.
void Wheel(ModelBuilder& b, glm::vec3 hub, float radius, const WoodLook& look);

}  // namespace art::army_recipes
