// The barracks hall's shell: flagged floors, stone walls under a timber frame, the open roof trusses the sun
// falls through, the door to the armoury and the tier wall with its four windows.
#include <cmath>

#include "art/army/hall_parts.h"

namespace art::hall {
namespace {

constexpr Hex kFlag = 0xC9BFA6, kFlagDark = 0xAFA58C, kBrass = 0xC9A050, kRecess = 0x2A2230;

// The corners are (x, z) pairs, `from` the smaller. Stone tops lie at y 0, the floor level of both
// rooms. Each stone draws one value from the builder's Random, so a changed floor size also shifts
// what later calls draw from it.
void Flagstones(ModelBuilder& b, glm::vec2 from, glm::vec2 to) {
    const Color light = Linear(kFlag), dark = Linear(kFlagDark);
    // The 0.01 keeps float rounding from adding a sliver of a stone at the far edge.
    for (float x = from.x; x < to.x - 0.01f; x += 1.0f) {
        for (float z = from.y; z < to.y - 0.01f; z += 1.0f) {
            // The last row is cut to fit: over a span of 2.5 the third stone is 0.5 wide. The 0.04
            // taken off below leaves joints through which the darker bed shows.
            const float w = std::min(1.0f, to.x - x), d = std::min(1.0f, to.y - z);
            b.Box({x + w / 2, -0.1f, z + d / 2}, {w - 0.04f, 0.1f, d - 0.04f}, Mix(light, dark, b.Random()));
        }
    }
    b.Box({(from.x + to.x) / 2, -0.3f, (from.y + to.y) / 2}, {to.x - from.x, 0.2f, to.y - from.y}, Linear(0x5A5048));
}

// A stone wall from `a` to `b` along the ground, `height` high and 0.4 thick, with a darker footing.
void StoneWall(ModelBuilder& b, glm::vec2 a, glm::vec2 c, float height) {
    // `a` and `c` are the ends as (x, z) pairs. The longer span sets the direction, so a wall must
    // run along x or z; a slanting one would come out as a straight box. The back wall, (-7.2,
    // -8.2) to (7.2, -8.2), becomes 14.4 long, 5.2 high and 0.4 thick.
    const glm::vec2 mid = (a + c) * 0.5f, span = glm::abs(c - a);
    const glm::vec3 size = span.x > span.y ? glm::vec3(span.x, height, 0.4f) : glm::vec3(0.4f, height, span.y);
    b.Box({mid.x, 0, mid.y}, size, Linear(colors::Stone));
    // Only the thickness grows, to 0.48, so the footing stands 0.04 proud of both faces without
    // reaching into a doorway at the wall's end.
    const glm::vec3 footing = size + glm::vec3(span.x > span.y ? 0.0f : 0.08f, 0, span.x > span.y ? 0.08f : 0.0f);
    b.Box({mid.x, 0, mid.y}, {footing.x, 0.6f, footing.z}, Linear(colors::Footing));
}

void Trusses(ModelBuilder& b) {
    const Color timber = Linear(colors::Timber);
    for (const float z : {-6.0f, -2.0f, 2.0f, 6.0f}) {
        b.Beam({-kHallHalfWidth, kWallHeight, z}, {kHallHalfWidth, kWallHeight, z}, 0.3f, timber);
        b.Beam({-kHallHalfWidth - 0.2f, kWallHeight - 0.1f, z}, {0, kRidge, z}, 0.26f, timber);
        b.Beam({kHallHalfWidth + 0.2f, kWallHeight - 0.1f, z}, {0, kRidge, z}, 0.26f, timber);
        b.Beam({0, kWallHeight, z}, {0, kRidge, z}, 0.2f, timber);  // king post
    }
    b.Beam({0, kRidge, kHallBack}, {0, kRidge, kHallFront}, 0.26f, timber);
    for (const float s : {-1.0f, 1.0f}) {
        // Purlins half way up the slope: the rafters run from (7.2, 5.1) to (0, 8.0), so at x 3.6
        // they pass y 6.55.
        b.Beam({s * 3.6f, 6.6f, kHallBack}, {s * 3.6f, 6.6f, kHallFront}, 0.2f, timber);
        b.Beam({s * kHallHalfWidth, kWallHeight, kHallBack}, {s * kHallHalfWidth, kWallHeight, kHallFront}, 0.3f,
               timber);
        // The same z values as the trusses, so each tie beam meets a post at both ends. Centred at
        // 6.88 and 0.32 wide, the posts sink 0.04 into the wall's face at 7.0.
        for (const float z : {-6.0f, -2.0f, 2.0f, 6.0f}) {
            b.Box({s * (kHallHalfWidth - 0.12f), 0, z}, {0.32f, kWallHeight, 0.32f}, timber);
        }
    }
    // The armoury's beams, across it.
    for (const float x : {9.0f, 11.5f, 14.0f}) {
        b.Beam({x, 6.0f, kArmouryBack}, {x, 6.0f, kArmouryFront}, 0.28f, timber);
    }
}

void Gable(ModelBuilder& b) {
    // A triangle on the back wall's top, its lower corners on the side walls' centre lines, 7.0 +
    // 0.2. The 7.2 is written out, so it has to follow kHallHalfWidth.
    const glm::vec3 front[] = {
        {-7.2f, kWallHeight, kHallBack - 0.2f}, {0, kRidge, kHallBack - 0.2f}, {7.2f, kWallHeight, kHallBack - 0.2f}};
    const glm::vec3 back[] = {front[0] + glm::vec3(0, 0, 0.4f), front[1] + glm::vec3(0, 0, 0.4f),
                              front[2] + glm::vec3(0, 0, 0.4f)};
    b.Loft(std::span<const glm::vec3>(front), std::span<const glm::vec3>(back), Linear(colors::Plaster));
}

void TierWindows(ModelBuilder& b) {
    const Color frame = Linear(colors::Footing), recess = Linear(kRecess), sill = Linear(colors::FootingTop);
    for (int i = 0; i < 4; ++i) {
        // The centre's x runs along the wall, so it goes into z below; its y is the height.
        const glm::vec2 c = kWindowCentres[i];
        // The surround is set out from `face`, 0.3 in front of the wall. The recess stays back at
        // 15.45 to 15.51, while the lintel's front comes to 15.18 and the sill's to 15.08, which
        // gives the window its depth.
        const float halfW = kWindowSize.x / 2, halfH = kWindowSize.y / 2, face = kTierWall - 0.3f;
        b.Box({kTierWall - 0.02f, c.y - halfH, c.x}, {0.06f, kWindowSize.y, kWindowSize.x}, recess);
        b.Box({face + 0.15f, c.y + halfH, c.x}, {0.34f, 0.22f, kWindowSize.x + 0.44f}, frame);  // lintel
        b.Box({face + 0.1f, c.y - halfH - 0.16f, c.x}, {0.44f, 0.16f, kWindowSize.x + 0.5f}, sill);
        for (const float s : {-1.0f, 1.0f}) {
            b.Box({face + 0.15f, c.y - halfH, c.x + s * (halfW + 0.11f)}, {0.34f, kWindowSize.y, 0.22f}, frame);
        }
        // An arch stone over the lintel.
        b.Box({face + 0.12f, c.y + halfH + 0.22f, c.x}, {0.3f, 0.14f, 0.5f}, sill, 0.7f);
        Numeral(b, {face - 0.02f, c.y + halfH - 0.04f, c.x}, i + 1);
    }
    // A timber frame round the four, a gilt rail over them and shields hung at its corners.
    const Color timber = Linear(colors::Timber), gilt = Linear(colors::Gilt);
    // Relies on windows 0 and 1 being the upper pair, lower z first. With centres at -4.1 and -1.9
    // the frame runs from -5.55 to -0.45, so its middle is -3.0, in line with kDoorZ.
    const float left = kWindowCentres[0].x - kWindowSize.x / 2 - 0.5f,
                right = kWindowCentres[1].x + kWindowSize.x / 2 + 0.5f;
    const float top = kWindowCentres[0].y + kWindowSize.y / 2 + 0.5f;
    b.Box({kTierWall - 0.08f, top, (left + right) / 2}, {0.2f, 0.3f, right - left + 0.3f}, timber);
    b.Box({kTierWall - 0.2f, top + 0.1f, (left + right) / 2}, {0.06f, 0.08f, right - left}, gilt);
    for (const float z : {left, right}) b.Box({kTierWall - 0.08f, 0, z}, {0.2f, top + 0.3f, 0.26f}, timber);
}

}  // namespace

// Type 2 is in the middle at x 0, types 0 and 4 at -3.72 and 3.72. The y is the floor's, so
// callers add their own heights.
glm::vec3 BoardCentre(int type) { return {(float(type) - 2.0f) * kBoardSpacing, 0.0f, kHallBack + 0.2f}; }

void Shell(ModelBuilder& b) {
    Flagstones(b, {-kHallHalfWidth, kHallBack}, {kHallHalfWidth, kHallFront});
    Flagstones(b, {kHallHalfWidth, kArmouryBack}, {kArmouryFar, kArmouryFront});
    StoneWall(b, {-kHallHalfWidth - 0.2f, kHallBack - 0.2f}, {kHallHalfWidth + 0.2f, kHallBack - 0.2f}, kWallHeight);
    StoneWall(b, {-kHallHalfWidth - 0.2f, kHallBack}, {-kHallHalfWidth - 0.2f, kHallFront}, kWallHeight);
    // The right wall, with the door to the armoury.
    StoneWall(b, {kHallHalfWidth + 0.2f, kHallBack}, {kHallHalfWidth + 0.2f, kDoorZ - kDoorHalfWidth}, kWallHeight);
    StoneWall(b, {kHallHalfWidth + 0.2f, kDoorZ + kDoorHalfWidth}, {kHallHalfWidth + 0.2f, kHallFront}, kWallHeight);
    // Fills the gap between the two stretches of wall, z -4.3 to -1.7, from the door's 3.8 up to
    // the wall's top at 5.2.
    b.Box({kHallHalfWidth + 0.2f, kDoorHeight, kDoorZ}, {0.4f, kWallHeight - kDoorHeight, 2 * kDoorHalfWidth},
          Linear(colors::Stone));
    b.Box({kHallHalfWidth + 0.2f, kDoorHeight - 0.2f, kDoorZ}, {0.5f, 0.3f, 2 * kDoorHalfWidth + 0.5f},
          Linear(colors::Timber));
    // The armoury: the tier wall and the end walls; its long sides are laid out in bays at start.
    StoneWall(b, {kTierWall + 0.2f, kArmouryBack}, {kTierWall + 0.2f, kArmouryFront}, 6.0f);
    Gable(b);
    Trusses(b);
    TierWindows(b);
}

void WallBay(ModelBuilder& b) {
    const Color timber = Linear(colors::Timber), plaster = Linear(colors::Plaster);
    b.Box({0, 0, 0}, {1.75f, 0.7f, 0.42f}, Linear(colors::Footing));
    b.Box({0, 0.7f, 0}, {1.75f, 5.3f, 0.3f}, plaster);
    // Only the left end has a post: when bays stand side by side at steps of 1.75, the next bay's
    // post closes the right end.
    b.Box({-0.8f, 0, 0}, {0.16f, 6.0f, 0.36f}, timber);
    b.Box({0, 2.6f, 0}, {1.75f, 0.16f, 0.36f}, timber);
    b.Box({0, 5.84f, 0}, {1.75f, 0.16f, 0.36f}, timber);
    b.Beam({-0.72f, 0.75f, 0.0f}, {0.72f, 2.55f, 0.0f}, 0.12f, timber);  // a brace
}

void TypeBoards(ModelBuilder& b) {
    const Hex panels[] = {colors::Royal, colors::War, colors::Civic, colors::Trade, colors::Slate};
    const Color timber = Linear(colors::Timber), gilt = Linear(colors::Gilt);
    for (int t = 0; t < 5; ++t) {
        const glm::vec3 c = BoardCentre(t);
        b.Box({c.x, 0.9f, c.z + 0.06f}, {kBoardWidth - 0.2f, 2.5f, 0.08f}, Linear(panels[t]));
        b.Box({c.x, 0.8f, c.z + 0.05f}, {kBoardWidth, 0.12f, 0.16f}, timber);
        b.Box({c.x, 3.4f, c.z + 0.05f}, {kBoardWidth, 0.14f, 0.16f}, timber);
        for (const float s : {-1.0f, 1.0f}) {
            b.Box({c.x + s * (kBoardWidth / 2 - 0.06f), 0.8f, c.z + 0.05f}, {0.12f, 2.74f, 0.16f}, timber);
        }
        b.Box({c.x, 3.26f, c.z + 0.12f}, {kBoardWidth - 0.3f, 0.05f, 0.04f}, gilt);
        // The plinth a model of the type stands on.
        const Color top = Linear(colors::FootingTop);
        b.Box({c.x, 0, c.z + 0.75f}, {1.35f, 0.42f, 1.0f}, Linear(colors::Footing), 0.95f, &top);
    }
}

void Numeral(ModelBuilder& b, glm::vec3 centre, int tier) {
    const Color brass = Linear(kBrass), ink = Linear(colors::Dark);
    b.Box(centre - glm::vec3(0, 0.17f, 0), {0.05f, 0.34f, 0.62f}, brass);
    // Strokes on the plaque's face (towards -x), across z.
    const auto stroke = [&](float z0, float z1) {
        // `z0` is the stroke's foot and `z1` its top, so equal values give an upright. To a viewer
        // looking along +x, +z is on the right, so a numeral reads from low z to high.
        b.Beam(centre + glm::vec3(-0.04f, -0.12f, z0), centre + glm::vec3(-0.04f, 0.12f, z1), 0.045f, ink);
    };
    switch (tier) {
        case 1:
            stroke(0, 0);
            break;
        case 2:
            stroke(-0.06f, -0.06f);
            stroke(0.06f, 0.06f);
            break;
        case 3:
            for (const float z : {-0.12f, 0.0f, 0.12f}) stroke(z, z);
            break;
        // Any tier other than 1 to 3 is drawn as IV: one upright, then a V whose legs meet at z
        // 0.04.
        default:
            stroke(-0.14f, -0.14f);
            b.Beam(centre + glm::vec3(-0.04f, 0.12f, -0.04f), centre + glm::vec3(-0.04f, -0.12f, 0.04f), 0.045f, ink);
            b.Beam(centre + glm::vec3(-0.04f, -0.12f, 0.04f), centre + glm::vec3(-0.04f, 0.12f, 0.12f), 0.045f, ink);
            break;
    }
}

void Padlock(ModelBuilder& b) {
    const Color iron = Linear(0x5A5E68), gilt = Linear(colors::Gilt), dark = Linear(colors::Dark);
    // The lock hangs from its origin: the body fills y -0.5 to -0.18, the shackle's legs go on to
    // -0.05 and its arch closes at 0.02.
    b.Box({0, -0.5f, 0}, {0.4f, 0.32f, 0.12f}, gilt);
    b.Box({0, -0.42f, 0.06f}, {0.05f, 0.12f, 0.02f}, dark);  // keyhole
    b.Beam({-0.12f, -0.18f, 0}, {-0.12f, -0.05f, 0}, 0.06f, iron);
    b.Beam({0.12f, -0.18f, 0}, {0.12f, -0.05f, 0}, 0.06f, iron);
    b.Beam({-0.12f, -0.05f, 0}, {0, 0.02f, 0}, 0.06f, iron);
    b.Beam({0, 0.02f, 0}, {0.12f, -0.05f, 0}, 0.06f, iron);
}

void StageBackdrop(ModelBuilder& b) {
    // In the stage's space: +z towards the camera, x across the picture.
    const Color red = Linear(0x8E2E28), deep = Linear(0x6A1E1C), gilt = Linear(colors::Gilt);
    for (int i = 0; i < 10; ++i) {
        const float x = -1.8f + 0.36f * float(i) + 0.18f;
        // Strips 0.37 wide on a 0.36 step overlap, so no slits open between them, and every second
        // one stands 0.05 forward in the darker red to suggest folds. The stage is 1.7 above the
        // floor, so the cloth starts at -1.7 and its 5.2 reaches the rod at 3.5.
        b.Box({x, -1.7f, -0.9f + (i % 2 == 0 ? 0.0f : 0.05f)}, {0.37f, 5.2f, 0.05f}, i % 2 == 0 ? red : deep);
    }
    b.Beam({-1.95f, 3.5f, -0.85f}, {1.95f, 3.5f, -0.85f}, 0.08f, gilt);
    const Color stone = Linear(colors::Footing), top = Linear(colors::FootingTop);
    b.Cylinder({0, -1.7f, 0}, 0.62f, 0.55f, 1.42f, 10, stone);
    // The cap's upper face comes out at -0.3 + 0.3 = 0, the stage's origin, where the model
    // stands; a new height must keep that sum.
    b.Cylinder({0, -0.3f, 0}, 0.95f, 0.9f, 0.3f, 12, stone, &top);
    b.Cylinder({0, -0.31f, 0}, 0.97f, 0.97f, 0.05f, 12, gilt);
}

}  // namespace art::hall
