// A march line lies on the ground from its start to its end, red or cyan.
#include <gtest/gtest.h>

#include "engine/render/world_sprite.h"
#include "world/kingdom/kingdom_enums.h"
#include "world/map_objects/attack_line.h"
#include "world/map_objects/map_objects_fixture.h"

namespace {

using map_objects_test::MapObjectsTest;

class AttackLineTest : public MapObjectsTest {};

TEST_F(AttackLineTest, ALineFromOneCellToAnotherIsAsLongAsTheGapAndLiesFlatAlongIt) {
    engine::Object& object = world::MakeKingdomTemplate(world::KingdomObjectType::AttackLines, *map);
    auto& line = object.Require<world::AttackLine>();
    line.SetLine(world::AttackLineColor::Red, {0, 1, 0}, {3, 1, 4});
    EXPECT_TRUE(Shown(&object));
    EXPECT_TRUE(line.isActive);
    const engine::WorldSprite& strip = *line.spriteRenderer;
    EXPECT_FLOAT_EQ(strip.size.x, 5.0f);
    EXPECT_FLOAT_EQ(strip.size.y, line.notifierTileSize);
    const glm::vec3 at = object.WorldPosition();
    EXPECT_NEAR(glm::distance(at, glm::vec3(1.5f, 1.0f + line.troopHeight, 2.0f)), 0.0f, 1e-5f);
    // The strip's length runs along the march and its face looks up.
    const engine::Object& face = strip.Owner();
    const glm::vec3 along = glm::normalize(glm::vec3(face.WorldMatrix()[0]));
    const glm::vec3 up = glm::normalize(glm::vec3(face.WorldMatrix()[1]));
    // The picture's x runs from the end back to the start, so its arrows, which point to its left, point the
    // way the march goes.
    EXPECT_NEAR(glm::dot(along, glm::vec3(0.6f, 0.0f, 0.8f)), -1.0f, 1e-4f);
    EXPECT_NEAR(std::abs(up.y), 1.0f, 1e-4f);
    EXPECT_EQ(strip.color, glm::vec4(1, 0, 0, 1));

    line.SetLine(world::AttackLineColor::Blue, {3, 1, 4}, {0, 1, 0});
    EXPECT_EQ(strip.color, glm::vec4(0, 1, 1, 1)) << "full cyan";
    EXPECT_EQ(line.startPoint, glm::vec3(3, 1, 4));
    line.SetLine(static_cast<world::AttackLineColor>(5), {0, 1, 0}, {0, 1, 2});
    EXPECT_EQ(strip.color, glm::vec4(0, 1, 1, 1)) << "another colour leaves the tint";
    EXPECT_FLOAT_EQ(strip.size.x, 2.0f);
}

}  // namespace
