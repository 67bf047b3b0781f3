#include "art/model/nature_parts.h"

#include "art/palette.h"

namespace art {

void Pine(ModelBuilder& b) {
    const Color needles =
        Mix(Linear(colors::Pine), Linear(colors::PineLight), b.Random(0.0f, 0.7f)) * b.Random(0.85f, 1.15f);
    b.Cylinder({0, -0.3f, 0}, 0.2f, 0.15f, 1.1f, 5, Linear(colors::Timber));
    for (int tier = 0; tier < 3; ++tier) {
        b.At({0, 0, 0}, b.Random(0.0f, 3.0f), 1.0f, [&] {
            const float bottom = 1.15f - tier * 0.28f, top = tier < 2 ? 0.32f - tier * 0.1f : 0.01f;
            b.Cylinder({0, 0.6f + tier * 0.85f, 0}, bottom, top, 1.25f + (tier == 2 ? 0.2f : 0.0f), 7,
                       needles * (0.85f + tier * 0.24f), nullptr, 0.07f);
        });
    }
}

void Broadleaf(ModelBuilder& b, bool autumn) {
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
    b.Cylinder({0, height, 0}, radius * 0.95f, radius * 0.8f, 0.16f, 5, Linear(colors::GrassDark), &grassTop);
}

void GrassTuft(ModelBuilder& b) {
    const Color blade = Linear(colors::GrassLight) * 1.15f;
    for (int i = 0; i < 3; ++i) {
        b.Beam({i * 0.1f - 0.1f, 0, 0}, {i * 0.24f - 0.24f, b.Random(0.3f, 0.5f), b.Random(-0.1f, 0.1f)}, 0.13f, blade,
               0.01f);
    }
}

}  // namespace art
