// The castles of the map in their three looks, their fire and captive cage, and the centre's pillar.
#include <cmath>

#include "art/kingdom/map_model_kit.h"
#include "art/model/attachments.h"
#include "art/model/building_parts.h"
#include "art/model/creature_parts.h"
#include "art/model/prop_parts.h"

namespace art::kingdom {
namespace {

// Builds castles, their fire and cage, and the centre's pillar out of primitives and shared
// building parts, all written into the caller's ModelBuilder. The builders keep no state of their
// own and don't call each other, but they agree on coordinates: CastleFire's flames sit at heights
// taken from Castle's towers and keep, and CaptiveCage stands off its front corner at +x, +z.
// Nothing here applies kToCells, so the shapes stay in the larger units they are written in.
// Moving a wall or tower in Castle means checking the fixed positions in the other two.
constexpr float kPi = 3.14159265f;

// Colours stay as Hex because the building parts take them that way; direct builder calls convert
// them with Linear first.
struct CastleColors {
    Hex wall, footing, roof, banner;
    bool spire;  // a tower rises from the keep's roof
};

CastleColors ColorsOf(CastleLook look) {
    switch (look) {
        case CastleLook::DarkStone:
            return {colors::DarkStone, 0x5A616B, colors::Slate, colors::War, false};
        case CastleLook::Special:
            return {colors::Plaster, colors::Footing, colors::Gilt, colors::Royal, true};
        case CastleLook::Default:
            break;
    }
    // Default breaks out of the switch to reach this, and so would a value outside the enum.
    return {colors::Stone, colors::Footing, colors::Royal, colors::Royal, true};
}

}  // namespace

void Castle(ModelBuilder& b, CastleLook look) {
    const CastleColors c = ColorsOf(look);
    Attachments unused;
    const Color pad = Linear(colors::Path);
    // The slab runs from -0.2 to 0.25, so it sinks below the ground and the walls, which start at
    // 0, stand in it without a gap.
    b.Box({0, -0.2f, 0}, {6.1f, 0.45f, 6.1f}, Linear(c.footing), 0.96f, &pad);
    Masonry(b, {0, 0, 0}, {4.2f, 1.5f, 4.2f}, c.wall);
    Crenellation(b, {0, 1.5f, 0}, 4.2f, 4.2f, c.wall);
    TowerStyle corner;
    corner.roofColor = c.roof;
    corner.roofHeight = 1.5f;
    corner.stone = c.wall;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            // DarkStone roofs only the two back towers (z < 0) and leaves the front pair open; the
            // other looks roof all four.
            corner.roof = look != CastleLook::DarkStone || z < 0;
            Tower(b, unused, {x * 2.1f, 0, z * 2.1f}, 0.68f, 2.2f, corner);
        }
    }
    Door(b, {0, 0, 2.12f}, 1.0f, 1.25f);
    Masonry(b, {0, 1.5f, -0.1f}, {2.3f, 2.0f, 2.3f}, c.wall);
    Sides(b, 0, -0.1f, 2.3f, 2.3f, [&](float, float z, int) {
        Window(b, {-0.45f, 2.5f, z}, 0.28f, 0.6f);
        Window(b, {0.45f, 2.5f, z}, 0.28f, 0.6f);
    });
    Banner(b, {0, 1.35f, 2.16f}, 0.5f, 0.9f, c.banner);
    // The keep's walls end at 1.5 + 2.0 = 3.5, where this roof starts.
    HipRoof(b, {0, 3.5f, -0.1f}, 2.9f, 2.9f, 1.5f, c.roof, 3, c.spire ? 0.3f : 0.0f);
    if (c.spire) {
        // The copy keeps whatever roof flag the last corner left behind, so it is set again here.
        // The tip comes to 3.9 + 1.6 + 1.8 = 7.3, the pennant's foot; change these together.
        TowerStyle spire = corner;
        spire.roof = true;
        spire.roofHeight = 1.8f;
        Tower(b, unused, {0, 3.9f, -0.1f}, 0.65f, 1.6f, spire);
        Pennant(b, {0, 7.3f, -0.1f}, 1.0f, c.banner);
    } else {
        Pennant(b, {0, 4.8f, -0.1f}, 1.4f, c.banner);
    }
    if (look == CastleLook::DarkStone) {
        // Iron spikes along the front and braziers at the gate.
        for (int i = -3; i <= 3; ++i)
            b.Beam({i * 0.55f, 1.8f, 2.3f}, {i * 0.55f, 2.4f, 2.45f}, 0.1f, Linear(0x3A3F48), 0.01f);
        for (const float x : {-0.9f, 0.9f}) {
            b.Cylinder({x, 0, 2.7f}, 0.16f, 0.26f, 0.45f, 6, Linear(colors::Slate));
            Fire(b, {x, 0.45f, 2.7f}, 0.5f);
        }
    }
    if (look == CastleLook::Special) {
        // The special account's castle: gilt everywhere, two tall banners and a second ring of towers.
        for (const float x : {-1.0f, 1.0f}) {
            TowerStyle outer = corner;
            outer.roofHeight = 2.2f;
            Tower(b, unused, {x * 2.9f, 0, 0.4f}, 0.5f, 3.0f, outer);
            b.Cylinder({x * 1.2f, 0, 2.9f}, 0.06f, 0.05f, 3.2f, 5, Linear(colors::Timber));
            Banner(b, {x * 1.2f, 3.1f, 2.95f}, 0.6f, 1.6f, colors::War);
        }
        // Relies on the Special look having a spire: the disc spans 7.25 to 7.37, round its tip.
        b.Cylinder({0, 7.25f, -0.1f}, 0.7f, 0.75f, 0.12f, 10, Linear(colors::Gilt));
    }
}

// Takes no look, so one set of heights serves them all: 3.6 is just under a roofed corner tower's
// tip (2.2 + 1.5 = 3.7), and 2.4 just over an open one's top.
void CastleFire(ModelBuilder& b) {
    // Flames on the four towers, the keep and the gate, with a dark scorch under each.
    const glm::vec3 places[] = {{-2.1f, 3.6f, -2.1f}, {2.1f, 3.6f, -2.1f}, {-2.1f, 2.4f, 2.1f},
                                {2.1f, 2.4f, 2.1f},   {0.3f, 4.3f, 0.4f},  {-0.6f, 1.8f, 1.4f}};
    for (const glm::vec3& at : places) {
        // One draw sizes the scorch and both flames together: at 1.5 the scorch is 0.57 wide in
        // radius and the second flame 0.9.
        const float size = b.Random(1.0f, 1.6f);
        b.Blob(at + glm::vec3(0, 0.05f, 0), glm::vec3(0.38f, 0.12f, 0.38f) * size, Linear(0x2A2220), 0, 0.3f);
        Fire(b, at, size);
        Fire(b, at + glm::vec3(0.25f, 0, -0.2f), size * 0.6f);
    }
}

void CaptiveCage(ModelBuilder& b) {
    // A gibbet beside the gate with a cage of iron bars and a gilt padlock.
    const Color iron = Linear(0x3A3F48), timber = Linear(colors::Timber);
    // Coordinates inside are relative to the post's foot, so the whole gibbet moves and turns as
    // one.
    b.At({2.9f, 0, 2.9f}, -0.6f, 1.0f, [&] {
        b.Box({0, 0, 0}, {0.22f, 3.2f, 0.22f}, timber);
        b.Beam({0, 3.0f, 0}, {1.2f, 3.0f, 0}, 0.18f, timber);
        b.Beam({0, 2.2f, 0}, {0.7f, 3.0f, 0}, 0.12f, timber);
        b.Box({1.2f, 2.3f, 0}, {0.04f, 0.7f, 0.04f}, iron);
        const Color cap = iron * 0.8f;
        b.Cylinder({1.2f, 1.05f, 0}, 0.5f, 0.5f, 0.08f, 8, iron, &cap);
        b.Cylinder({1.2f, 2.2f, 0}, 0.5f, 0.3f, 0.12f, 8, iron, &cap);
        for (int i = 0; i < 8; ++i) {
            // The half step puts the bars at 22.5, 67.5 degrees and so on, leaving a gap facing +z
            // for the padlock.
            const float a = (i + 0.5f) * kPi / 4;
            b.Box({1.2f + std::sin(a) * 0.47f, 1.1f, std::cos(a) * 0.47f}, {0.05f, 1.12f, 0.05f}, iron);
        }
        b.Blob({1.2f, 1.55f, 0}, {0.2f, 0.35f, 0.2f}, Linear(0xA08C6A), 0, 0.1f);
        b.Box({1.2f, 1.3f, 0.5f}, {0.16f, 0.18f, 0.06f}, Linear(colors::Gilt));
    });
}

void CentrePillar(ModelBuilder& b) {
    // The kingdom's centre: a stepped plinth, a tall pillar banded in gold, stone dragon wings and a fire on top.
    const Color stone = Linear(colors::Stone), footing = Linear(colors::Footing), gilt = Linear(colors::Gilt);
    // Each step rises 0.4 but is 0.45 tall, so neighbours overlap by 0.05; the last top, 1.05,
    // covers the pillar's foot at 1.0.
    for (int i = 0; i < 3; ++i) {
        const Color top = stone * (0.9f + i * 0.05f);
        b.Cylinder({0, -0.2f + i * 0.4f, 0}, 3.2f - i * 0.7f, 3.1f - i * 0.7f, 0.45f, 8, footing, &top);
    }
    b.Cylinder({0, 1.0f, 0}, 0.9f, 0.6f, 7.0f, 8, stone, nullptr, 0.03f);
    for (const float y : {1.2f, 3.6f, 6.0f}) b.Cylinder({0, y, 0}, 0.9f - y * 0.04f, 0.88f - y * 0.04f, 0.25f, 8, gilt);
    const Color bone = Linear(colors::Footing), membrane = Linear(0x9C4038);
    for (const float side : {-1.0f, 1.0f}) Wing(b, {side * 0.5f, 6.4f, 0}, side, 2.6f, bone, membrane);
    b.Cylinder({0, 8.0f, 0}, 0.7f, 1.1f, 0.4f, 8, gilt);
    Fire(b, {0, 8.4f, 0}, 1.6f);
    for (int i = 0; i < 4; ++i) {
        // The turn alone spreads the pennants: each is placed at the same local spot, then swung
        // to 45, 135, 225 or 315 degrees.
        b.At({0, 0, 0}, i * kPi / 2 + kPi / 4, 1.0f, [&] { Pennant(b, {0, 0.6f, 2.3f}, 2.4f, colors::War, 1.2f); });
    }
}

}  // namespace art::kingdom
