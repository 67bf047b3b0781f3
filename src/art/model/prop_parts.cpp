/*
 * Builds the small props of a town out of boxes, beams, cylinders and lofted folds, written to the
 * caller's ModelBuilder at fixed proportions. FlagClothMesh is the exception: it makes a builder
 * of its own and returns a finished mesh. Pennant repeats that cloth's fold measures, scaled and
 * coloured, as part of a larger model, so a change to one set of folds belongs in the other too if
 * the flags are to look alike.
 */
#include "art/model/prop_parts.h"

#include <array>
#include <cmath>

#include "art/model/building_parts.h"
#include "art/palette.h"

namespace art {

void Plot(ModelBuilder& b) {
    const Color top = Linear(0xB99862);
    b.Box({0, -0.2f, 0}, {3.3f, 0.28f, 3.3f}, Linear(colors::Earth), 1.0f, &top);
    Sides(b, 0, 0, 3.3f, 3.3f, [&](float w, float z, int) {
        // The first stone is the tall corner post and the other four are low kerb. They run from
        // -w / 2 in steps of w / 5 and stop one step short of the far corner, which this side
        // leaves empty.
        for (int i = 0; i < 5; ++i) {
            b.Box({-w / 2 + i * w / 5, 0, z}, {i ? 0.5f : 0.46f, i ? 0.17f : 0.38f, i ? 0.26f : 0.46f},
                  Linear(colors::Stone) * b.Random(0.8f, 1.0f));
        }
    });
    b.Box({0, 0.08f, 0}, {1.3f, 0.02f, 0.34f}, Linear(colors::Path));
    // This strip is 0.005 higher than the one it crosses, so the two tops never share a plane and
    // flicker in the middle.
    b.Box({0, 0.08f, 0}, {0.34f, 0.025f, 1.3f}, Linear(colors::Path));
}

void BuildingSite(ModelBuilder& b) {
    const Color top = Linear(colors::EarthTop);
    b.Box({0, -0.3f, 0}, {4.8f, 0.45f, 4.8f}, Linear(colors::Earth), 0.97f, &top);
    // The walls end at 2.3, 1.9, 1.3 and 0.9, and the last is only 1.6 wide, so the house looks
    // half raised and open at the front.
    Masonry(b, {0, 0.1f, -1.2f}, {3.0f, 2.3f, 0.5f});
    Masonry(b, {-1.25f, 0.1f, 0}, {0.5f, 1.9f, 2.6f});
    Masonry(b, {1.25f, 0.1f, 0}, {0.5f, 1.3f, 2.6f});
    Masonry(b, {-0.6f, 0.1f, 1.2f}, {1.6f, 0.9f, 0.5f});
    const Color wood = Linear(colors::Scaffold);
    Sides(b, 0, 0, 3.8f, 3.8f, [&](float, float z, int) {
        // Posts stand at one end and in the middle only; the far end at 1.9 is not filled from
        // this side.
        for (const float x : {-1.9f, 0.0f}) b.Box({x, 0.1f, z}, {0.13f, 3.1f, 0.13f}, wood);
        b.Beam({-2.1f, 2.7f, z}, {2.1f, 2.7f, z}, 0.1f, wood);
        b.Box({0, 1.45f, z - 0.1f}, {4.0f, 0.09f, 0.5f}, wood);
        // The two braces climb in turn, the first from the ground to the platform at 1.45 and the
        // second from there to the rail at 2.7.
        b.Beam({-1.9f, 0.2f, z}, {0, 1.45f, z}, 0.09f, wood);
        b.Beam({0, 1.5f, z}, {1.9f, 2.7f, z}, 0.09f, wood);
    });
    // The crane: a mast, its jib, a stay, the rope and a block of stone.
    const Color timber = Linear(colors::Timber);
    b.Box({-0.4f, 0.1f, -0.3f}, {0.24f, 5.0f, 0.24f}, timber);
    // The stay and the load are placed by hand on this line. At x = 1.0 the jib is at y = 5.07,
    // where the stay ends; at x = 2.1 it is at y = 5.37 and z = 0.28, where the rope's top meets
    // it. Move the jib and the stay, rope and block must follow.
    b.Beam({-1.4f, 4.4f, -0.3f}, {2.2f, 5.4f, 0.3f}, 0.18f, timber);
    b.Beam({-0.4f, 3.4f, -0.3f}, {1.0f, 5.05f, 0.1f}, 0.12f, timber);
    b.Box({2.1f, 4.0f, 0.28f}, {0.04f, 1.4f, 0.04f}, Linear(colors::Dark));
    b.Box({2.1f, 3.5f, 0.28f}, {0.7f, 0.5f, 0.6f}, Linear(colors::Stone));
    Crate(b, {1.0f, 0.1f, 2.3f}, 0.5f);
}

void Fence(ModelBuilder& b, glm::vec2 from, glm::vec2 to) {
    const Color plank = Linear(colors::Plank);
    // `posts` counts the gaps, so one post more is set. A fence 4.0 long gives round(4.44) = 4
    // gaps of 1.0 and 5 posts. The minimum of 1 keeps the division by `posts` below valid for very
    // short fences.
    const int posts = std::max(1, int(std::round(glm::distance(from, to) / 0.9f)));
    for (int i = 0; i <= posts; ++i) {
        const glm::vec2 p = glm::mix(from, to, float(i) / posts);
        // The plan's y is the model's z.
        b.Box({p.x, 0, p.y}, {0.14f, 0.7f, 0.14f}, plank);
    }
    for (const float y : {0.28f, 0.54f}) b.Beam({from.x, y, from.y}, {to.x, y, to.y}, 0.08f, plank);
}

void Barrel(ModelBuilder& b, glm::vec3 base) {
    const Color plank = Linear(colors::Plank), lid = Linear(colors::Plank) * 0.7f;
    b.Cylinder(base, 0.24f, 0.3f, 0.3f, 7, plank);
    b.Cylinder(base + glm::vec3(0, 0.3f, 0), 0.3f, 0.24f, 0.3f, 7, plank, &lid);
    // The two halves meet at their widest, 0.3 above the base. The hoop spans 0.26 to 0.34 and is
    // 0.01 wider, so it hides that seam.
    b.Cylinder(base + glm::vec3(0, 0.26f, 0), 0.31f, 0.31f, 0.08f, 7, Linear(colors::Slate));
}

void Crate(ModelBuilder& b, glm::vec3 base, float s) {
    b.At(base, b.Random(-0.3f, 0.3f), 1.0f, [&] {
        b.Box({0, 0, 0}, glm::vec3(s), Linear(colors::Plank) * 1.2f);
        // Both bands are 0.05 wider than the crate and so stand 0.025 proud of each side, which
        // keeps their faces off the planks.
        b.Box({0, s * 0.85f, 0}, {s + 0.05f, s * 0.12f, s + 0.05f}, Linear(colors::Timber));
        b.Box({0, 0, 0}, {s + 0.05f, s * 0.14f, s + 0.05f}, Linear(colors::Timber));
    });
}

void Fire(ModelBuilder& b, glm::vec3 base, float s) {
    b.Unlit([&] {
        b.Cylinder(base, 0.3f * s, 0.01f, 0.8f * s, 5, Linear(colors::Fire));
        // The core is shifted towards +z so that it breaks through the outer flame there: its foot
        // reaches 0.1 + 0.24 = 0.34 against 0.3. On the opposite side it stays hidden inside.
        b.Cylinder(base + glm::vec3(0, 0, 0.1f * s), 0.24f * s, 0.01f, 0.55f * s, 5, Linear(colors::FireCore));
    });
}

void Field(ModelBuilder& b, float width, float depth, bool green) {
    const Color tilled = Linear(0x8A623C);
    b.Box({0, -0.3f, 0}, {width + 0.3f, 0.42f, depth + 0.3f}, Linear(colors::Earth), 1.0f, &tilled);
    const Color leaf = Linear(colors::Leaf), leafTop = Linear(colors::GrassLight);
    for (float x = -width / 2 + 0.3f; x < width / 2; x += 0.58f) {
        // Crops need more room than sheaves, hence the wider step. Along x a field 3 wide gets
        // rows at -1.2, -0.62, -0.04, 0.54 and 1.12.
        for (float z = -depth / 2 + 0.25f; z < depth / 2; z += green ? 0.55f : 0.36f) {
            if (green) {
                b.Blob({x, 0.25f, z}, {0.22f, 0.2f, 0.22f}, leaf, 0, 0.1f, &leafTop);
            } else {
                const Color top = Linear(0xF8DA70) * b.Random(0.92f, 1.06f);
                b.Box({x, 0.1f, z}, {0.34f, b.Random(0.5f, 0.66f), 0.3f}, Linear(colors::Wheat) * b.Random(0.9f, 1.1f),
                      1.25f, &top);
            }
        }
    }
}

void Fountain(ModelBuilder& b) {
    const Color water = Linear(colors::Shallow);
    b.Cylinder({0, 0, 0}, 1.35f, 1.35f, 0.45f, 10, Linear(colors::Stone));
    // The basin is a solid drum with its top at 0.45, so the water has to end above it, at 0.47,
    // to be seen. The smaller radius leaves a stone rim 0.25 wide.
    b.Cylinder({0, 0.3f, 0}, 1.1f, 1.1f, 0.17f, 10, water);
    b.Cylinder({0, 0.4f, 0}, 0.25f, 0.16f, 0.9f, 6, Linear(colors::Stone));
    b.Cylinder({0, 1.2f, 0}, 0.2f, 0.62f, 0.22f, 8, Linear(colors::Stone), &water);
    b.Cylinder({0, 1.4f, 0}, 0.14f, 0.02f, 0.6f, 5, Linear(colors::Foam));
}

std::shared_ptr<engine::Mesh> FlagClothMesh() {
    ModelBuilder b(3);
    const Color white(1.0f);
    for (int i = 0; i < 4; ++i) {
        // Each fold kinks back and forth and narrows towards the free end.
        const float a = i * 0.36f, c = a + 0.36f;
        const float za = (i % 2) * 0.16f, zc = ((i + 1) % 2) * 0.16f;
        // Half the cloth's height: 0.34, 0.27, 0.20 and 0.13 at the start of the folds and 0.06 at
        // the free end. Each fold ends with the measures the next one starts with, so no gap opens
        // between them.
        const float ha = 0.34f - i * 0.07f, hc = ha - 0.07f;
        // A cross-section of the cloth, 0.03 thick and centred at y = -0.34, which puts the top of
        // the first one at y = 0. Both ends of a fold list their corners in the same order, so the
        // loft does not twist.
        const auto edge = [](float x, float halfHeight, float z) {
            return std::array<glm::vec3, 4>{glm::vec3(x, -0.34f + halfHeight, z), glm::vec3(x, -0.34f - halfHeight, z),
                                            glm::vec3(x, -0.34f - halfHeight, z + 0.03f),
                                            glm::vec3(x, -0.34f + halfHeight, z + 0.03f)};
        };
        b.Loft(edge(a, ha, za), edge(c, hc, zc), white, nullptr, 0.0f);
    }
    return b.Finish("flag cloth");
}

}  // namespace art

namespace art {

void Pennant(ModelBuilder& b, glm::vec3 base, float height, Hex color, float scale) {
    b.Cylinder(base, 0.055f * scale, 0.045f * scale, height, 5, Linear(colors::Timber));
    b.Blob(base + glm::vec3(0, height, 0), glm::vec3(0.1f * scale), Linear(colors::Gilt), 0, 0.0f);
    // Four folds streaming along +x, each a little narrower, alternately forward and back.
    const Color cloth = Linear(color) * 1.15f;
    for (int i = 0; i < 4; ++i) {
        const float x0 = i * 0.36f * scale, x1 = x0 + 0.36f * scale;
        const float z0 = (i % 2) * 0.16f * scale, z1 = ((i + 1) % 2) * 0.16f * scale;
        const float h0 = (0.34f - i * 0.07f) * scale, h1 = h0 - 0.07f * scale;
        // The middle of the cloth. Its top edge starts 0.46 - 0.34 = 0.12 below the pole's top,
        // just clear of the ball of radius 0.1. `scale` leaves the pole's height alone, so a short
        // pole needs a small scale.
        const float mid = height - 0.46f * scale;
        const glm::vec3 at = base;
        const glm::vec3 a[4] = {at + glm::vec3(x0, mid + h0, z0), at + glm::vec3(x0, mid - h0, z0),
                                at + glm::vec3(x0, mid - h0, z0 + 0.03f), at + glm::vec3(x0, mid + h0, z0 + 0.03f)};
        const glm::vec3 c[4] = {at + glm::vec3(x1, mid + h1, z1), at + glm::vec3(x1, mid - h1, z1),
                                at + glm::vec3(x1, mid - h1, z1 + 0.03f), at + glm::vec3(x1, mid + h1, z1 + 0.03f)};
        // Every other fold is 5% darker, which makes the folds readable on cloth that does not
        // move.
        b.Loft(a, c, cloth * (1.0f - 0.05f * float(i % 2)));
    }
}

}  // namespace art
