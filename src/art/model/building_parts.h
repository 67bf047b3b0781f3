#pragma once
// The parts buildings are made of, in metres: roofs, walls, towers, doors, windows and their trim. Each draws
// into a ModelBuilder at its current placement; `base` is the middle of a part's foot.

#include <functional>

#include "art/model/attachments.h"
#include "art/model/model_builder.h"
#include "art/palette.h"

namespace art {

// Runs `side(width, halfDepth, index)` once for each of the four sides of a w x d footprint at (x, z), turned so
// that the side lies at +halfDepth along z, spanning x.
void Sides(ModelBuilder& b, float x, float z, float width, float depth,
           const std::function<void(float, float, int)>& side);

// A pointed roof of `courses` stepped rings, lighter towards the tip, with a gilt finial unless `finial` is false.
void Cone(ModelBuilder& b, glm::vec3 base, float radius, float height, Hex color, int sides = 10, int courses = 4,
          bool finial = true);
// The four-course stepped hip roof; `flatTop` (0-1) leaves a share of the top open for a tower to rise from.
void HipRoof(ModelBuilder& b, glm::vec3 base, float width, float depth, float height, Hex color, int courses = 4,
             float flatTop = 0.0f);
// A gable roof with its ridge along z; its end walls take `wall`, the tiles overhang by `overhang`.
void GableRoof(ModelBuilder& b, glm::vec3 base, float width, float height, float depth, Hex color, Hex wall,
               float overhang = 0.3f, Hex trim = colors::Timber);
// A round-topped opening in the plane z = base.z, `thickness` proud of it.
void Arch(ModelBuilder& b, glm::vec3 base, float width, float height, Hex color, float thickness = 0.1f);
void Door(ModelBuilder& b, glm::vec3 base, float width, float height, Hex color = colors::Timber);
// A window with its frame and sill; lit ones glow (unlit #FFD070).
void Window(ModelBuilder& b, glm::vec3 base, float width = 0.42f, float height = 0.75f, bool lit = true);
// A stone block with raised bricks and corner quoins.
void Masonry(ModelBuilder& b, glm::vec3 base, glm::vec3 size, Hex color = colors::Stone);
// A plastered block with timber posts, rails, braces and lit windows.
void TimberFrame(ModelBuilder& b, glm::vec3 base, glm::vec3 size, bool windows = true);
// Battlements around a w x d top at height base.y.
void Crenellation(ModelBuilder& b, glm::vec3 base, float width, float depth, Hex color = colors::Stone);
// A hanging banner whose top edge is at `top`.
void Banner(ModelBuilder& b, glm::vec3 top, float width, float height, Hex color = colors::War);

enum class TowerShape { Round, Square };
struct TowerStyle {
    TowerShape shape = TowerShape::Round;
    bool roof = true;  // a conical (or pyramid) roof; otherwise battlements
    Hex roofColor = colors::Royal;
    float roofHeight = 0.0f;  // 0: 2.5 x radius
    Hex stone = colors::Stone;
    bool flag = false;
    Hex flagColor = colors::War;
};
void Tower(ModelBuilder& b, Attachments& out, glm::vec3 base, float radius, float height, const TowerStyle& style);

// A curtain wall from a to b on the ground, with walkway and merlons; its ends meet towers.
void WallSegment(ModelBuilder& b, glm::vec3 a, glm::vec3 c);
// A gatehouse across the line a-b: a taller block with an arched gate facing +z of the line's normal.
void Gatehouse(ModelBuilder& b, Attachments& out, glm::vec3 a, glm::vec3 c);
// A chimney standing on a roof at `base`; its mouth is noted for smoke.
void Chimney(ModelBuilder& b, Attachments& out, glm::vec3 base, float height);
// A flag pole; the waving cloth is noted, not built.
void FlagPole(ModelBuilder& b, Attachments& out, glm::vec3 base, float height, Hex color, float scale = 1.0f);

}  // namespace art
