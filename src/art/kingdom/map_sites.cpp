// The six resource sites of the map, each told by its shape and colour: a quarry of white blocks, a silver mine
// among pale crystals, an ore mine heaped with rust-red ore, a lumber camp, a farm with its mill, a gold mine
// glinting with nuggets; and the encampment's tents and the flag that shows who gathers on a tile.
#include <cmath>

#include "art/kingdom/map_model_kit.h"
#include "art/model/building_parts.h"
#include "art/model/creature_parts.h"
#include "art/model/nature_parts.h"
#include "art/model/prop_parts.h"

namespace art::kingdom {
namespace {

constexpr float kPi = 3.14159265f;

void SiteGround(ModelBuilder& b, Hex top) {
    const Color crown = Linear(top);
    // The top lies at y 0.06 while the sites mostly stand their parts at y 0, so those parts are
    // sunk a little and show no gap beneath.
    b.Cylinder({0, -0.2f, 0}, 3.0f, 2.9f, 0.26f, 9, Linear(colors::Earth), &crown, 0.03f);
}

// A rock face behind a site, in the mine's grey.
void RockFace(ModelBuilder& b) {
    const Color low = Linear(colors::RockDark), high = Linear(colors::Rock);
    // The three boulders stand at the back and left, at negative z, which leaves the front of the
    // site free for its goods.
    b.Blob({-0.7f, 0.6f, -1.8f}, {1.9f, 2.1f, 1.2f}, low, 0, 0.2f, &high);
    b.Blob({1.4f, 0.4f, -1.6f}, {1.3f, 1.5f, 1.1f}, low, 0, 0.2f, &high);
    b.Blob({-2.3f, 0.2f, -0.4f}, {0.8f, 0.9f, 0.8f}, low, 0, 0.2f, &high);
}

// A crystal: a tapered four-sided spike leaning out of the rock.
void Crystal(ModelBuilder& b, glm::vec3 at, float height, float lean, Hex color) {
    b.At(
        at, b.Random(0.0f, 6.0f), 1.0f,
        [&] {
            // The lower box narrows to 0.34 * 0.75 = 0.255, which matches the 0.26 base of the tip
            // above it. Changing either width or the taper alone puts a visible step in the
            // crystal.
            b.Box({0, 0, 0}, {0.34f, height * 0.7f, 0.34f}, Linear(color), 0.75f);
            b.Box({0, height * 0.7f, 0}, {0.26f, height * 0.3f, 0.26f}, Linear(color) * 1.15f, 0.05f);
        },
        lean);
}

// A mine's timbered mouth in a hill, with rails and a loaded cart of `load`.
void MineMouth(ModelBuilder& b, Hex load, Hex loadLight) {
    // This is a copy, so turning the snow off here does not touch the palette that the map's rock
    // mountain uses.
    MountainColors hill = kRockMountain;
    hill.snow = false;
    b.At({0, 0, -1.0f}, 0.0f, 1.0f, [&] { Peak(b, 2.5f, 3.8f, hill); });
    // The dark block reaches forward to z 1.2, where the posts stand, and reads as the opening
    // without a hole being cut in the hill.
    b.Box({0, 0, 0.7f}, {1.3f, 1.5f, 1.0f}, Linear(colors::Dark));
    const Color plank = Linear(colors::Plank), rail = Linear(colors::Slate);
    for (const float side : {-1.0f, 1.0f}) {
        // The posts rise to 1.6 and the lintel begins at 1.5, so the timbers overlap instead of
        // merely touching.
        b.Box({side * 0.72f, 0, 1.2f}, {0.24f, 1.6f, 0.26f}, plank);
        b.Box({side * 0.28f, 0.05f, 1.9f}, {0.07f, 0.07f, 1.7f}, rail);
    }
    b.Box({0, 1.5f, 0.9f}, {2.0f, 0.26f, 1.0f}, plank);
    // The cart is 0.65 wide over rails set 0.56 apart, and its sides flare to 1.2 times the base
    // at the top.
    b.Box({0, 0.2f, 2.1f}, {0.65f, 0.45f, 0.8f}, Linear(colors::Timber), 1.2f);
    const Color light = Linear(loadLight);
    // The first heap sits at the cart's own x and z, just above its rim at 0.65, and forms the
    // load. The others lie about the mouth and on the hillside, so moving the cart means moving
    // that first entry too.
    const glm::vec3 heaps[] = {{0, 0.7f, 2.1f},     {1.3f, 0.2f, 1.5f}, {1.7f, 0.15f, 1.2f},
                               {-1.2f, 1.5f, 0.3f}, {1.1f, 1.8f, 0.1f}, {-1.5f, 0.15f, 1.4f}};
    for (const glm::vec3& at : heaps) b.Blob(at, {0.36f, 0.32f, 0.36f}, Linear(load), 0, 0.2f, &light);
}

void Mill(ModelBuilder& b) {
    const Color trade = Linear(colors::Trade);
    b.Cylinder({0, -0.2f, 0}, 1.25f, 1.15f, 0.9f, 8, Linear(colors::Footing));
    // The tower starts at 0.6 inside a footing that ends at 0.7, and it ends at 2.9, where the cap
    // begins.
    b.Cylinder({0, 0.6f, 0}, 1.1f, 0.8f, 2.3f, 8, Linear(colors::Plaster));
    Cone(b, {0, 2.9f, 0}, 1.1f, 1.3f, colors::Trade, 8, 3, false);
    Door(b, {0, 0, 1.13f}, 0.5f, 1.0f);
    // The four sails share one hub. Each is built pointing straight up and then turned in the x-y
    // plane by a quarter turn more than the last. The extra 0.5 radians keeps the cross from
    // standing upright. The lowest spar ends about 0.96 above the ground.
    for (int i = 0; i < 4; ++i) {
        b.At(
            {0, 2.8f, 1.2f}, 0.0f, 1.0f,
            [&] {
                b.Box({0, 0, 0}, {0.1f, 2.1f, 0.1f}, Linear(colors::Timber));
                // The cloth hangs to one side of the spar, from x 0.04 to 0.68, so the turned
                // sails all trail the same way round.
                b.Box({0.36f, 0.5f, 0}, {0.64f, 1.55f, 0.04f}, Linear(colors::Plaster));
                for (const float y : {0.5f, 1.25f, 2.02f})
                    b.Box({0.33f, y, 0.03f}, {0.68f, 0.05f, 0.04f}, Linear(colors::Plank));
            },
            0.0f, i * kPi / 2 + 0.5f);
    }
    (void)trade;
}

}  // namespace

void Quarry(ModelBuilder& b) {
    SiteGround(b, 0xA8906A);
    RockFace(b);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            // The height steps down towards the front and along the row: 1.4, 1.18, 0.96, 1.4
            // behind and 0.7, 0.48, 0.26, 0.7 before. A third row would bring `2 - j` to 0 and
            // leave no positive height, so the formula must change with the row count.
            b.Box({-1.6f + i * 0.92f, 0, -0.7f + j * 0.9f}, {0.78f, (2 - j) * 0.7f - (i % 3) * 0.22f, 0.76f},
                  Linear(colors::Stone) * b.Random(0.9f, 1.15f));
        }
    }
    // The third block rests at 0.5, the height of the two below, and straddles the gap between
    // them.
    const glm::vec3 blocks[] = {{-0.6f, 0, 1.7f}, {0.2f, 0, 1.8f}, {-0.2f, 0.5f, 1.75f}};
    for (const glm::vec3& at : blocks) b.Box(at, {0.7f, 0.5f, 0.6f}, Linear(colors::Stone) * 1.1f);
    b.Box({2.0f, 0, 0.7f}, {0.2f, 3.0f, 0.2f}, Linear(colors::Timber));
    b.Beam({2.4f, 2.5f, 0.5f}, {0.5f, 3.3f, 1.2f}, 0.15f, Linear(colors::Timber));
    // The rope hangs from near the end of the beam: at x 0.6 the beam is about 3.26 high and at z
    // 1.16. The rope spans 2.2 to 3.3 and dips into the block below, whose top is at 2.22, so
    // beam, rope and block have to be moved together.
    b.Box({0.6f, 2.2f, 1.16f}, {0.04f, 1.1f, 0.04f}, Linear(colors::Dark));
    b.Box({0.6f, 1.8f, 1.16f}, {0.55f, 0.42f, 0.5f}, Linear(colors::Stone));
}

void SilverMine(ModelBuilder& b) {
    SiteGround(b, 0x9AA0A8);
    RockFace(b);
    const glm::vec3 crystals[] = {{-1.4f, 0.3f, -0.6f}, {-0.9f, 0.4f, -1.0f}, {0.2f, 0.5f, -1.1f},
                                  {1.1f, 0.3f, -0.8f},  {1.7f, 0.1f, 0.2f},   {-2.0f, 0.1f, 0.4f}};
    // Each listed spot gets a tall crystal and a shorter, darker one beside it, so six entries
    // make twelve crystals.
    for (const glm::vec3& at : crystals) {
        Crystal(b, at, b.Random(1.2f, 2.2f), b.Random(-0.35f, 0.35f), 0xDCE6F2);
        Crystal(b, at + glm::vec3(0.35f, 0, 0.2f), b.Random(0.7f, 1.2f), b.Random(-0.5f, 0.5f), 0xB8C8DC);
    }
    // Silver bars stacked on a pallet, and a barrow of ore.
    b.Box({0.4f, 0, 1.5f}, {1.4f, 0.15f, 0.9f}, Linear(colors::Plank));
    // The bars stack in rows of 3, 2 and 1. Each row is shifted by 0.21, half the spacing of 0.42,
    // and raised by 0.18, the height of a bar; the first row starts at 0.15, the top of the
    // pallet.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3 - row; ++i) {
            b.Box({-0.05f + i * 0.42f + row * 0.21f, 0.15f + row * 0.18f, 1.5f}, {0.36f, 0.18f, 0.7f}, Linear(0xE4EBF2),
                  0.8f);
        }
    }
    b.Box({-1.3f, 0.1f, 1.6f}, {0.8f, 0.45f, 0.6f}, Linear(colors::Timber), 1.2f);
    b.Blob({-1.3f, 0.6f, 1.6f}, {0.35f, 0.2f, 0.25f}, Linear(0xC8D4E0), 0, 0.2f);
}

void OreMine(ModelBuilder& b) {
    SiteGround(b, 0xA58C68);
    MineMouth(b, 0xD0672F, 0xF2A262);
}

void LumberCamp(ModelBuilder& b) {
    const Color plank = Linear(colors::Plank), cut = Linear(0xEBC78A);
    const Color bark = Linear(colors::Timber) * 1.5f;
    SiteGround(b, 0xC0A06A);
    // `at` is the middle of the log's underside. A cylinder is built standing, so a quarter turn
    // lays it along z; adding the radius rests it on `at.y`, and going back half the length
    // centres it on `at.z`.
    const auto log = [&](glm::vec3 at, float length, float radius) {
        b.At(
            at + glm::vec3(0, radius, -length / 2), 0.0f, 1.0f,
            [&] { b.Cylinder({0, 0, 0}, radius, radius, length, 7, bark, &cut); }, kPi / 2);
    };
    for (int i = 0; i < 4; ++i) {
        // The wall logs are 0.4 thick but only 0.36 apart, so they overlap and leave no chinks.
        // They are centred on the faces of the box below, half sunk in it, and stick out 0.25 past
        // it at both ends.
        for (const float side : {-1.0f, 1.0f}) log({-0.8f + side * 0.9f, i * 0.36f, -0.6f}, 2.5f, 0.2f);
    }
    b.Box({-0.8f, 0, -0.6f}, {1.8f, 1.45f, 2.0f}, plank);
    GableRoof(b, {-0.8f, 1.45f, -0.6f}, 1.9f, 1.0f, 2.1f, colors::Trade, colors::Plank);
    Door(b, {-0.8f, 0, 0.42f}, 0.55f, 1.0f);
    for (int row = 0; row < 3; ++row) {
        // Logs of radius 0.28 lie 0.56 apart and so touch. Each higher row moves half a log across
        // and up 0.48, close to the 0.485 at which round logs settle into the hollows.
        for (int i = 0; i < 3 - row; ++i) log({1.0f + i * 0.56f + row * 0.28f, row * 0.48f + 0.05f, 0.6f}, 2.2f, 0.28f);
    }
    b.Cylinder({-0.6f, 0, 1.8f}, 0.32f, 0.26f, 0.4f, 7, Linear(colors::Timber), &cut);
    b.Beam({-0.6f, 0.4f, 1.8f}, {-0.2f, 0.75f, 1.9f}, 0.06f, Linear(colors::Timber));
    for (const glm::vec3 at : {glm::vec3{1.6f, 0, -2.0f}, glm::vec3{-2.4f, 0, -1.2f}, glm::vec3{2.4f, 0, -0.6f}}) {
        b.At(at, b.Random(0.0f, 6.0f), b.Random(0.85f, 1.0f), [&] { Pine(b); });
    }
}

void Farm(ModelBuilder& b) {
    // The field takes the place of the round site ground that the other resource sites lay first.
    b.At({0.3f, 0, 0.2f}, 0.0f, 1.0f, [&] { Field(b, 4.2f, 4.2f); });
    b.At({-1.5f, 0, -1.8f}, -0.6f, 0.95f, [&] { Mill(b); });
    Fence(b, {-2.4f, 2.6f}, {2.6f, 2.6f});
    // The second fence starts at the corner where the first one ends, closing the front and part
    // of the right side; the mill stands in the opposite corner.
    Fence(b, {2.6f, 2.6f}, {2.6f, -0.4f});
}

void GoldMine(ModelBuilder& b) {
    SiteGround(b, 0xB09868);
    MineMouth(b, colors::Gilt, 0xFFF0A8);
    // A chest spilling coins before the mouth.
    b.Box({-1.4f, 0.05f, 1.9f}, {0.8f, 0.5f, 0.55f}, Linear(colors::Timber));
    b.Box({-1.4f, 0.5f, 1.75f}, {0.8f, 0.12f, 0.3f}, Linear(colors::Gilt));
    for (int i = 0; i < 6; ++i) {
        // The coins are scattered between x -1.3 and -0.4 and z 2.1 and 2.6, before the chest.
        // Their tops are at 0.09, only 0.03 above the site's ground, so a lower y would bury them.
        b.Cylinder({-1.0f + b.Random(-0.3f, 0.6f), 0.05f, 2.3f + b.Random(-0.2f, 0.3f)}, 0.12f, 0.12f, 0.04f, 7,
                   Linear(colors::Gilt));
    }
}

void Encampment(ModelBuilder& b) {
    const Color canvas = Linear(0xF2E6CC), stripe = Linear(colors::War), timber = Linear(colors::Timber);
    SiteGround(b, 0xB8A070);
    // A ring of sharpened stakes, two tents, a fire and the camp's banner.
    for (int i = 0; i < 18; ++i) {
        const float a = i * 2 * kPi / 18;
        // Half the angle makes the test the same on both sides of the front, with no special case
        // at the full turn. The stakes are 20 degrees apart and the limit is reached at about
        // 20.7, so stakes 0, 1 and 17 are left out and fifteen remain.
        if (std::abs(std::sin(a * 0.5f)) < 0.18f) continue;  // the way in, at the front
        b.Beam({std::sin(a) * 2.7f, -0.1f, std::cos(a) * 2.7f}, {std::sin(a) * 2.9f, 0.9f, std::cos(a) * 2.9f}, 0.16f,
               timber, 0.02f);
    }
    const glm::vec3 tents[] = {{-1.1f, 0, -0.6f}, {1.1f, 0, -0.9f}};
    for (const glm::vec3& at : tents) {
        b.At(at, 0.3f, 1.0f, [&] {
            const glm::vec3 front[3] = {{-0.9f, 0, 0.8f}, {0.9f, 0, 0.8f}, {0, 1.5f, 0.8f}};
            const glm::vec3 rear[3] = {{-0.9f, 0, -0.8f}, {0.9f, 0, -0.8f}, {0, 1.5f, -0.8f}};
            // The tent is one solid drawn between two matching triangles. Their corners must be
            // listed in the same order, or the sides would twist.
            b.Loft(front, rear, canvas);
            b.Box({0, 1.45f, 0}, {0.12f, 0.1f, 1.7f}, stripe);
            // The dark flap stands at z 0.81, just before the canvas at 0.8, since it would be
            // hidden inside the tent otherwise. It narrows to 0.3 of its width at the top, like
            // the gable.
            b.Box({0, 0, 0.81f}, {0.5f, 0.9f, 0.02f}, Linear(colors::Dark), 0.3f);
        });
    }
    b.Cylinder({0.3f, 0, 1.3f}, 0.45f, 0.4f, 0.15f, 7, Linear(colors::Rock));
    // The flames start at 0.12, slightly inside the hearth stone, which ends at 0.15.
    Fire(b, {0.3f, 0.12f, 1.3f}, 0.8f);
    Pennant(b, {-0.2f, 0, -1.9f}, 3.0f, colors::War, 1.2f);
}

void TileFlag(ModelBuilder& b) {
    // A tall pole beside the site; its cloth waves from the top (kTileFlagTop).
    b.Cylinder({2.2f, 0, 1.6f}, 0.09f, 0.07f, 4.4f, 5, Linear(colors::Timber));
    b.Blob({2.2f, 4.4f, 1.6f}, glm::vec3(0.16f), Linear(colors::Gilt), 0, 0.0f);
}

}  // namespace art::kingdom
