// The buildings of the land outside the wall (quarry, mine, farm, logging camp), and the three that the city has
// from its first day: the gatehouse of the town wall, the stronghold and the graveyard.
#include <cmath>

#include "art/city/building_shape.h"
#include "art/model/building_parts.h"
#include "art/model/buildings.h"
#include "art/model/nature_parts.h"
#include "art/model/prop_parts.h"
#include "art/palette.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265358979f;

// A low mound of earth, the ground of the rural buildings.
void Yard(ModelBuilder& b, float radius) {
    b.Cylinder({0, -0.4f, 0}, radius, radius * 0.92f, 0.5f, 12, Linear(colors::Earth));
    b.Cylinder({0, 0.1f, 0}, radius * 0.92f, radius * 0.9f, 0.05f, 12, Linear(colors::EarthTop));
}

void Log(ModelBuilder& b, glm::vec3 a, glm::vec3 c, float radius) {
    b.Beam(a, c, radius * 2, Linear(colors::Plank) * 0.8f);
}

}  // namespace

void Quarry(BuildingShape& s) {
    ModelBuilder& b = s.b;
    Yard(b, 2.6f);
    // A grey crag cut into steps, pale blocks stacked before it and a wooden hoist lifting one.
    b.Blob({-0.3f, 0.9f, -1.1f}, {2.2f, 1.7f, 1.3f}, Linear(colors::Rock), 1, 0.12f);
    b.Blob({1.2f, 0.6f, -1.3f}, {1.1f, 1.2f, 0.9f}, Linear(colors::RockDark), 0, 0.15f);
    const Color cut = Linear(colors::Stone);
    b.Box({-0.6f, 0.1f, -0.2f}, {2.4f, 0.7f, 0.8f}, cut * 0.9f);
    b.Box({-0.9f, 0.8f, -0.5f}, {1.6f, 0.7f, 0.7f}, cut * 0.85f);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x = -1.6f + 0.62f * float(column), z = 0.9f + 0.62f * float(row);
            b.Box({x, 0.1f, z}, {0.52f, 0.42f, 0.48f}, cut * b.Random(0.92f, 1.05f));
        }
    }
    b.Box({-1.3f, 0.52f, 0.9f}, {0.52f, 0.42f, 0.48f}, cut);
    b.Beam({1.5f, 0.1f, 0.7f}, {1.5f, 2.8f, 0.7f}, 0.14f, Linear(colors::Timber));
    b.Beam({1.5f, 2.7f, 0.7f}, {0.4f, 2.9f, 0.3f}, 0.1f, Linear(colors::Timber));
    b.Box({0.45f, 2.2f, 0.3f}, {0.03f, 0.7f, 0.03f}, Linear(colors::Dark));
    b.Box({0.45f, 1.8f, 0.3f}, {0.45f, 0.4f, 0.4f}, cut);
    b.Box({1.9f, 0.1f, 1.7f}, {0.8f, 0.45f, 0.6f}, Linear(colors::Plank));
}

void Mine(BuildingShape& s) {
    ModelBuilder& b = s.b;
    Yard(b, 2.6f);
    // A pale rocky peak with a timbered mouth, lumps of orange ore about it and a cart on rails.
    b.Place({0.1f, 0.0f, -0.9f}, 0.4f, 1.0f, [&] {
        constexpr int kCourses = 4;
        for (int i = 0; i < kCourses; ++i) {
            const float t0 = float(i) / kCourses, t1 = float(i + 1) / kCourses;
            b.Cylinder({0, 3.2f * t0, 0}, 2.2f * (1 - t0) + 0.1f, 2.2f * (1 - t1) + 0.05f, 3.2f / kCourses, 6,
                       Mix(Linear(colors::RockDark), Linear(colors::Rock), 0.4f + 0.6f * t0), nullptr, 0.1f);
        }
    });
    b.Blob({1.4f, 0.4f, -0.3f}, {0.8f, 0.7f, 0.7f}, Linear(colors::Rock), 0, 0.2f);
    b.Box({0, 0.1f, 0.45f}, {1.4f, 1.4f, 0.7f}, Linear(colors::Dark));
    for (const float x : {-0.75f, 0.75f}) b.Box({x, 0.1f, 0.85f}, {0.22f, 1.6f, 0.22f}, Linear(colors::Timber));
    b.Box({0, 1.7f, 0.85f}, {1.9f, 0.24f, 0.28f}, Linear(colors::Timber));
    GableRoof(b, {0, 1.82f, 0.85f}, 2.1f, 0.6f, 0.5f, colors::Plank, colors::Timber, 0.1f);
    b.Unlit([&] { b.Box({-0.45f, 1.05f, 0.98f}, {0.12f, 0.2f, 0.12f}, Linear(colors::Fire)); });
    for (const glm::vec3 ore :
         {glm::vec3(-1.5f, 0.25f, 0.6f), glm::vec3(-1.1f, 0.2f, 1.3f), glm::vec3(1.3f, 0.25f, 0.9f),
          glm::vec3(1.7f, 0.2f, 1.5f), glm::vec3(-1.8f, 0.3f, -0.2f)}) {
        b.Blob(ore, glm::vec3(b.Random(0.16f, 0.26f)), Linear(colors::Trade), 0, 0.25f);
    }
    for (const float x : {-0.3f, 0.3f}) b.Box({x, 0.1f, 1.6f}, {0.06f, 0.05f, 1.7f}, Linear(colors::Slate));
    b.Box({0, 0.2f, 1.8f}, {0.8f, 0.45f, 0.6f}, Linear(colors::Plank), 1.15f);
    b.Blob({0, 0.7f, 1.8f}, {0.35f, 0.18f, 0.25f}, Linear(colors::Trade));
}

void Farm(BuildingShape& s) {
    ModelBuilder& b = s.b;
    // A wheat field with a small windmill at its corner.
    b.At({0.4f, 0.0f, 0.4f}, 0.0f, 1.0f, [&] { Field(b, 4.0f, 3.6f); });
    Fence(b, {-2.3f, 2.4f}, {2.3f, 2.4f});
    b.Place({-1.6f, 0.0f, -1.6f}, 0.0f, 1.0f, [&] {
        b.Cylinder({0, 0, 0}, 0.95f, 0.75f, 2.6f, 8, Linear(colors::Plaster));
        Cone(b, {0, 2.6f, 0}, 1.05f, 1.2f, colors::Trade, 8, 3, false);
        Door(b, {0, 0.0f, 0.9f}, 0.5f, 0.8f);
        Window(b, {0, 1.5f, 0.82f}, 0.28f, 0.4f);
    });
    // The sails turn all day, once in eight seconds.
    s.Moving("Sails", {-1.6f, 2.9f, -0.55f}, {0, 0, 1}, Motion::Spin, 8.0f, true, [](ModelBuilder& part) {
        part.Box({0, -0.1f, -0.15f}, {0.22f, 0.22f, 0.35f}, Linear(colors::Timber));
        for (int i = 0; i < 4; ++i) {
            part.At(
                {0, 0, 0.1f}, 0.0f, 1.0f,
                [&] {
                    // A stock with a lattice of cloth on one side of it.
                    part.Box({0, 0.1f, 0}, {0.09f, 2.3f, 0.07f}, Linear(colors::Timber));
                    part.Box({0.3f, 0.6f, 0}, {0.5f, 1.7f, 0.03f}, Linear(colors::Plaster));
                    for (int k = 0; k < 4; ++k) {
                        part.Box({0.3f, 0.75f + 0.4f * float(k), 0.03f}, {0.54f, 0.05f, 0.03f}, Linear(colors::Plank));
                    }
                },
                0.0f, float(i) * kPi / 2);
        }
    });
}

void LoggingCamp(BuildingShape& s) {
    ModelBuilder& b = s.b;
    Yard(b, 2.6f);
    // A timber hut with a steep orange roof, a saw pit and stacked logs.
    b.Box({-0.5f, 0.1f, -0.6f}, {2.6f, 1.6f, 2.2f}, Linear(colors::Plank));
    for (const float x : {-1.75f, 0.75f}) b.Box({x, 0.1f, 0.47f}, {0.16f, 1.6f, 0.16f}, Linear(colors::Timber));
    b.At({-0.5f, 1.7f, -0.6f}, kPi / 2, 1.0f,
         [&] { GableRoof(b, {0, 0, 0}, 2.2f, 1.5f, 2.6f, colors::Trade, colors::Plank, 0.3f); });
    Door(b, {-0.5f, 0.1f, 0.52f}, 0.6f, 1.0f);
    Chimney(b, s.out, {-1.3f, 2.2f, -1.2f}, 0.9f);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3 - row; ++i) {
            const float x = 1.2f + 0.36f * float(i) + 0.18f * float(row), y = 0.3f + 0.32f * float(row);
            Log(b, {x, y, 0.0f}, {x, y, 1.8f}, 0.16f);
        }
    }
    b.Cylinder({-0.3f, 0.1f, 1.7f}, 0.35f, 0.35f, 0.45f, 8, Linear(colors::Plank));
    b.Beam({-0.3f, 0.55f, 1.7f}, {0.1f, 1.1f, 1.9f}, 0.06f, Linear(colors::Timber));
    b.At({2.0f, 0.0f, -1.6f}, 0.0f, 0.8f, [&] { Pine(b); });
}

void CityGate(BuildingShape& s) {
    ModelBuilder& b = s.b;
    // The gatehouse of the town wall: a crenellated block over an arched gate between two round towers.
    Masonry(b, {0, -0.6f, 0}, {5.0f, 4.3f, 2.0f});
    Crenellation(b, {0, 3.7f, 0}, 5.0f, 2.0f);
    Arch(b, {0, -0.6f, 1.02f}, 2.0f, 2.6f, colors::Dark, 0.05f);
    Door(b, {0, -0.6f, 1.05f}, 1.7f, 2.3f);
    Window(b, {0, 2.6f, 1.02f}, 0.4f, 0.6f);
    TowerStyle tower;
    tower.roofColor = colors::Royal;
    tower.roofHeight = 2.6f;
    tower.flag = true;
    for (const float side : {-1.0f, 1.0f}) {
        Tower(b, s.out, {side * 2.9f, -0.6f, 0.2f}, 1.3f, 5.0f, tower);
        Banner(b, {side * 2.9f, 3.2f, 1.52f}, 0.6f, 1.4f, colors::War);
    }
}

void Stronghold(BuildingShape& s) {
    // The keep, grown to the stronghold's 11 x 17.
    ModelBuilder& b = s.b;
    b.Place({0, 0, 0}, 0.0f, 1.03f, [&] { Keep(b, s.out); });
    TowerStyle side;
    side.roofColor = colors::Royal;
    side.roofHeight = 3.0f;
    side.flag = true;
    for (const float x : {-1.0f, 1.0f}) Tower(b, s.out, {x * 4.6f, 1.2f, -1.0f}, 0.9f, 7.0f, side);
}

void Graveyard(BuildingShape& s) {
    ModelBuilder& b = s.b;
    // Headstones and crosses in rows inside a low stone wall, under a dark yew, with a little chapel.
    b.Box({0, -0.3f, 0}, {5.0f, 0.4f, 5.0f}, Linear(colors::GrassDark));
    for (int side = 0; side < 4; ++side) {
        b.At({0, 0, 0}, float(side) * kPi / 2, 1.0f, [&] {
            if (side == 0) {
                b.Box({-1.6f, 0.1f, 2.4f}, {1.8f, 0.5f, 0.3f}, Linear(colors::Footing));
                b.Box({1.6f, 0.1f, 2.4f}, {1.8f, 0.5f, 0.3f}, Linear(colors::Footing));
            } else {
                b.Box({0, 0.1f, 2.4f}, {5.0f, 0.5f, 0.3f}, Linear(colors::Footing));
            }
        });
    }
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 4; ++i) {
            const float x = -1.6f + 0.8f * float(i), z = 0.4f + 1.0f * float(row);
            if (i % 2 == row % 2) {
                b.Box({x, 0.1f, z}, {0.45f, 0.6f, 0.14f}, Linear(colors::Rock));
            } else {
                b.Box({x, 0.1f, z}, {0.1f, 0.75f, 0.1f}, Linear(colors::Stone));
                b.Box({x, 0.55f, z}, {0.4f, 0.1f, 0.1f}, Linear(colors::Stone));
            }
        }
    }
    Masonry(b, {0.9f, 0.1f, -1.3f}, {2.0f, 1.6f, 1.8f}, colors::Stone);
    GableRoof(b, {0.9f, 1.7f, -1.3f}, 2.0f, 1.2f, 1.8f, colors::Slate, colors::Stone, 0.2f);
    b.Box({0.9f, 2.9f, -0.45f}, {0.1f, 0.6f, 0.1f}, Linear(colors::Stone));
    b.Box({0.9f, 3.2f, -0.45f}, {0.35f, 0.1f, 0.1f}, Linear(colors::Stone));
    Door(b, {0.9f, 0.1f, -0.38f}, 0.55f, 0.9f, colors::Timber);
    b.Place({-1.5f, 0.1f, -1.4f}, 0.0f, 0.9f, [&] { Pine(b); });
}

}  // namespace art
