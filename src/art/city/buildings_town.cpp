// The town's working buildings: learning, soldiering, smithing, living, money, storing and worship.
#include <cmath>

#include "art/city/building_shape.h"
#include "art/model/building_parts.h"
#include "art/model/buildings.h"
#include "art/model/prop_parts.h"
#include "art/palette.h"

namespace art {
namespace {

// Every angle in this file is in radians. Half of this value is a quarter turn, used both to swing
// a roof round and to stand a flat cylinder up on its edge.
constexpr float kPi = 3.14159265358979f;

// A round archery target on a stand, its face towards +z.
void Target(ModelBuilder& b, glm::vec3 base) {
    b.Beam(base + glm::vec3(-0.3f, 0, -0.2f), base + glm::vec3(0, 1.1f, 0), 0.07f, Linear(colors::Timber));
    b.Beam(base + glm::vec3(0.3f, 0, -0.2f), base + glm::vec3(0, 1.1f, 0), 0.07f, Linear(colors::Timber));
    const Hex rings[] = {colors::Plaster, colors::War, colors::Plaster, colors::War};
    for (int i = 0; i < 4; ++i) {
        // The radii shrink by 0.12 a step: 0.5, 0.38, 0.26 and 0.14, so each disc leaves a band of
        // the one behind it showing.
        const float r = 0.5f - 0.12f * float(i);
        // Each disc sits 0.02 further forward than the last; on one plane the smaller rings would
        // be hidden or flicker. The closing quarter turn tips the cylinder's axis from y to z, so
        // its flat end faces the viewer.
        b.At(
            base + glm::vec3(0, 0.95f, 0.05f + 0.02f * float(i)), 0.0f, 1.0f,
            [&] { b.Cylinder({0, 0, 0}, r, r, 0.04f, 12, Linear(rings[i])); }, kPi / 2);
    }
}

}  // namespace

// The slab starts at -0.3, below the ground, and is 0.45 high, so its top lies at 0.15. The
// buildings that call this start their walls and props from that height, so a change here means
// moving them too.
void BuildingPad(ModelBuilder& b, float width, float depth) {
    const Color top = Linear(colors::FootingTop);
    b.Box({0, -0.3f, 0}, {width, 0.45f, depth}, Linear(colors::Footing), 0.97f, &top);
}

void Academy(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.0f, 5.0f);
    Masonry(b, {0, 0.15f, -0.3f}, {4.0f, 2.0f, 3.4f});
    Sides(b, 0, -0.3f, 4.0f, 3.4f, [&](float, float z, int i) {
        // Side 0 is the front, where the portico and the door stand, so it gets no windows.
        if (i == 0) return;
        Window(b, {-1.1f, 0.9f, z}, 0.4f, 0.75f);
        Window(b, {1.1f, 0.9f, z}, 0.4f, 0.75f);
    });
    // The portico: columns under a pediment, in front of the door.
    b.Box({0, 0.15f, 1.7f}, {3.0f, 0.15f, 1.0f}, Linear(colors::Stone));
    for (const float x : {-1.2f, -0.4f, 0.4f, 1.2f}) {
        // The columns start on the step at 0.3 and are 1.75 high, which ends them at 2.05, exactly
        // where the slab under the pediment begins.
        b.Cylinder({x, 0.3f, 2.0f}, 0.16f, 0.14f, 1.75f, 8, Linear(colors::Stone));
    }
    b.Box({0, 2.05f, 1.75f}, {3.3f, 0.25f, 1.1f}, Linear(colors::Footing));
    GableRoof(b, {0, 2.3f, 1.75f}, 3.3f, 0.7f, 1.1f, colors::Civic, colors::Stone, 0.1f, colors::Gilt);
    Door(b, {0, 0.3f, 1.42f}, 0.8f, 1.2f);
    // The dome on a drum.
    b.Box({0, 2.15f, -0.3f}, {4.2f, 0.2f, 3.6f}, Linear(colors::Footing));
    // These two radii tie the drum, its windows, the gilt ring and the dome together. The dome is
    // a little wider than the ring (1.8 against 1.77), so it covers the ring's top.
    constexpr float kDrum = 1.65f, kDome = 1.8f;
    b.Cylinder({0, 2.35f, -0.3f}, kDrum, kDrum, 0.8f, 16, Linear(colors::Stone));
    for (int i = 0; i < 8; ++i) {
        // With sine for x and cosine for z, the same angle serves as position on the drum and as
        // the yaw that turns a window outwards. The windows stand 45 degrees apart, and the 0.2
        // keeps the first from sitting dead centre at the front.
        const float a = float(i) / 8 * 2 * kPi + 0.2f;
        b.At({std::sin(a) * kDrum, 0, -0.3f + std::cos(a) * kDrum}, a, 1.0f,
             [&] { Window(b, {0, 2.5f, 0}, 0.26f, 0.45f); });
    }
    b.Cylinder({0, 3.1f, -0.3f}, kDrum + 0.12f, kDrum + 0.12f, 0.12f, 16, Linear(colors::Gilt));
    // The dome is six stacked cylinder slices of 15 degrees each: the cosine gives the radius and
    // the sine the height. The first slice goes from radius 1.8 to about 1.76 and is about 0.47
    // high. The heights add up to kDome, so the top is at 3.22 + 1.8 = 5.02. The extra 0.02 makes
    // each slice's top slightly wider than the next one's foot and keeps the last from closing to
    // a point.
    for (int i = 0; i < 6; ++i) {
        const float t0 = float(i) / 6, t1 = float(i + 1) / 6;
        const float r0 = kDome * std::cos(t0 * kPi / 2), r1 = kDome * std::cos(t1 * kPi / 2) + 0.02f;
        b.Cylinder({0, 3.22f + kDome * std::sin(t0 * kPi / 2), -0.3f}, r0, r1,
                   kDome * (std::sin(t1 * kPi / 2) - std::sin(t0 * kPi / 2)), 16,
                   Linear(colors::Civic) * (0.82f + 0.4f * t0));
    }
    // It starts 0.05 inside the dome's top, so no gap shows, and ends at 5.32, where the gilt
    // spire starts.
    b.Cylinder({0, 3.22f + kDome - 0.05f, -0.3f}, 0.35f, 0.3f, 0.35f, 8, Linear(colors::Stone));
    b.Cylinder({0, 3.22f + kDome + 0.3f, -0.3f}, 0.12f, 0.02f, 0.6f, 6, Linear(colors::Gilt));
}

void Barracks(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.2f, 5.0f);
    Masonry(b, {0, 0.15f, -0.6f}, {4.4f, 1.0f, 3.0f}, colors::Footing);
    TimberFrame(b, {0, 1.15f, -0.6f}, {4.4f, 1.2f, 3.0f});
    // An unturned gable roof has its ridge along z. The walls are longest along x, so the roof is
    // built 3.0 wide and 4.4 long and then given a quarter turn; without it the roof would lie
    // across the walls.
    b.At({0, 2.35f, -0.6f}, kPi / 2, 1.0f,
         [&] { GableRoof(b, {0, 0, 0}, 3.0f, 1.6f, 4.4f, colors::War, colors::Plaster, 0.3f); });
    Door(b, {0, 0.2f, 0.92f}, 0.9f, 1.3f);
    Banner(b, {-1.5f, 2.2f, 0.95f}, 0.5f, 1.1f, colors::War);
    Banner(b, {1.5f, 2.2f, 0.95f}, 0.5f, 1.1f, colors::War);
    Target(b, {-1.4f, 0.15f, 1.8f});
    Target(b, {0.1f, 0.15f, 2.0f});
    // A rack of spears by the door.
    for (int i = 0; i < 4; ++i) {
        // Each spear leans back, from z 1.6 at the foot to 1.45 at the tip, and so passes the rail
        // below at about z 1.55, which is the rail's front face.
        b.Beam({1.5f + 0.18f * float(i), 0.15f, 1.6f}, {1.45f + 0.18f * float(i), 1.7f, 1.45f}, 0.05f,
               Linear(colors::Plank));
    }
    b.Box({1.75f, 0.7f, 1.5f}, {0.9f, 0.08f, 0.1f}, Linear(colors::Timber));
    FlagPole(b, s.out, {-2.0f, 0.15f, -1.9f}, 3.8f, colors::War);
}

void Forge(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.0f, 5.0f);
    Masonry(b, {0, 0.15f, -0.3f}, {4.0f, 1.9f, 3.6f}, colors::DarkStone);
    HipRoof(b, {0, 2.05f, -0.3f}, 4.5f, 4.1f, 1.5f, colors::Slate);
    // The glowing mouth of the furnace.
    Arch(b, {0.4f, 0.15f, 1.5f}, 1.8f, 1.65f, colors::Footing, 0.08f);
    // The arches share one base point, and their last argument grows from 0.08 for the stone to
    // 0.12 and 0.14, so each smaller one stands out in front of the larger. Being unlit, the fire
    // colours stay bright whatever the light.
    b.Unlit([&] {
        Arch(b, {0.4f, 0.15f, 1.5f}, 1.35f, 1.35f, colors::Fire, 0.12f);
        Arch(b, {0.4f, 0.15f, 1.5f}, 0.8f, 0.8f, colors::FireCore, 0.14f);
    });
    Fire(b, {0.4f, 0.15f, 1.75f}, 0.8f);
    // The big chimney, leaning out over the roof.
    Masonry(b, {-1.3f, 0.15f, -1.4f}, {1.1f, 5.2f, 1.1f}, colors::DarkStone);
    b.Box({-1.3f, 5.35f, -1.4f}, {1.3f, 0.3f, 1.3f}, Linear(colors::Footing));
    // This chimney is plain masonry rather than a call to Chimney, so its smoke point is noted by
    // hand. It lies 0.15 above the cap, which ends at 5.65, and AddFlagsAndSmoke makes a plume for
    // it.
    s.out.smoke.push_back({-1.3f, 5.8f, -1.4f});
    // The anvil and a barrel of quench water.
    b.Box({1.6f, 0.15f, 2.0f}, {0.3f, 0.45f, 0.3f}, Linear(colors::Timber));
    b.Box({1.6f, 0.6f, 2.0f}, {0.7f, 0.22f, 0.3f}, Linear(colors::Slate), 0.9f);
    Barrel(b, {-1.4f, 0.15f, 1.9f});
}

void Villa(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.0f, 5.0f);
    Masonry(b, {0.4f, 0.15f, -0.4f}, {3.6f, 1.2f, 3.4f}, colors::Stone);
    // The upper storey is 0.2 wider and deeper than the stone below, so it juts out by 0.1 on each
    // side.
    TimberFrame(b, {0.4f, 1.35f, -0.4f}, {3.8f, 1.3f, 3.6f});
    HipRoof(b, {0.4f, 2.65f, -0.4f}, 4.5f, 4.3f, 1.6f, colors::Trade);
    // A little side wing with its own gable and a chimney.
    Masonry(b, {-1.7f, 0.15f, 0.7f}, {1.5f, 1.6f, 1.9f}, colors::Plaster);
    GableRoof(b, {-1.7f, 1.75f, 0.7f}, 1.5f, 0.9f, 1.9f, colors::Trade, colors::Plaster, 0.2f);
    Chimney(b, s.out, {1.3f, 3.2f, -1.3f}, 1.1f);
    Door(b, {0.8f, 0.15f, 1.32f}, 0.7f, 1.05f);
    Window(b, {-1.7f, 0.75f, 1.66f}, 0.4f, 0.6f);
    // A garden hedge with a flower bed.
    for (const float x : {-2.1f, -1.4f, 1.8f}) b.Blob({x, 0.45f, 2.15f}, {0.4f, 0.35f, 0.3f}, Linear(colors::Leaf));
    b.Blob({1.1f, 0.35f, 2.2f}, {0.25f, 0.2f, 0.2f}, Linear(colors::Autumn));
}

void Treasury(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.0f, 5.0f);
    Masonry(b, {0, 0.15f, -0.2f}, {3.8f, 2.1f, 3.6f});
    Sides(b, 0, -0.2f, 3.8f, 3.6f, [&](float w, float z, int i) {
        b.Box({0, 1.9f, z}, {w, 0.12f, 0.12f}, Linear(colors::Gilt));
        // Only sides 1 and 3 get a window; the front already has the door and the coin window.
        if (i == 1 || i == 3) Window(b, {0, 0.9f, z}, 0.45f, 0.7f);
    });
    HipRoof(b, {0, 2.25f, -0.2f}, 4.4f, 4.2f, 1.8f, colors::Gilt);
    // A round window of coin glass and a heavy door with iron bands.
    b.Unlit([&] {
        // The wall's front face is at -0.2 + 1.8 = 1.6, so the disc sits just proud of it at 1.62.
        b.At(
            {0, 1.5f, 1.62f}, 0.0f, 1.0f,
            [&] { b.Cylinder({0, 0, 0}, 0.35f, 0.35f, 0.06f, 12, Linear(colors::Window)); }, kPi / 2);
    });
    Door(b, {0, 0.15f, 1.62f}, 0.9f, 1.1f, colors::Timber);
    for (const float y : {0.45f, 0.9f}) b.Box({0, 0.15f + y, 1.66f}, {0.95f, 0.06f, 0.04f}, Linear(colors::Slate));
    // Chests of gold by the door.
    for (const float x : {-1.4f, 1.4f}) {
        b.Box({x, 0.15f, 1.9f}, {0.7f, 0.4f, 0.45f}, Linear(colors::Plank));
        b.Box({x, 0.55f, 1.9f}, {0.6f, 0.14f, 0.4f}, Linear(colors::Gilt), 0.8f);
    }
    // The gilt coin on the ridge turns when gold is ready.
    s.Moving("Coin", {0, 4.55f, -0.2f}, {0, 1, 0}, Motion::Spin, 2.4f, false, [](ModelBuilder& part) {
        // The builder works around the part's pivot, not the building's origin. The coin is stood
        // on edge because it spins about y; lying flat, its turning would hardly show. Its radius
        // of 0.45 below a pivot at 4.55 just clears the roof's peak at 4.05.
        part.At(
            {0, 0, 0}, 0.0f, 1.0f,
            [&] {
                // Starting at -0.05 with a height of 0.1 centres the coin on the pivot, so it
                // turns in place without wobbling.
                part.Cylinder({0, -0.05f, 0}, 0.45f, 0.45f, 0.1f, 14, Linear(colors::Gilt));
                part.Cylinder({0, 0.05f, 0}, 0.3f, 0.3f, 0.03f, 14, Linear(colors::Gilt) * 0.8f);
            },
            kPi / 2);
    });
}

void Storehouse(BuildingShape& s) {
    ModelBuilder& b = s.b;
    BuildingPad(b, 5.0f, 5.0f);
    // A long timber barn beside a round silo with a cone cap.
    Masonry(b, {-0.7f, 0.15f, 0}, {3.0f, 0.6f, 3.8f}, colors::Footing);
    b.Box({-0.7f, 0.75f, 0}, {2.9f, 1.4f, 3.7f}, Linear(colors::Plank));
    for (const float x : {-2.1f, -0.7f, 0.7f}) b.Box({x, 0.75f, 1.86f}, {0.14f, 1.4f, 0.06f}, Linear(colors::Timber));
    b.At({-0.7f, 2.15f, 0}, 0.0f, 1.0f,
         [&] { GableRoof(b, {0, 0, 0}, 3.0f, 1.4f, 3.8f, colors::Trade, colors::Plank, 0.25f); });
    Door(b, {-0.7f, 0.2f, 1.92f}, 1.2f, 1.4f, colors::Timber);
    for (const float side : {-1.0f, 1.0f}) {  // the barn door's cross brace
        // The sign swaps the two x ends, so the beams run from -0.2 up to -1.2 and from -1.2 up to
        // -0.2 and cross in the middle.
        b.Beam({-0.7f - side * 0.5f, 0.3f, 2.1f}, {-0.7f + side * 0.5f, 1.3f, 2.1f}, 0.09f, Linear(colors::Plank));
    }
    b.Cylinder({1.5f, 0.15f, -0.6f}, 1.05f, 1.05f, 3.2f, 12, Linear(colors::Stone));
    for (const float y : {1.0f, 2.1f}) b.Cylinder({1.5f, y, -0.6f}, 1.09f, 1.09f, 0.14f, 12, Linear(colors::Footing));
    Cone(b, {1.5f, 3.35f, -0.6f}, 1.3f, 1.5f, colors::Trade, 12, 4, false);
    Crate(b, {1.6f, 0.15f, 1.6f}, 0.6f);
    // It rests on the crate below, whose top is at 0.15 + 0.6 = 0.75.
    Crate(b, {1.9f, 0.75f, 1.6f}, 0.45f);
    Barrel(b, {0.9f, 0.15f, 1.9f});
}

void Altar(BuildingShape& s) {
    ModelBuilder& b = s.b;
    // A round stone floor ringed with pillars around a flame.
    b.Cylinder({0, -0.3f, 0}, 2.5f, 2.4f, 0.45f, 16, Linear(colors::Footing));
    b.Cylinder({0, 0.15f, 0}, 2.2f, 2.1f, 0.15f, 16, Linear(colors::Stone));
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) / 8 * 2 * kPi;
        const glm::vec3 at(std::sin(a) * 1.8f, 0.3f, std::cos(a) * 1.8f);
        b.Cylinder(at, 0.22f, 0.18f, 2.0f, 7, Linear(colors::Stone));
        b.Box(at + glm::vec3(0, 2.0f, 0), {0.5f, 0.15f, 0.5f}, Linear(colors::Footing));
    }
    // The ring of lintels on top.
    for (int i = 0; i < 8; ++i) {
        // The second angle is that of the next pillar. For the last beam it is a full turn, which
        // gives the first pillar's place again, so the ring closes without wrapping the index.
        const float a = float(i) / 8 * 2 * kPi, c = float(i + 1) / 8 * 2 * kPi;
        b.Beam({std::sin(a) * 1.8f, 2.22f, std::cos(a) * 1.8f}, {std::sin(c) * 1.8f, 2.22f, std::cos(c) * 1.8f}, 0.2f,
               Linear(colors::Stone));
    }
    b.Cylinder({0, 0.3f, 0}, 0.55f, 0.45f, 0.7f, 8, Linear(colors::Footing));
    b.Cylinder({0, 1.0f, 0}, 0.65f, 0.65f, 0.12f, 8, Linear(colors::Gilt));
    Fire(b, {0, 1.1f, 0}, 1.3f);
}

void PlainHouse(BuildingShape& s) {
    // Only the kind is chosen; the rest of the style keeps its defaults.
    HouseStyle style;
    style.kind = HouseKind::StoneGable;
    House(s.b, s.out, style);
}

}  // namespace art
