#pragma once
// What the map's model files share: the scale from the metres they are shaped in to map cells, and the
// builders of each group of models. Only the model cache calls the builders.

#include "art/model/model_builder.h"
#include "art/palette.h"

namespace art::kingdom {

// look.md draws a map cell 7.2 m wide; the game's cell is one unit.
inline constexpr float kCellMetres = 7.2f;
inline constexpr float kToCells = 1.0f / kCellMetres;

enum class CastleLook { Default, DarkStone, Special };
void Castle(ModelBuilder& b, CastleLook look);
void CentrePillar(ModelBuilder& b);
void CastleFire(ModelBuilder& b);
void CaptiveCage(ModelBuilder& b);

void AngelOfDeath(ModelBuilder& b);
void Anubis(ModelBuilder& b);
void FireMonster(ModelBuilder& b);
void Minotaur(ModelBuilder& b);
void Werewolf(ModelBuilder& b);

void Quarry(ModelBuilder& b);
void SilverMine(ModelBuilder& b);
void OreMine(ModelBuilder& b);
void LumberCamp(ModelBuilder& b);
void Farm(ModelBuilder& b);
void GoldMine(ModelBuilder& b);
void Encampment(ModelBuilder& b);
void TileFlag(ModelBuilder& b);

void ForestTrees(ModelBuilder& b);
void BurntTrees(ModelBuilder& b);
void ThornyTrees(ModelBuilder& b);
void RockMountain(ModelBuilder& b);
void SandMountain(ModelBuilder& b);
void Volcano(ModelBuilder& b);
void Skull(ModelBuilder& b);
void Skeleton(ModelBuilder& b);
// These two are shaped in cells: a unit square round the origin.
void LakeWater(ModelBuilder& b);  // in the x-y plane, facing -z
void LavaLake(ModelBuilder& b);   // in the x-z plane
void GroundTile(ModelBuilder& b);
void GridLines(ModelBuilder& b);
void Region(ModelBuilder& b, bool volcanic);
void BorderWall(ModelBuilder& b, int length);
void ShieldDome(ModelBuilder& b);

}  // namespace art::kingdom
