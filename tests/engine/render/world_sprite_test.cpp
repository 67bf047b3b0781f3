// A flat picture in the scene: one quad stretched over its size, or repeated along its width.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/scene_fixture.h"
#include "engine/render/world_sprite.h"

namespace {

// Runs a table of widths and tile lengths through WorldSprite's EmitQuads and checks how many
// quads come out and where the last one ends, in the texture and in space.
class WorldSpriteTest : public testing_scene::SceneTest {};

TEST_F(WorldSpriteTest, ARepeatedPictureTilesItsWidthAndCutsTheLastOneShort) {
    engine::Object& eye = Make("Eye", {0, 10, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    auto& sprite = Make("Line").AddComponent<engine::WorldSprite>();
    sprite.faceCamera = false;
    // With the pivot at the left edge and the object at x 0, the strip's far edge lies at x =
    // width.
    sprite.pivot = {0.0f, 0.5f};
    sprite.sprite.uv = {0.25f, 0.0f, 0.75f, 1.0f};
    struct Case {
        float width, tile;
        std::size_t quads;
        float lastU1;  // where the last quad's picture ends
    };
    // A tile length of 0 means one stretched quad. 0.9 / 0.25 = 3.6 gives four quads, the last
    // showing 0.6 of the picture: 0.25 + 0.6 * 0.5 = 0.55. A strip shorter than one tile keeps the
    // whole picture, and the count stops at 1024.
    const Case cases[] = {{1.0f, 0.0f, 1, 0.75f},
                          {1.0f, 0.25f, 4, 0.75f},
                          {0.9f, 0.25f, 4, 0.55f},
                          {0.2f, 0.25f, 1, 0.75f},
                          {5000.0f, 0.001f, 1024, 0.75f}};
    for (const Case& c : cases) {
        sprite.size = {c.width, 0.2f};
        sprite.tileLength = c.tile;
        engine::WorldQuads quads;
        sprite.EmitQuads(quads, camera);
        ASSERT_EQ(quads.vertices.size(), c.quads * 4) << c.width << " by " << c.tile;
        const auto& last = quads.vertices[quads.vertices.size() - 3];  // the last quad's far edge
        EXPECT_NEAR(last.uv.x, c.lastU1, 1e-4f) << c.width << " by " << c.tile;
        if (c.quads < 1024) EXPECT_NEAR(last.position.x, c.width, 1e-4f) << "the strip ends where it should";
    }
}

}  // namespace
