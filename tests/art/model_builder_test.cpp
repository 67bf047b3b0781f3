// The model builder: a seed gives the same model every run, faces point outwards, walls darken towards their
// foot, unlit parts keep their colour, and the palette converts both ways.
#include <gtest/gtest.h>

#include "art/model/building_parts.h"
#include "art/model/model_builder.h"
#include "art/model/nature_parts.h"
#include "art/model/terrain.h"
#include "art/palette.h"

namespace {

// Red sits in the lowest byte, then green, then blue, and the top byte is ignored: 0x0070D0FF
// gives 1.0, 208/255 and 112/255.
glm::vec3 Unpack(std::uint32_t color) {
    return glm::vec3(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF) / 255.0f;
}

TEST(ModelBuilder, TheSameSeedBuildsTheSameModel) {
    const auto build = [](std::uint32_t seed) {
        art::ModelBuilder b(seed);
        art::Broadleaf(b, true);
        art::Masonry(b, {0, 0, 0}, {3, 2, 3});
        return b.Finish("tree");
    };
    const auto a = build(9), same = build(9), other = build(10);
    // A fatal check, because the loop below uses one index for both vertex lists.
    ASSERT_EQ(a->vertices.size(), same->vertices.size());
    for (std::size_t i = 0; i < a->vertices.size(); ++i) {
        ASSERT_EQ(a->vertices[i].position, same->vertices[i].position);
        ASSERT_EQ(a->vertices[i].color, same->vertices[i].color);
    }
    // Differing vertex counts already settle it and skip the loop, so `other` is indexed only when
    // both lists have the same length.
    bool differs = a->vertices.size() != other->vertices.size();
    for (std::size_t i = 0; !differs && i < a->vertices.size(); ++i)
        differs = a->vertices[i].color != other->vertices[i].color;
    EXPECT_TRUE(differs) << "another seed varies the shades";
}

TEST(ModelBuilder, FacesPointOutwardsAndWallsDarkenAtTheFoot) {
    art::ModelBuilder b;
    // The box stands on the ground from y = 0 to y = 2, which makes (0, 1, 0) its centre, the
    // inside point used below.
    b.Place({0, 0, 0}, 0.0f, 1.0f, [&] { b.Box({0, 0, 0}, {2, 2, 2}, art::Linear(art::colors::Stone)); });
    const auto box = b.Finish("box");
    ASSERT_EQ(box->TriangleCount(), 12u);
    // Both start beyond their range, so the first wall vertex at each height replaces them.
    float footShade = 1e9f, topShade = 0.0f;
    for (std::size_t t = 0; t < box->indices.size(); t += 3) {
        const auto& v0 = box->vertices[box->indices[t]];
        const auto& v1 = box->vertices[box->indices[t + 1]];
        const auto& v2 = box->vertices[box->indices[t + 2]];
        // The cross product follows the index order, so swapping two indices of a triangle flips
        // its sign. In a convex box, an outward face has a positive dot product with the direction
        // from the centre to that face.
        const glm::vec3 wound = glm::cross(v1.position - v0.position, v2.position - v0.position);
        const glm::vec3 centre = (v0.position + v1.position + v2.position) / 3.0f;
        EXPECT_GT(glm::dot(wound, centre - glm::vec3(0, 1, 0)), 0.0f) << "counter-clockwise seen from outside";
        EXPECT_GT(glm::dot(v0.normal, centre - glm::vec3(0, 1, 0)), 0.0f);
        for (const auto* v : {&v0, &v1, &v2}) {
            // The top and bottom faces share the heights tested here but are not walls, so their
            // shades must not enter the minimum or maximum.
            if (std::abs(v->normal.y) > 0.5f) continue;  // walls only
            const float shade = Unpack(v->color).g;
            if (v->position.y < 0.01f) footShade = std::min(footShade, shade);
            if (v->position.y > 1.99f) topShade = std::max(topShade, shade);
        }
    }
    // 74% of the colour in linear light at the foot, within the faces' 3% jitter.
    const float ratio = art::ToLinear(glm::vec3(footShade)).x / art::ToLinear(glm::vec3(topShade)).x;
    // The darkest foot over the lightest top is the lowest ratio jitter can give: 0.74 * 0.97 /
    // 1.03 is about 0.70, inside the allowed 0.68 to 0.80.
    EXPECT_NEAR(ratio, 0.74f, 0.06f);
}

TEST(ModelBuilder, UnlitPartsAreMarkedAndKeepTheirColour) {
    art::ModelBuilder b;
    b.Place({0, 0, 0}, 0.0f, 1.0f, [&] { art::Window(b, {0, 0.2f, 0}); });
    const auto window = b.Finish("window");
    int glowing = 0;
    for (const auto& v : window->vertices) {
        if (v.unlit < 0.5f) continue;
        ++glowing;
        EXPECT_NEAR(Unpack(v.color).r, 1.0f, 0.04f);  // #FFD070, only its jitter
    }
    // Without this count the test would also pass on a window with no unlit vertex at all.
    EXPECT_GT(glowing, 0);
}

TEST(Palette, ConvertsBetweenSrgbAndLinear) {
    const glm::vec3 grass = art::Srgb(art::colors::Grass);
    EXPECT_NEAR(grass.r, 0x7D / 255.0f, 1e-6f);
    const glm::vec3 back = art::ToSrgb(art::Linear(art::colors::Grass));
    EXPECT_NEAR(glm::distance(back, grass), 0.0f, 1e-5f);
}

TEST(Terrain, PondsSinkBelowTheWaterAndPathsKeepGroundFree) {
    art::Terrain terrain;
    terrain.AddPond({{0, 0}, {5, 4}});
    terrain.AddPath({{{-20, 10}, {20, 10}}, 2.3f, 1});
    EXPECT_LT(terrain.Height(0, 0), terrain.WaterLevel());
    EXPECT_FLOAT_EQ(terrain.Height(0, 20), 0.0f);
    // Setting the rise lowers the land around it instead of lifting the town, so (0, 20) drops
    // from 0 to -2.2 while (0, 40) stays at 0.
    terrain.SetRise({0, 40}, {10, 10});
    EXPECT_FLOAT_EQ(terrain.Height(0, 40), 0.0f) << "the town on its rise";
    EXPECT_FLOAT_EQ(terrain.Height(0, 20), -2.2f) << "the land below it";
    EXPECT_LT(terrain.Height(0, 0), terrain.WaterLevel()) << "ponds sink with the land";
    EXPECT_FALSE(terrain.Free({0, 28}, 0.0f)) << "on the rise's slope";
    EXPECT_FALSE(terrain.Free({0, 0}, 0.0f)) << "in the pond";
    EXPECT_FALSE(terrain.Free({0, 10.5f}, 0.0f)) << "on the path";
    // This must hold before Occupy, so that the refusal after it can come only from the occupied
    // circle, whose radius of 1 covers a point 0.5 away.
    EXPECT_TRUE(terrain.Free({0, 20}, 0.0f));
    terrain.Occupy({0, 20}, 1.0f);
    EXPECT_FALSE(terrain.Free({0, 20.5f}, 0.0f));
}

}  // namespace
