/*
 * Builds plants, rocks and mountains from a few low-sided primitives sent to the given
 * ModelBuilder; nothing is returned or kept between calls. Variation comes from b.Random, so the
 * number and order of draws are part of the result: one draw more or less changes what later
 * shapes on the same builder get. The small shapes place ready primitives, while Peak computes its
 * own rings of corners and Mountain calls Peak four times.
 */
#include "art/model/nature_parts.h"

#include "art/palette.h"

namespace art {

void Pine(ModelBuilder& b) {
    const Color needles =
        Mix(Linear(colors::Pine), Linear(colors::PineLight), b.Random(0.0f, 0.7f)) * b.Random(0.85f, 1.15f);
    b.Cylinder({0, -0.3f, 0}, 0.2f, 0.15f, 1.1f, 5, Linear(colors::Timber));
    for (int tier = 0; tier < 3; ++tier) {
        b.At({0, 0, 0}, b.Random(0.0f, 3.0f), 1.0f, [&] {
            // The tiers start 0.85 apart but are at least 1.25 tall, so each begins 0.4 below the
            // top of the one under it and no gap shows. The radii run 1.15 to 0.32, 0.87 to 0.22
            // and 0.59 to 0.01, which closes the tip at 3.75.
            const float bottom = 1.15f - tier * 0.28f, top = tier < 2 ? 0.32f - tier * 0.1f : 0.01f;
            b.Cylinder({0, 0.6f + tier * 0.85f, 0}, bottom, top, 1.25f + (tier == 2 ? 0.2f : 0.0f), 7,
                       needles * (0.85f + tier * 0.24f), nullptr, 0.07f);
        });
    }
}

void Broadleaf(ModelBuilder& b, bool autumn) {
    // Both low and high are mixed from this one drawn shade, so the three blobs of a tree stay in
    // matching tones.
    const Color crown = Linear(autumn ? colors::Autumn : colors::Leaf) * b.Random(0.85f, 1.1f);
    const Color low = autumn ? Mix(crown, Linear(colors::War), 0.45f) : Mix(crown, Linear(colors::Pine), 0.7f);
    const Color high = Mix(crown, Linear(autumn ? colors::Gilt : colors::LeafLight), 0.5f);
    b.Cylinder({0, -0.3f, 0}, 0.24f, 0.15f, 1.7f, 5, Linear(colors::Timber));
    b.Blob({0, 2.1f, 0}, {1.15f, 1.05f, 1.15f}, low, 1, 0.13f, &high);
    b.Blob({0.75f, 1.5f, 0.35f}, {0.75f, 0.65f, 0.75f}, low, 0, 0.12f, &high);
    b.Blob({-0.7f, 1.55f, 0.3f}, {0.7f, 0.62f, 0.7f}, low, 0, 0.12f, &high);
}

void Bush(ModelBuilder& b) {
    const Color low = Linear(colors::Pine), high = Linear(colors::Leaf);
    b.Blob({0, 0.25f, 0}, {0.5f, 0.42f, 0.5f}, low, 0, 0.15f, &high);
    b.Blob({0.45f, 0.15f, 0.2f}, {0.33f, 0.3f, 0.33f}, low, 0, 0.15f, &high);
}

void Rocks(ModelBuilder& b) {
    const Color low = Linear(colors::Rock) * 0.75f, high = Linear(colors::Rock) * 1.3f;
    b.Blob({0, 0.25f, 0}, {0.9f, 0.8f, 0.75f}, low, 0, 0.25f, &high);
    b.Blob({0.8f, 0.1f, 0.4f}, {0.5f, 0.42f, 0.45f}, low, 0, 0.25f, &high);
    b.Blob({-0.6f, 0.0f, 0.65f}, {0.3f, 0.25f, 0.3f}, Linear(colors::Rock));
}

void Crag(ModelBuilder& b, float radius, float height) {
    const Color side = Mix(Linear(colors::Rock), Linear(colors::Footing), b.Random(0.0f, 0.7f));
    const Color grassTop = Mix(Linear(colors::Grass), Linear(colors::GrassLight), b.Random(0.0f, 0.4f));
    b.Cylinder({0, 0, 0}, radius * 1.15f, radius * 0.9f, height, 5, side, nullptr, 0.08f);
    // The cap's foot is a little wider than the pillar's top (0.95 against 0.9 of the radius), so
    // it lips over the rock. It stands on the pillar and adds 0.16 to the height.
    b.Cylinder({0, height, 0}, radius * 0.95f, radius * 0.8f, 0.16f, 5, Linear(colors::GrassDark), &grassTop);
}

void GrassTuft(ModelBuilder& b) {
    const Color blade = Linear(colors::GrassLight) * 1.15f;
    for (int i = 0; i < 3; ++i) {
        // The feet stand at x = -0.1, 0 and 0.1 and the tips at -0.24, 0 and 0.24, so the blades
        // fan outwards.
        b.Beam({i * 0.1f - 0.1f, 0, 0}, {i * 0.24f - 0.24f, b.Random(0.3f, 0.5f), b.Random(-0.1f, 0.1f)}, 0.13f, blade,
               0.01f);
    }
}

}  // namespace art

namespace art {

void DeadTree(ModelBuilder& b) {
    const Color bark = Linear(0x3A3230) * b.Random(0.8f, 1.2f), ember = Linear(colors::Fire);
    const float height = b.Random(2.2f, 3.0f);
    // The trunk starts 0.3 below the ground and is longer by as much, so it ends exactly at
    // `height`, the measure from which the branches take their place.
    b.Cylinder({0, -0.3f, 0}, 0.26f, 0.08f, height + 0.3f, 5, bark, nullptr, 0.1f);
    for (int i = 0; i < 3; ++i) {
        const float y = height * b.Random(0.45f, 0.85f), angle = b.Random(0.0f, 6.28f), reach = b.Random(0.5f, 0.9f);
        b.Beam({0, y, 0}, {std::sin(angle) * reach, y + reach * 0.7f, std::cos(angle) * reach}, 0.12f, bark, 0.02f);
    }
    b.Unlit([&] { b.Blob({0.12f, 0.05f, 0.1f}, {0.1f, 0.06f, 0.1f}, ember, 0, 0.2f); });
}

void Cactus(ModelBuilder& b) {
    const Color skin = Mix(Linear(0x4F8A45), Linear(0x6FA356), b.Random(0.0f, 1.0f));
    const Color top = skin * 1.15f;
    b.Cylinder({0, -0.2f, 0}, 0.34f, 0.3f, 2.7f, 7, skin, &top, 0.08f);
    b.Blob({0, 2.5f, 0}, {0.3f, 0.25f, 0.3f}, top, 0, 0.05f);
    const float sides[] = {-1.0f, 1.0f};
    for (const float side : sides) {
        const float y = b.Random(0.9f, 1.5f), reach = b.Random(0.55f, 0.75f);
        b.Beam({side * 0.2f, y, 0}, {side * reach, y + 0.05f, 0}, 0.26f, skin);
        // The arm starts 0.1 below the beam's end to cover the joint. At the most it reaches 1.5 -
        // 0.1 + 1.0 = 2.4, still under the trunk's top at 2.5.
        b.Cylinder({side * reach, y - 0.1f, 0}, 0.14f, 0.12f, b.Random(0.6f, 1.0f), 6, skin, &top, 0.08f);
    }
    b.Unlit([&] { b.Blob({0.05f, 2.78f, 0.05f}, {0.1f, 0.07f, 0.1f}, Linear(0xF7A8C8), 0, 0.0f); });
}

void Peak(ModelBuilder& b, float radius, float height, const MountainColors& palette) {
    constexpr int kRidges = 8;
    constexpr float kPi = 3.14159265f;
    // Rings from the foot to the tip: (share of the radius, share of the height).
    const glm::vec2 levels[] = {{1.08f, 0.0f}, {0.7f, 0.22f}, {0.46f, 0.54f}, {0.24f, 0.76f}, {0.0f, 1.0f}};
    // Each ring shifts along x by its share of the height, so the foot stays centred and the tip
    // moves by the whole lean.
    const float lean = b.Random(-0.15f, 0.15f) * radius;
    glm::vec3 rings[5][kRidges];
    for (int k = 0; k < 5; ++k) {
        for (int i = 0; i < kRidges; ++i) {
            // Each ring is turned half a step against the one below, which sets its corners
            // between the lower ones. The jitter of 0.15 is well under half the 0.785 between
            // neighbours, so corners cannot change places. The tip gets no jitter: with a reach of
            // 0 its eight corners must fall on one point.
            const float angle = (i + k * 0.5f) * 2 * kPi / kRidges + (k < 4 ? b.Random(-0.15f, 0.15f) : 0.0f);
            const float reach = levels[k].x * radius * b.Random(0.78f, 1.2f);
            // The foot is sunk to -0.3 so that no edge floats over uneven ground. The closest
            // levels, 0.54 and 0.76, still differ by 0.08 after jitter, so the rings keep their
            // order.
            const float y = k ? height * (levels[k].y + (k < 4 ? b.Random(-0.07f, 0.07f) : 0.0f)) : -0.3f;
            rings[k][i] = {std::sin(angle) * reach + lean * levels[k].y, y, std::cos(angle) * reach};
        }
    }
    const glm::vec3 inside{0, -height * 0.3f, 0};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < kRidges; ++i) {
            const int j = (i + 1) % kRidges;
            const glm::vec3 triangles[2][3] = {{rings[k][i], rings[k][j], rings[k + 1][i]},
                                               {rings[k][j], rings[k + 1][j], rings[k + 1][i]}};
            for (const auto& triangle : triangles) {
                // The mean height of the three corners as a share of the peak's. With height 10
                // and no jitter, a lowest triangle with two corners on the foot gives (-0.3 - 0.3
                // + 2.2) / 30 = 0.05 and takes the foot colour; its neighbour gives 0.14 and does
                // not.
                const float share = (triangle[0].y + triangle[1].y + triangle[2].y) / 3.0f / height;
                Color color = Mix(Linear(palette.low), Linear(palette.high), share * 1.3f + b.Random(-0.1f, 0.1f));
                if (palette.snow && share > 0.66f) color = Linear(colors::Snow);
                if (share < 0.12f) color = Mix(Linear(palette.foot), Linear(palette.low), b.Random(0.0f, 0.6f));
                b.Face(triangle, color, inside, 0.05f);
            }
        }
    }
}

void Mountain(ModelBuilder& b, float radius, float height, const MountainColors& palette) {
    Peak(b, radius * 0.85f, height, palette);
    const float start = b.Random(0.0f, 6.0f);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at{std::sin(start + i * 2.2f) * radius * 0.55f, 0, std::cos(start + i * 2.2f) * radius * 0.55f};
        b.At(at, float(i), 1.0f, [&] {
            MountainColors shoulder = palette;
            // Snow is judged by each peak's own height, so a shoulder half as high as the mountain
            // would turn white from a third of the way up. The change is made on a copy, as the
            // palette is shared.
            shoulder.snow = false;
            Peak(b, radius * b.Random(0.45f, 0.6f), height * b.Random(0.38f, 0.62f), shoulder);
        });
    }
}

}  // namespace art
