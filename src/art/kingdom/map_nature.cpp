// The map's land features: a cell of forest, of burnt wood or of cactus, the two kinds of mountain, the volcano,
// the lakes of water and of lava, and the bones of old beasts.
#include <cmath>

#include "art/kingdom/map_model_kit.h"
#include "art/model/creature_parts.h"
#include "art/model/nature_parts.h"
#include "art/model/prop_parts.h"
#include "art/model/terrain.h"

namespace art::kingdom {
namespace {

constexpr float kPi = 3.14159265f;

// A flat patch of ground colour under a clump, a little above the grass.
void GroundPatch(ModelBuilder& b, float radius, Hex color) {
    // The disc runs from y -0.05 to 0.02, so its lower part is sunk and 0.02 shows above the
    // ground plane at y 0.
    b.Cylinder({0, -0.05f, 0}, radius, radius * 0.98f, 0.07f, 9, Linear(color) * 0.9f, nullptr, 0.05f);
}

// Places `count` things round the cell, clear of each other, larger near the middle.
template <class Build>
void Clump(ModelBuilder& b, int count, float reach, float spacing, Build&& build) {
    // There is room for twelve spots, so `count` must not exceed 12; the callers here ask for 3 or
    // 4.
    glm::vec2 placed[12];
    int done = 0;
    // The limit on tries keeps the loop finite when `spacing` is too wide for `reach`. Four items
    // get at most 48 tries, and the clump may end up with fewer than `count`.
    for (int attempt = 0; attempt < count * 12 && done < count; ++attempt) {
        // The square root spreads the spots evenly over the disc, since area grows with the square
        // of the radius. A draw of 0.25 lands at half the reach, and the inner half of the radius
        // holds a quarter of the area. Without it the spots would crowd the middle.
        const float angle = b.Random(0.0f, 2 * kPi), distance = std::sqrt(b.Random()) * reach;
        const glm::vec2 at{std::sin(angle) * distance, std::cos(angle) * distance};
        bool clear = true;
        for (int i = 0; i < done; ++i) clear = clear && glm::distance(at, placed[i]) > spacing;
        if (!clear) continue;
        placed[done++] = at;
        // The second factor falls from 1.1 at the centre to 0.85 at the full reach, so an item at
        // the rim comes out between about 0.72 and 1.02 of its own size.
        const float size = b.Random(0.85f, 1.2f) * (1.1f - 0.25f * distance / reach);
        // `done` has already been advanced, so `done - 1` is the index of the spot just taken. It
        // counts accepted items from 0 and skips no number when a try is rejected.
        b.Place({at.x, 0, at.y}, b.Random(0.0f, 6.0f), size, [&] { build(done - 1); });
    }
}

// A pond's edge: a ring of `sides` points round the origin, radii (rx, ry) with a lumpy outline.
glm::vec2 Edge(int i, int sides, float rx, float ry, float lump) {
    // With `i` equal to `sides` the angle is a full turn, which meets point 0 again up to
    // rounding. The lake loops rely on this when they ask for `i + 1` on their last step.
    const float a = i * 2 * kPi / sides;
    // The noise is read along a circle, so the outline closes without a jump. A value of 0.5
    // leaves the radius alone; with `lump` 0.25, a value of 0.9 gives 1 + 0.25 * 0.4 = 1.1. The
    // wobble does not depend on the radii, so rings with the same `lump` keep the same shape and
    // nest without crossing.
    const float wobble = 1.0f + lump * (ValueNoise(std::cos(a) * 2.0f + 3.0f, std::sin(a) * 2.0f + 5.0f) - 0.5f);
    return {std::cos(a) * rx * wobble, std::sin(a) * ry * wobble};
}

}  // namespace

void ForestTrees(ModelBuilder& b) {
    int broadleaves = 0;
    // Index 1, the second tree to find a spot, becomes the broadleaf and the others are pines, so
    // four trees give three pines and one broadleaf.
    Clump(b, 4, 2.9f, 1.6f, [&](int index) {
        if (index % 4 == 1) {
            Broadleaf(b, ++broadleaves % 5 == 0);
        } else {
            Pine(b);
        }
    });
    // The bush stands about 3.26 from the middle, outside the clump's reach of 2.9, so no tree can
    // be centred on it.
    b.At({2.2f, 0, -2.4f}, 0.4f, 0.8f, [&] { Bush(b); });
}

void BurntTrees(ModelBuilder& b) {
    // The patch is wider than the clump's reach of 2.6, which keeps the trunks standing on burnt
    // ground and not at its edge.
    GroundPatch(b, 3.2f, 0x4A4442);
    Clump(b, 4, 2.6f, 1.4f, [&](int) { DeadTree(b); });
    b.At({-1.8f, 0, 1.9f}, 0.5f, 0.45f, [&] { Rocks(b); });
}

void ThornyTrees(ModelBuilder& b) {
    GroundPatch(b, 3.2f, colors::Sand);
    Clump(b, 3, 2.5f, 1.6f, [&](int) { Cactus(b); });
    const Color dry = Linear(0x9A8A50), dryLight = Linear(0xC8B870);
    for (int i = 0; i < 3; ++i) {
        const float a = b.Random(0.0f, 6.0f);
        // The tufts sit on a fixed circle of 2.4 and their angles are drawn independently, with no
        // spacing test, so two of them may grow into each other.
        b.Blob({std::sin(a) * 2.4f, 0.25f, std::cos(a) * 2.4f}, {0.55f, 0.4f, 0.55f}, dry, 0, 0.35f, &dryLight);
    }
}

void RockMountain(ModelBuilder& b) { Mountain(b, 4.2f, 6.5f, kRockMountain); }

void SandMountain(ModelBuilder& b) { Mountain(b, 4.2f, 5.2f, kSandMountain); }

void Volcano(ModelBuilder& b) {
    const MountainColors ash{0x3A3436, 0x4A4048, 0x6A5E62, false};
    Peak(b, 4.6f, 6.0f, ash);
    const Color lava = Linear(colors::Fire), core = Linear(colors::FireCore);
    b.Unlit([&] {
        // The pool spans y 5.7 to 6.05 and so breaks just through the top of a peak given as 6.0
        // high. Lowering the peak without lowering this would leave the disc floating.
        b.Cylinder({0, 5.7f, 0}, 0.9f, 0.7f, 0.35f, 8, lava, &core);
        // Lava runs down the slopes towards the viewer.
        for (const float a : {-0.5f, 0.35f, 1.2f}) {
            // Angle 0 points along +z, because x takes the sine and z the cosine. The three stream
            // angles have positive cosines, which keeps the lava on the +z side.
            glm::vec3 from{std::sin(a) * 0.6f, 5.8f, std::cos(a) * 0.6f};
            for (int i = 1; i <= 3; ++i) {
                const float t = i / 3.0f;
                // Each stream goes down in three steps: the distance out grows 1.8, 3.0, 4.2 while
                // the height falls to about 3.93, 2.07 and 0.2. The added `t * 0.2f` bends the
                // stream slightly sideways on its way.
                const glm::vec3 to{std::sin(a + t * 0.2f) * (0.6f + t * 3.6f), 5.8f - t * 5.6f,
                                   std::cos(a + t * 0.2f) * (0.6f + t * 3.6f)};
                // The stream narrows as it descends, ending about 0.18 thick, and only the first
                // stretch below the crater has the hotter core colour.
                b.Beam(from, to, 0.32f * (1.2f - t * 0.5f), i == 1 ? core : lava, 0.3f * (1.2f - t * 0.6f));
                // The next stretch starts where this one ended, so the stream has no gaps.
                from = to;
            }
        }
    });
    for (int i = 0; i < 5; ++i) {
        const float a = b.Random(0.0f, 6.28f);
        // The rocks are set at 4.4, just inside the 4.6 given for the peak, so they break up the
        // line where the slope meets the ground.
        b.At({std::sin(a) * 4.4f, 0, std::cos(a) * 4.4f}, a, 0.5f, [&] { Rocks(b); });
    }
}

void Skull(ModelBuilder& b) {
    const Color bone = Linear(0xEDE4CC), boneShade = Linear(0xC8BC9C), hollow = Linear(colors::Dark);
    GroundPatch(b, 2.6f, 0xB8A878);
    b.Blob({0, 1.35f, -0.2f}, {1.4f, 1.25f, 1.5f}, boneShade, 1, 0.06f, &bone);
    b.Blob({0, 0.7f, 0.9f}, {1.0f, 0.6f, 0.7f}, boneShade, 0, 0.06f, &bone);
    // `side` mirrors the sockets and horns across x = 0, so a change here keeps the skull
    // symmetrical.
    for (const float side : {-1.0f, 1.0f}) {
        b.Blob({side * 0.5f, 1.45f, 1.05f}, {0.36f, 0.34f, 0.25f}, hollow, 0, 0.1f);
        Horn(b, {side * 1.1f, 1.9f, -0.2f}, {side * 1.9f, 2.3f, 0.2f}, {side * 2.0f, 3.1f, 0.6f}, 0.4f, boneShade);
    }
    b.Blob({0, 1.0f, 1.38f}, {0.18f, 0.22f, 0.1f}, hollow, 0, 0.1f);
    // Seven teeth run from x -0.6 to 0.6. At 0.14 wide and 0.2 apart they leave gaps of 0.06, and
    // their tops narrow to 0.6 of the base.
    for (int i = -3; i <= 3; ++i) b.Box({i * 0.2f, 0.32f, 1.5f}, {0.14f, 0.3f, 0.12f}, bone, 0.6f);
    b.At({1.8f, 0, 1.4f}, 0.3f, 0.4f, [&] { Rocks(b); });
}

void Skeleton(ModelBuilder& b) {
    const Color bone = Linear(0xEDE4CC), boneShade = Linear(0xC8BC9C);
    GroundPatch(b, 3.0f, 0xB8A878);
    // A great beast's spine and ribs arching over the ground, its skull at the front, bones strewn about.
    const glm::vec3 spine[] = {{0, 0.4f, -2.4f}, {0, 1.1f, -1.2f}, {0, 1.4f, 0.0f}, {0, 1.2f, 1.2f}, {0, 0.8f, 2.0f}};
    for (int i = 0; i + 1 < 5; ++i) b.Beam(spine[i], spine[i + 1], 0.28f, boneShade, 0.24f);
    for (int i = 0; i < 5; ++i) {
        // The ribs stand at z -1.5 to 1.1 in steps of 0.65, and they start lower the farther they
        // are from the middle: 1.27 at z -0.2 but 1.075 at z -1.5. That follows the arch of the
        // spine.
        const float z = -1.5f + i * 0.65f, top = 1.3f - std::abs(z) * 0.15f;
        for (const float side : {-1.0f, 1.0f}) {
            b.Beam({0, top, z}, {side * 1.1f, top - 0.2f, z + 0.1f}, 0.16f, bone, 0.13f);
            // This beam starts at the exact end point of the one above, so the two must change
            // together or the rib comes apart at its bend.
            b.Beam({side * 1.1f, top - 0.2f, z + 0.1f}, {side * 1.25f, 0.0f, z + 0.25f}, 0.13f, bone, 0.05f);
        }
    }
    b.Blob({0.1f, 0.55f, 2.5f}, {0.55f, 0.45f, 0.7f}, boneShade, 0, 0.08f, &bone);
    b.Blob({0.25f, 0.6f, 2.9f}, {0.16f, 0.14f, 0.1f}, Linear(colors::Dark), 0, 0.1f);
    for (int i = 0; i < 4; ++i) {
        const float a = b.Random(0.0f, 6.28f), r = b.Random(1.6f, 2.6f);
        const glm::vec3 at{std::sin(a) * r, 0.08f, std::cos(a) * r};
        // The offset is at right angles to the line from the centre, so the bones lie across it.
        // Even at the greatest distance, 2.6, the far end is about 2.72 out and stays on the patch
        // of radius 3.
        b.Beam(at, at + glm::vec3(std::cos(a) * 0.8f, 0, -std::sin(a) * 0.8f), 0.14f, bone);
    }
}

void LakeWater(ModelBuilder& b) {
    // Rings from the sandy shore in to the deep middle, in the x-y plane; the lake object lies turned flat.
    constexpr int kSides = 24;
    // `share` is a band's outer radius. The entries must run from the largest to the smallest,
    // because each band takes the next entry's radius as its inner edge.
    const struct {
        float share;
        Hex color;
    } bands[] = {{0.5f, colors::Sand}, {0.45f, colors::Foam}, {0.41f, colors::Shallow}, {0.26f, colors::Deep}};
    // A point behind the surface: the triangles are turned away from it, so the water shows
    // towards -z.
    const glm::vec3 below{0, 0, 1.0f};
    for (int k = 0; k < 4; ++k) {
        const float outer = bands[k].share, inner = k + 1 < 4 ? bands[k + 1].share : 0.0f;
        for (int i = 0; i < kSides; ++i) {
            const glm::vec2 a = Edge(i, kSides, outer, outer, 0.25f), c = Edge(i + 1, kSides, outer, outer, 0.25f);
            const glm::vec2 d = Edge(i, kSides, inner, inner, 0.25f), e = Edge(i + 1, kSides, inner, inner, 0.25f);
            // Each band lies 0.004 farther towards -z than the one outside it, from -0.02 at the
            // shore to -0.032 in the middle.
            const float z = -0.02f - k * 0.004f;
            if (k + 1 < 4) {
                const glm::vec3 quad[4] = {{a, z}, {c, z}, {e, z}, {d, z}};
                // The outer corners take this band's colour and the inner ones the next band's, so
                // colours blend across a band and agree where two bands meet.
                const Color colors[3] = {Linear(bands[k].color), Linear(bands[k].color), Linear(bands[k + 1].color)};
                // The quad is cut along the diagonal from `a` to `e`. The second triangle
                // therefore has one outer corner and two inner ones, which is why it needs its own
                // colour list.
                const glm::vec3 first[3] = {quad[0], quad[1], quad[2]}, second[3] = {quad[0], quad[2], quad[3]};
                b.ShadedTriangle(first, colors, below);
                const Color back[3] = {Linear(bands[k].color), Linear(bands[k + 1].color), Linear(bands[k + 1].color)};
                b.ShadedTriangle(second, back, below);
            } else {
                // The innermost band has no inner ring, so it closes as a fan of triangles round
                // the centre, which is darkened to 0.85 to suggest depth.
                const glm::vec3 tri[3] = {{a, z}, {c, z}, {0, 0, z}};
                const Color deep[3] = {Linear(colors::Deep), Linear(colors::Deep), Linear(colors::Deep) * 0.85f};
                b.ShadedTriangle(tri, deep, below);
            }
        }
    }
}

void LavaLake(ModelBuilder& b) {
    // A crust of black rock round a glowing pool, in the x-z plane; height is scaled with the width.
    constexpr int kSides = 20;
    const Color crust = Linear(0x2E2A2C), rim = Linear(0x4A4042);
    const Color lava = Linear(colors::Fire), core = Linear(colors::FireCore);
    for (int i = 0; i < kSides; ++i) {
        const glm::vec2 a = Edge(i, kSides, 0.5f, 0.5f, 0.3f), c = Edge(i + 1, kSides, 0.5f, 0.5f, 0.3f);
        const glm::vec2 d = Edge(i, kSides, 0.38f, 0.38f, 0.3f), e = Edge(i + 1, kSides, 0.38f, 0.38f, 0.3f);
        // The crust rises from 0 at its outer edge to 0.02 at the inner lip. The pool lies at
        // 0.012, below that lip, so the rock stands proud of the lava.
        const glm::vec3 ring[4] = {{a.x, 0.0f, a.y}, {c.x, 0.0f, c.y}, {e.x, 0.02f, e.y}, {d.x, 0.02f, d.y}};
        b.Face(ring, Mix(crust, rim, b.Random()), {0, -1.0f, 0}, 0.08f);
        // Only the pool is drawn unlit, so it glows while the crust round it still takes light and
        // shade.
        b.Unlit([&] {
            const glm::vec3 pool[3] = {{d.x, 0.012f, d.y}, {e.x, 0.012f, e.y}, {0, 0.012f, 0}};
            const Color glow[3] = {lava, lava, core};
            b.ShadedTriangle(pool, glow, {0, -1.0f, 0});
        });
    }
    for (int i = 0; i < 6; ++i) {
        // Distances of 0.05 to 0.3 keep these floating scraps of crust well within the pool's
        // nominal radius of 0.38.
        const float a = b.Random(0.0f, 6.28f), r = b.Random(0.05f, 0.3f);
        b.Blob({std::sin(a) * r, 0.012f, std::cos(a) * r}, {0.04f, 0.01f, 0.03f}, crust, 0, 0.3f);
    }
}

}  // namespace art::kingdom
