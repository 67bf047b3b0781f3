// The town's public buildings: the prison, the training ground, the market, the war hall, the hospital, the
// embassy and the watchtower.
#include <cmath>

#include "art/city/building_shape.h"
#include "art/model/building_parts.h"
#include "art/model/prop_parts.h"
#include "art/palette.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265358979f;

// A market stall: four posts under a striped awning that slopes to the front.
void Stall(ModelBuilder& b, glm::vec3 base, Hex stripe) {
    for (const float x : {-0.7f, 0.7f}) {
        for (const float z : {-0.5f, 0.5f}) {
            b.Box(base + glm::vec3(x, 0, z), {0.08f, z < 0 ? 1.5f : 1.2f, 0.08f}, Linear(colors::Timber));
        }
    }
    b.Box(base + glm::vec3(0, 0, 0.3f), {1.5f, 0.6f, 0.5f}, Linear(colors::Plank));
    for (int i = 0; i < 6; ++i) {
        const float x = -0.75f + 0.25f * float(i) + 0.125f;
        b.At(
            base + glm::vec3(x, 1.35f, 0.0f), 0.0f, 1.0f,
            [&] { b.Box({0, 0, 0}, {0.25f, 0.05f, 1.3f}, Linear(i % 2 ? colors::Plaster : stripe)); }, 0.28f);
    }
    b.Blob(base + glm::vec3(-0.3f, 0.65f, 0.3f), {0.2f, 0.12f, 0.15f}, Linear(colors::Autumn));
    b.Blob(base + glm::vec3(0.3f, 0.65f, 0.3f), {0.2f, 0.12f, 0.15f}, Linear(colors::Leaf));
}

}  // namespace

void Prison(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.0f, 5.0f);
    Masonry(b, {0, 0.15f, -0.3f}, {4.0f, 2.2f, 3.6f}, colors::DarkStone);
    Crenellation(b, {0, 2.35f, -0.3f}, 4.0f, 3.6f, colors::DarkStone);
    // Barred windows on every side and a barred gate.
    Sides(b, 0, -0.3f, 4.0f, 3.6f, [&](float, float z, int) {
        for (const float x : {-1.1f, 1.1f}) {
            b.Box({x, 1.0f, z + 0.02f}, {0.6f, 0.7f, 0.04f}, Linear(colors::Dark));
            for (int k = 0; k < 4; ++k) {
                b.Box({x - 0.22f + 0.147f * float(k), 0.95f, z + 0.06f}, {0.05f, 0.8f, 0.05f}, Linear(colors::Slate));
            }
        }
    });
    Arch(b, {0, 0.15f, 1.5f}, 1.2f, 1.5f, colors::Dark, 0.06f);
    for (int k = 0; k < 5; ++k) {
        b.Box({-0.42f + 0.21f * float(k), 0.15f, 1.58f}, {0.06f, 1.45f, 0.06f}, Linear(colors::Slate));
    }
    b.Box({0, 0.9f, 1.58f}, {1.1f, 0.07f, 0.06f}, Linear(colors::Slate));
    // A squat round tower at one corner.
    TowerStyle tower;
    tower.stone = colors::DarkStone;
    tower.roofColor = colors::Slate;
    tower.roofHeight = 1.8f;
    Tower(b, s.out, {1.7f, 0.15f, -1.7f}, 0.8f, 3.2f, tower);
}

void Gymnos(BuildingShape& s) {
    ModelBuilder& b = s.b;
    // An open sand ring fenced with rails, and a columned hall along the back.
    b.Cylinder({0, -0.3f, 0}, 2.55f, 2.45f, 0.45f, 14, Linear(colors::Footing));
    b.Cylinder({0, 0.15f, 0.45f}, 1.75f, 1.75f, 0.05f, 14, Linear(colors::Sand));
    constexpr int kPosts = 14;
    for (int i = 0; i < kPosts; ++i) {
        const float a = float(i) / kPosts * 2 * kPi, c = float(i + 1) / kPosts * 2 * kPi;
        const glm::vec3 post(std::sin(a) * 1.9f, 0.15f, 0.45f + std::cos(a) * 1.9f);
        const glm::vec3 next(std::sin(c) * 1.9f, 0.15f, 0.45f + std::cos(c) * 1.9f);
        b.Box(post, {0.12f, 0.6f, 0.12f}, Linear(colors::Timber));
        if (i == 0) continue;  // the way in, towards the door side
        b.Beam(post + glm::vec3(0, 0.45f, 0), next + glm::vec3(0, 0.45f, 0), 0.07f, Linear(colors::Plank));
    }
    b.Box({0, 0.15f, -1.75f}, {4.6f, 0.22f, 1.3f}, Linear(colors::Stone));
    for (const float x : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        b.Cylinder({x, 0.37f, -1.35f}, 0.15f, 0.13f, 1.9f, 8, Linear(colors::Stone));
    }
    Masonry(b, {0, 0.37f, -2.2f}, {4.6f, 1.9f, 0.4f});
    b.Box({0, 2.27f, -1.75f}, {4.8f, 0.22f, 1.4f}, Linear(colors::Footing));
    HipRoof(b, {0, 2.49f, -1.75f}, 5.0f, 1.7f, 0.8f, colors::Civic, 3);
    // Training dummies and a weight stone in the ring.
    for (const glm::vec2 at : {glm::vec2(-0.8f, 0.7f), glm::vec2(0.8f, 0.3f)}) {
        b.Box({at.x, 0.2f, at.y}, {0.1f, 1.1f, 0.1f}, Linear(colors::Timber));
        b.Box({at.x, 0.9f, at.y}, {0.7f, 0.1f, 0.1f}, Linear(colors::Timber));
        b.Blob({at.x, 1.05f, at.y}, {0.2f, 0.3f, 0.2f}, Linear(colors::Wheat));
    }
    b.Blob({0.1f, 0.35f, 1.4f}, {0.3f, 0.2f, 0.3f}, Linear(colors::Rock));
    FlagPole(b, s.out, {2.3f, 0.15f, -1.0f}, 3.2f, colors::Civic);
}

void Marketplace(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.2f, 5.2f);
    b.Box({0, 0.15f, 0}, {4.8f, 0.05f, 4.8f}, Linear(colors::Path));
    Stall(b, {-1.2f, 0.2f, 1.0f}, colors::War);
    Stall(b, {1.2f, 0.2f, 1.2f}, colors::Royal);
    b.At({-1.2f, 0.2f, -1.2f}, 0.4f, 1.0f, [&] { Stall(b, {0, 0, 0}, colors::Trade); });
    // A small shop with a trade-orange roof behind the stalls.
    TimberFrame(b, {1.2f, 0.2f, -1.2f}, {2.0f, 1.5f, 1.8f});
    HipRoof(b, {1.2f, 1.7f, -1.2f}, 2.5f, 2.3f, 1.3f, colors::Trade);
    Crate(b, {0.1f, 0.2f, 2.1f}, 0.45f);
    Barrel(b, {-2.1f, 0.2f, -0.1f});
    // A parasol on a pole.
    b.Box({0.1f, 0.2f, -0.2f}, {0.06f, 1.7f, 0.06f}, Linear(colors::Timber));
    Cone(b, {0.1f, 1.7f, -0.2f}, 0.8f, 0.45f, colors::Gilt, 8, 2, false);
}

void HallOfWar(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.0f, 5.2f);
    Masonry(b, {0, 0.15f, -0.2f}, {3.4f, 2.2f, 4.2f});
    // The tall red gable, its ridge running to the door, with crossed horns over the front.
    GableRoof(b, {0, 2.35f, -0.2f}, 3.4f, 2.4f, 4.2f, colors::War, colors::Stone, 0.35f, colors::Gilt);
    // The gable ends' bargeboards run on past the ridge and curl out into horns.
    for (const float z : {2.15f, -2.55f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 ridge(0, 4.75f, z), tip(side * 0.55f, 5.55f, z), curl(side * 0.95f, 5.75f, z);
            b.Beam(ridge - glm::vec3(side * 0.35f, 0.35f, 0), tip, 0.2f, Linear(colors::Timber), 0.14f);
            b.Beam(tip, curl, 0.14f, Linear(colors::Gilt), 0.05f);
        }
    }
    Door(b, {0, 0.15f, 1.92f}, 1.0f, 1.5f);
    Window(b, {0, 2.9f, 1.92f}, 0.5f, 0.7f);
    for (const float x : {-1.25f, 1.25f}) Banner(b, {x, 2.0f, 1.96f}, 0.55f, 1.4f, colors::War);
    // Shields on the long walls.
    Sides(b, 0, -0.2f, 3.4f, 4.2f, [&](float, float z, int i) {
        if (i % 2 == 0) return;
        for (const float x : {-1.1f, 0.0f, 1.1f}) {
            b.At(
                {x, 1.3f, z + 0.05f}, 0.0f, 1.0f,
                [&] { b.Cylinder({0, 0, 0}, 0.28f, 0.28f, 0.06f, 8, Linear(i == 1 ? colors::Royal : colors::War)); },
                kPi / 2);
        }
    });
}

void Hospital(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.0f, 5.0f);
    Masonry(b, {0, 0.15f, -0.4f}, {4.2f, 1.9f, 3.2f}, colors::Plaster);
    b.At({0, 2.05f, -0.4f}, kPi / 2, 1.0f,
         [&] { GableRoof(b, {0, 0, 0}, 3.2f, 1.5f, 4.2f, colors::Civic, colors::Plaster, 0.3f); });
    // A front wing with the green cross on its gable.
    Masonry(b, {-0.6f, 0.15f, 1.1f}, {1.8f, 1.9f, 1.6f}, colors::Plaster);
    GableRoof(b, {-0.6f, 2.05f, 1.1f}, 1.8f, 1.2f, 1.6f, colors::Civic, colors::Plaster, 0.25f);
    Door(b, {-0.6f, 0.15f, 1.92f}, 0.75f, 1.15f);
    for (const float x : {0.9f, 1.6f}) Window(b, {x, 0.8f, 1.22f}, 0.4f, 0.65f);
    b.Box({-0.6f, 1.35f, 1.95f}, {0.95f, 0.95f, 0.06f}, Linear(colors::Plaster));
    b.Box({-0.6f, 1.68f, 2.0f}, {0.78f, 0.26f, 0.06f}, Linear(colors::GrassDark));
    b.Box({-0.6f, 1.42f, 2.0f}, {0.26f, 0.78f, 0.06f}, Linear(colors::GrassDark));
    // The cross on the roof sways while wounded wait, and the bell beside it rings.
    s.Moving("Cross", {1.0f, 3.55f, -0.4f}, {0, 1, 0}, Motion::Spin, 3.0f, false, [](ModelBuilder& part) {
        part.Box({0, 0, 0}, {0.7f, 0.8f, 0.14f}, Linear(colors::Plaster));
        part.Box({0, 0.3f, 0}, {0.56f, 0.18f, 0.2f}, Linear(colors::GrassDark));
        part.Box({0, 0.12f, 0}, {0.18f, 0.56f, 0.2f}, Linear(colors::GrassDark));
    });
    s.Moving("Bell", {-1.4f, 3.4f, -0.4f}, {1, 0, 0}, Motion::Sway, 1.2f, false,
             [](ModelBuilder& part) { part.Cylinder({0, -0.45f, 0}, 0.22f, 0.1f, 0.4f, 8, Linear(colors::Gilt)); });
    b.Box({-1.4f, 3.2f, -0.4f}, {0.1f, 0.4f, 0.5f}, Linear(colors::Timber));
}

void Embassy(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.0f, 5.0f);
    Masonry(b, {0, 0.15f, -0.4f}, {3.8f, 1.2f, 3.2f});
    TimberFrame(b, {0, 1.35f, -0.4f}, {4.0f, 1.3f, 3.4f});
    HipRoof(b, {0, 2.65f, -0.4f}, 4.6f, 4.0f, 1.5f, colors::Royal);
    Door(b, {0, 0.15f, 1.22f}, 0.8f, 1.1f);
    // Banners of many houses along the front, and two flags.
    const Hex banners[] = {colors::War, colors::Gilt, colors::Civic, colors::Trade};
    for (int i = 0; i < 4; ++i) Banner(b, {-1.6f + 1.07f * float(i), 2.5f, 1.35f}, 0.45f, 1.3f, banners[i]);
    FlagPole(b, s.out, {-2.0f, 0.15f, 1.9f}, 2.8f, colors::Royal);
    FlagPole(b, s.out, {2.0f, 0.15f, 1.9f}, 2.8f, colors::Gilt);
    FlagPole(b, s.out, {0, 4.1f, -0.4f}, 1.2f, colors::Gilt, 0.8f);
}

void Watchtower(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 4.4f, 4.4f);
    // A tall square stalk with a timber lookout and a red roof high above the town.
    Masonry(b, {0, 0.15f, 0}, {2.2f, 4.8f, 2.2f});
    Window(b, {0, 1.8f, 1.1f}, 0.3f, 0.6f);
    Window(b, {0, 3.4f, 1.1f}, 0.3f, 0.6f);
    Banner(b, {-0.65f, 4.3f, 1.14f}, 0.42f, 1.5f, colors::War);
    Banner(b, {0.65f, 4.3f, 1.14f}, 0.42f, 1.5f, colors::War);
    Door(b, {0, 0.15f, 1.1f}, 0.7f, 1.1f);
    b.Box({0, 4.95f, 0}, {3.0f, 0.2f, 3.0f}, Linear(colors::Plank));
    for (const float x : {-1.35f, 1.35f}) {
        for (const float z : {-1.35f, 1.35f}) {
            b.Box({x, 5.15f, z}, {0.16f, 1.4f, 0.16f}, Linear(colors::Timber));
            b.Beam({x * 0.6f, 3.9f, z * 0.6f}, {x, 4.95f, z}, 0.12f, Linear(colors::Timber));
        }
    }
    for (int side = 0; side < 4; ++side) {
        b.At({0, 5.15f, 0}, float(side) * kPi / 2, 1.0f,
             [&] { b.Box({0, 0.45f, 1.35f}, {2.8f, 0.1f, 0.1f}, Linear(colors::Timber)); });
    }
    HipRoof(b, {0, 6.55f, 0}, 3.5f, 3.5f, 1.9f, colors::War);
    FlagPole(b, s.out, {0, 8.4f, 0}, 1.1f, colors::War, 0.8f);
}

}  // namespace art
