/*
 * Builds houses and a castle keep by stacking blocks, roofs and trim at fixed heights in a
 * ModelBuilder. A part's base usually equals the top of the part below, or lies slightly lower so
 * that the two overlap; changing one height therefore means moving what stands on it. Chimneys,
 * towers and flag poles also take the Attachments, where smoke mouths and flags are noted rather
 * than built. Doors and front windows sit 0.02 to 0.05 in front of their wall, so they are not
 * lost in its surface.
 */
#include "art/model/buildings.h"

#include "art/model/building_parts.h"
#include "art/model/prop_parts.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265358979f;

// The slab starts 0.3 below the ground and is 0.45 high, so its top lies at 0.15. House doors, the
// barrel and the crate stand at that height, while walls start at 0.1 and sink slightly into the
// slab.
void Pad(ModelBuilder& b, float width, float depth, Hex side = colors::Footing, Hex top = colors::FootingTop) {
    const Color topColor = Linear(top);
    b.Box({0, -0.3f, 0}, {width, 0.45f, depth}, Linear(side), 0.97f, &topColor);
}

void Steps(ModelBuilder& b, glm::vec3 base, float width, int count) {
    for (int i = 0; i < count; ++i) {
        b.Box(base + glm::vec3(0, 0, i * 0.32f), {width, (count - i) * 0.2f, 0.34f},
              Linear(colors::Stone) * (i % 2 ? 0.9f : 1.0f));
    }
}

}  // namespace

// Tall reads style.flag and ignores style.chimney; the other kinds do the reverse.
void House(ModelBuilder& b, Attachments& out, const HouseStyle& style) {
    Pad(b, 4.9f, 4.9f);
    switch (style.kind) {
        case HouseKind::TimberHip:
            Masonry(b, {0, 0.1f, -0.3f}, {3.4f, 1.1f, 3.0f});
            TimberFrame(b, {0, 1.2f, -0.3f}, {3.7f, 1.4f, 3.3f});
            HipRoof(b, {0, 2.6f, -0.3f}, 4.4f, 4.0f, 1.8f, style.roof);
            Door(b, {0, 0.15f, 1.25f}, 0.8f, 1.0f);
            if (style.chimney) Chimney(b, out, {1.0f, 3.0f, -0.9f}, 1.2f);
            break;
        case HouseKind::StoneGable:
            Masonry(b, {0, 0.1f, -0.2f}, {3.3f, 2.0f, 3.6f});
            GableRoof(b, {0, 2.1f, -0.2f}, 3.3f, 1.7f, 3.6f, style.roof, colors::Stone, 0.3f);
            Door(b, {0, 0.15f, 1.62f}, 0.8f, 1.3f);
            Sides(b, 0, -0.2f, 3.3f, 3.6f, [&](float, float z, int i) {
                if (i == 1 || i == 3) Window(b, {0, 0.9f, z}, 0.42f, 0.7f, true);
            });
            Window(b, {0, 2.4f, 1.62f}, 0.36f, 0.55f, true);
            if (style.chimney) Chimney(b, out, {-0.9f, 2.6f, -1.2f}, 1.3f);
            break;
        case HouseKind::TimberGable:
            Masonry(b, {0, 0.1f, -0.2f}, {3.0f, 0.7f, 3.8f}, colors::Footing);
            TimberFrame(b, {0, 0.8f, -0.2f}, {3.0f, 1.4f, 3.8f});
            // GableRoof runs its ridge along z, so a quarter turn lays it along x. That is why the
            // roof's width is the house's depth, 3.8, and its depth the house's width, 3.0.
            b.At({0, 2.2f, -0.2f}, kPi / 2, 1.0f,
                 [&] { GableRoof(b, {0, 0, 0}, 3.8f, 1.5f, 3.0f, style.roof, colors::Plaster, 0.3f); });
            Door(b, {0.6f, 0.15f, 1.72f}, 0.7f, 1.2f);
            if (style.chimney) Chimney(b, out, {-0.8f, 2.4f, -0.6f}, 1.4f);
            break;
        case HouseKind::Tall:
            Masonry(b, {0, 0.1f, 0}, {2.6f, 2.6f, 2.6f});
            TimberFrame(b, {0, 2.7f, 0}, {2.9f, 1.3f, 2.9f});
            HipRoof(b, {0, 4.0f, 0}, 3.5f, 3.5f, 2.2f, style.roof, 4);
            Door(b, {0, 0.15f, 1.32f}, 0.7f, 1.3f);
            Window(b, {0, 1.7f, 1.32f}, 0.4f, 0.6f, true);
            if (style.flag) FlagPole(b, out, {0, 6.1f, 0}, 1.3f, colors::Gilt, 0.8f);
            break;
    }
    if (style.kind != HouseKind::Tall) {
        Barrel(b, {1.9f, 0.15f, 1.7f});
        Crate(b, {-1.8f, 0.15f, 1.6f}, 0.55f);
    }
}

void Keep(ModelBuilder& b, Attachments& out) {
    Masonry(b, {0, -0.3f, 0}, {9.6f, 1.3f, 9.0f}, colors::Footing);
    const Color top = Linear(colors::FootingTop);
    b.Box({0, 1.0f, 0}, {9.9f, 0.18f, 9.3f}, Linear(colors::Stone), 1.0f, &top);
    Steps(b, {0, -0.05f, 4.8f}, 2.8f, 6);
    for (const float s : {-1.0f, 1.0f}) {
        b.Box({s * 1.7f, 0, 5.4f}, {0.5f, 1.1f, 1.8f}, Linear(colors::Footing));
        b.Cylinder({s * 1.7f, 1.1f, 6.0f}, 0.2f, 0.36f, 0.35f, 6, Linear(colors::Slate));
        Fire(b, {s * 1.7f, 1.45f, 6.0f});
    }
    Masonry(b, {0, 1.1f, 0}, {6.8f, 3.0f, 6.4f});
    Crenellation(b, {0, 4.1f, 0}, 6.8f, 6.4f);
    Sides(b, 0, 0, 6.8f, 6.4f, [&](float, float z, int i) {
        // The entrance block below covers the middle of this side.
        if (i == 0) return;
        Banner(b, {0, 3.7f, z + 0.05f}, 0.9f, 2.0f);
        Window(b, {-1.4f, 2.3f, z});
        Window(b, {1.4f, 2.3f, z});
    });
    TowerStyle corner;
    corner.roofColor = colors::Royal;
    corner.roofHeight = 2.7f;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            // Only the two rear towers carry flags, and they are 1.2 taller so that they show
            // behind the front pair.
            corner.flag = z < 0;
            Tower(b, out, {x * 3.5f, 1.1f, z * 3.3f}, 1.05f, z < 0 ? 5.2f : 4.0f, corner);
        }
    }
    Masonry(b, {0, 1.1f, 3.5f}, {3.0f, 3.5f, 1.4f});
    GableRoof(b, {0, 4.6f, 3.1f}, 3.0f, 1.5f, 2.2f, colors::Royal, colors::Stone, 0.22f, colors::Gilt);
    Door(b, {0, 1.15f, 4.22f}, 1.3f, 2.1f);
    Window(b, {0, 4.1f, 4.22f}, 0.5f, 0.9f);
    for (const float s : {-1.0f, 1.0f}) Banner(b, {s * 1.15f, 4.0f, 4.26f}, 0.5f, 1.8f);
    Masonry(b, {0, 4.4f, -0.4f}, {4.4f, 3.2f, 4.0f});
    Sides(b, 0, -0.4f, 4.4f, 4.0f, [&](float w, float z, int i) {
        for (const float x :
             i % 2 ? std::initializer_list<float>{-1.0f, 1.0f} : std::initializer_list<float>{-1.1f, 0.0f, 1.1f}) {
            Window(b, {x, 5.8f, z}, 0.42f, 0.95f);
        }
        b.Box({0, 5.3f, z}, {w, 0.14f, 0.16f}, Linear(colors::Footing));
    });
    b.Box({0, 7.5f, -0.4f}, {4.7f, 0.2f, 4.3f}, Linear(colors::Gilt));
    HipRoof(b, {0, 7.7f, -0.4f}, 5.2f, 4.8f, 2.0f, colors::Royal, 4, 0.35f);
    TowerStyle middle;
    middle.roofColor = colors::Royal;
    middle.roofHeight = 3.1f;
    middle.flag = true;
    // The tower starts 0.5 above the eaves and is 2.3 across, so its foot is hidden inside the
    // roof.
    Tower(b, out, {0, 8.2f, -0.4f}, 1.15f, 3.4f, middle);
    b.Cylinder({0, 11.85f, -0.4f}, 1.5f, 1.55f, 0.16f, 10, Linear(colors::Gilt));
}

}  // namespace art
