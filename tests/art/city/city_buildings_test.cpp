// The twenty-one buildings: each builds under its own name, about the size of its pad (the stronghold 11 wide and
// 17 high), with its badge above its roof and an outline of its own; copies share their meshes, so they draw
// together; the event animation waits switched off on the buildings that have one; an unknown name gives a house.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art/city/city_models.h"
#include "art/city/city_scene_fixture.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"

namespace {

// The grid is six cells a side and each cell is 1 m, so this one number serves both as a count and
// as metres.
constexpr std::size_t kCells = 6;
using Outline = std::array<float, kCells * kCells>;

// The height of the tallest thing over each cell of a 6 x 6 m grid round the building's middle: how it stands
// against the sky.
Outline OutlineOf(const engine::Mesh& mesh) {
    // Cells start at zero, so one that holds no vertex, or only vertices below y 0, reads as bare
    // ground.
    Outline heights{};
    for (const auto& vertex : mesh.vertices) {
        // Adding 3 moves the range -3 to 3 onto cells 0 to 5: x = 1.2 becomes 4.2 and lands in
        // column 4.
        const float x = std::floor(vertex.position.x + float(kCells) / 2),
                    z = std::floor(vertex.position.z + float(kCells) / 2);
        // The bounds are tested while the values are still floats, because turning a negative
        // float into std::size_t is undefined. Vertices further out than 3 m are dropped, so only
        // the middle of the 11 m stronghold counts.
        if (x < 0.0f || z < 0.0f || x >= float(kCells) || z >= float(kCells)) continue;
        // Rows run along z: column 4 in row 2 is cell 2 * 6 + 4 = 16.
        float& cell = heights[std::size_t(z) * kCells + std::size_t(x)];
        // Only vertices count, so a wide face with no vertex over a cell adds nothing to it.
        cell = std::max(cell, vertex.position.y);
    }
    return heights;
}

// The mean height difference per cell, in metres. The 0.3 asked for below means more than 10.8 m
// summed over the 36 cells, whether spread out or gathered in one tower.
float Difference(const Outline& a, const Outline& b) {
    float total = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i) total += std::abs(a[i] - b[i]);
    return total / float(a.size());
}

class CityBuildingsTest : public city_testing::CitySceneTest {
protected:
    // Hands back a reference to the renderer's own mesh, not a copy, so that tests can compare
    // addresses to see whether two models share it. The model must have a "Body" with a mesh.
    const engine::Mesh& Body(const art::BuildingModel& model) {
        return *model.object->Find("Body")->Require<engine::MeshRenderer>().mesh;
    }
};

TEST_F(CityBuildingsTest, EachBuildingHasItsSizeItsBadgeAboveTheRoofAndAnOutlineOfItsOwn) {
    const std::vector<std::string_view> names = art::BuildingNames();
    ASSERT_EQ(names.size(), 21u);
    // Keyed by name, so a name listed twice would overwrite its own outline and not be compared
    // with itself.
    std::map<std::string_view, Outline> outlines;
    for (const std::string_view name : names) {
        const art::BuildingModel model = art::BuildBuildingModel(*root, name);
        ASSERT_TRUE(model.object);
        EXPECT_EQ(model.object->Name(), name);
        const engine::Bounds bounds = Body(model).LocalBounds();
        const glm::vec3 size = bounds.max - bounds.min;
        // The width is the box's extent, but the height is its top above the model's origin.
        if (name == "Stronghold") {
            EXPECT_NEAR(size.x, 11.0f, 1.0f);
            EXPECT_NEAR(bounds.max.y, 17.0f, 1.0f);
        } else if (name != "Wall") {
            // The longer side decides, so a 3 by 5 m building passes. The wall is excused from
            // this check but not from the badge and outline checks.
            EXPECT_GT(std::max(size.x, size.z), 4.0f) << name << " is smaller than its pad";
            EXPECT_LT(std::max(size.x, size.z), 6.0f) << name << " spills off its pad";
        }
        float top = bounds.max.y;  // of the roof, or of a part that turns above it
        for (const auto& part : model.moving) {
            // Adds the part's offset to its mesh's top; the part's own rotation and scale do not
            // enter into it.
            top = std::max(top,
                           part->LocalPosition().y + part->Require<engine::MeshRenderer>().mesh->LocalBounds().max.y);
        }
        EXPECT_GE(model.height, top) << name << "'s badge would sit inside its roof";
        EXPECT_LE(model.height, top + 1.0f) << name << "'s badge floats off";
        outlines[name] = OutlineOf(Body(model));
    }
    // Starting b just after a visits each pair once: 21 outlines give 210 comparisons.
    for (auto a = outlines.begin(); a != outlines.end(); ++a) {
        for (auto b = std::next(a); b != outlines.end(); ++b) {
            EXPECT_GT(Difference(a->second, b->second), 0.3f) << a->first << " and " << b->first << " look alike";
        }
    }
}

TEST_F(CityBuildingsTest, CopiesOfABuildingShareItsMeshesSoTheyDrawAsOne) {
    const art::BuildingModel first = art::BuildBuildingModel(*root, "Farm");
    const art::BuildingModel second = art::BuildBuildingModel(*root, "Farm");
    EXPECT_EQ(&Body(first), &Body(second));
    ASSERT_EQ(first.moving.size(), second.moving.size());
    for (std::size_t i = 0; i < first.moving.size(); ++i) {
        EXPECT_EQ(first.moving[i]->Require<engine::MeshRenderer>().mesh,
                  second.moving[i]->Require<engine::MeshRenderer>().mesh);
    }
}

TEST_F(CityBuildingsTest, TheEventAnimationWaitsSwitchedOffAndTurnsTheMovingPartsWhenSwitchedOn) {
    for (const std::string_view name : {"Treasury", "Hospital"}) {
        const art::BuildingModel model = art::BuildBuildingModel(*root, name);
        ASSERT_FALSE(model.moving.empty()) << name;
        auto* animator = model.object->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << name;
        EXPECT_FALSE(animator->Enabled());
        EXPECT_EQ(animator->CurrentClip(), "event");
        const glm::quat resting = model.moving.front()->LocalRotation();
        // Ten frames are a sixth of a second. The comparison is exact, since a disabled animator
        // has no reason to write the rotation at all.
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(model.moving.front()->LocalRotation(), resting) << name << " moves while switched off";
        animator->SetEnabled(true);
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_NE(model.moving.front()->LocalRotation(), resting) << name << " stays still when switched on";
    }
}

TEST_F(CityBuildingsTest, AnUnknownNameIsLoggedAndGivesAPlainHouse) {
    std::vector<std::string> errors;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    const art::BuildingModel model = art::BuildBuildingModel(*root, "Lighthouse");
    // The sink refers to the local list, so it is removed before the first ASSERT, which could
    // leave the test early.
    engine::SetLogSink(nullptr);
    ASSERT_TRUE(model.object);
    EXPECT_EQ(model.object->Name(), "Lighthouse");
    EXPECT_GT(Body(model).TriangleCount(), 50u);
    EXPECT_GT(model.height, 2.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Lighthouse"), std::string::npos);
}

}  // namespace
