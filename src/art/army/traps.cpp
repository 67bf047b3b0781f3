// The four traps that guard the town gate: a pit of stakes, a scatter of caltrops, a rack of logs ready to roll
// and a cauldron of oil over the fire. Low things, read from above as much as from the front.
#include <cmath>

#include "art/army/army_recipes.h"

namespace art::army_recipes {
namespace {

constexpr float kPi = 3.14159265358979f;

// A spike of four points, as caltrops are: one always stands up.
void Caltrop(ModelBuilder& b, glm::vec3 at, float yaw, Color iron) {
    b.At(at, yaw, 1.0f, [&] {
        b.Beam({0, 0, 0}, {0, 0.11f, 0}, 0.025f, iron, 0.0f);
        for (int i = 0; i < 3; ++i) {
            const float a = float(i) * 2.0f * kPi / 3.0f;
            b.Beam({0, 0.01f, 0}, {0.1f * std::sin(a), 0.0f, 0.1f * std::cos(a)}, 0.025f, iron, 0.0f);
        }
    });
}

}  // namespace

void SpikedPit(ModelBuilder& b) {
    const WoodLook look = TierWood(1);
    const Color earth = Linear(colors::Earth), top = Linear(colors::EarthTop), dark = Linear(0x3A2A20);
    // A kerb of earth round a dark hole; sharpened stakes lean out of it.
    for (const float s : {-1.0f, 1.0f}) {
        b.Box({s * 0.8f, 0, 0}, {0.3f, 0.16f, 1.9f}, earth, 0.85f, &top);
        b.Box({0, 0, s * 0.8f}, {1.3f, 0.16f, 0.3f}, earth, 0.85f, &top);
    }
    b.Box({0, 0, 0}, {1.3f, 0.04f, 1.3f}, dark);
    for (int i = 0; i < 9; ++i) {
        const int column = i % 3, row = i / 3;
        const float x = -0.45f + 0.45f * float(column), z = -0.45f + 0.45f * float(row);
        const float lean = 0.12f * (b.Random() - 0.5f);
        b.Beam({x, 0.02f, z}, {x + lean, 0.55f + 0.15f * b.Random(), z + lean}, 0.08f, look.wood, 0.0f);
    }
}

void Caltrops(ModelBuilder& b) {
    const WoodLook look = TierWood(2);
    const Color iron = Linear(0x5A5E68), earth = Linear(colors::Path);
    b.Cylinder({0, 0, 0}, 1.0f, 0.95f, 0.04f, 12, earth);
    for (int i = 0; i < 16; ++i) {
        const float a = b.Random(0.0f, 2 * kPi), r = std::sqrt(b.Random()) * 0.8f;
        Caltrop(b, {r * std::sin(a), 0.04f, r * std::cos(a)}, b.Random(0.0f, 6.0f), iron);
    }
    // The sack they were spilled from, and a board of nails beside it.
    b.Blob({-0.55f, 0.28f, -0.45f}, {0.26f, 0.3f, 0.24f}, Linear(0xB08A62), 1, 0.12f);
    b.Beam({-0.55f, 0.52f, -0.45f}, {-0.5f, 0.66f, -0.4f}, 0.08f, look.dark, 0.12f);
    b.Box({0.45f, 0.04f, -0.5f}, {0.5f, 0.06f, 0.34f}, look.wood);
    for (int i = 0; i < 6; ++i) {
        const int column = i % 3, row = i / 3;
        const glm::vec3 nail{0.3f + 0.1f * float(column), 0.1f, -0.58f + 0.15f * float(row)};
        b.Beam(nail, nail + glm::vec3(0, 0.12f, 0), 0.02f, iron, 0.0f);
    }
}

void RollingLogs(ModelBuilder& b) {
    const WoodLook look = TierWood(3);
    const Color bark = Linear(0x6A4A30), cut = Linear(0xD8B47E);
    // Two trestles hold a ramp sloping to the front; three banded logs wait on it behind a chocked pin.
    for (const float s : {-1.0f, 1.0f}) {
        b.Beam({s * 0.8f, 0, -0.6f}, {s * 0.8f, 1.2f, -0.45f}, 0.1f, look.wood);
        b.Beam({s * 0.8f, 0, 0.6f}, {s * 0.8f, 0.75f, 0.45f}, 0.1f, look.wood);
        b.Beam({s * 0.8f, 1.15f, -0.6f}, {s * 0.8f, 0.7f, 0.65f}, 0.1f, look.dark);
    }
    for (int i = 0; i < 3; ++i) {
        const float z = -0.42f + 0.3f * float(i), y = 1.18f - 0.36f * float(i) + 0.16f;
        b.At(
            {0, y, z}, 0.0f, 1.0f,
            [&] {
                b.Cylinder({0, -0.8f, 0}, 0.14f, 0.14f, 1.6f, 8, bark, &cut);
                for (const float x : {-0.5f, 0.5f})
                    b.Cylinder({0, x - 0.03f, 0}, 0.15f, 0.15f, 0.06f, 8, look.fittings);
            },
            0.0f, kPi / 2);
    }
    b.Beam({-0.9f, 0.78f, 0.56f}, {0.9f, 0.78f, 0.56f}, 0.07f, look.fittings);  // the pin that holds them
}

void BurningOil(ModelBuilder& b) {
    const WoodLook look = TierWood(4);
    const Color stone = Linear(colors::Footing), iron = Linear(0x3C3F48), oil = Linear(0x2A1E12);
    // A ring of stones round the fire, an iron tripod, the cauldron on its chain, gilt on its rim.
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        b.Blob({0.55f * std::sin(a), 0.1f, 0.55f * std::cos(a)}, {0.16f, 0.12f, 0.14f}, stone, 0, 0.2f);
    }
    b.Unlit([&] {
        b.Cylinder({0, 0.02f, 0}, 0.36f, 0.0f, 0.55f, 6, Linear(colors::Fire));
        b.Cylinder({0, 0.02f, 0}, 0.2f, 0.0f, 0.38f, 5, Linear(colors::FireCore));
    });
    for (int i = 0; i < 3; ++i) {
        const float a = float(i) * 2 * kPi / 3 + 0.3f;
        b.Beam({0.75f * std::sin(a), 0, 0.75f * std::cos(a)}, {0, 1.7f, 0}, 0.06f, iron);
    }
    b.Beam({0, 1.7f, 0}, {0, 1.05f, 0}, 0.025f, iron);
    b.Cylinder({0, 0.5f, 0}, 0.3f, 0.44f, 0.5f, 10, iron);
    b.Cylinder({0, 0.98f, 0}, 0.46f, 0.46f, 0.05f, 10, look.fittings);
    b.Cylinder({0, 0.99f, 0}, 0.4f, 0.4f, 0.05f, 10, oil);
    b.Beam({0.3f, 1.0f, 0.1f}, {0.7f, 1.35f, 0.3f}, 0.04f, look.dark);  // the ladle's handle
}

}  // namespace art::army_recipes
