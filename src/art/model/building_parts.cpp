/*
 * Builds the parts that buildings are made of, from roofs, doors and brickwork up to whole towers,
 * wall lengths and gatehouses, by adding shapes to a ModelBuilder. The larger parts call the
 * smaller ones: doors and windows are arches, and a tower adds windows, a roof and a flagpole.
 * Wall decoration is written once for a wall facing +z and repeated on the four walls by Sides.
 * FlagPole and Chimney also record points in Attachments, passed through the builder's current
 * transform, so they must be called inside the placement in which the part is to stand.
 */
#include "art/model/building_parts.h"

#include <array>
#include <cmath>

namespace art {
namespace {

constexpr float kPi = 3.14159265358979f;

// The corners are listed in one fixed order round the rectangle, so two of these at different
// heights can be joined by Loft without twisting.
std::array<glm::vec3, 4> Rect(glm::vec3 c, float w, float d) {
    return {c + glm::vec3(-w / 2, 0, -d / 2), c + glm::vec3(w / 2, 0, -d / 2), c + glm::vec3(w / 2, 0, d / 2),
            c + glm::vec3(-w / 2, 0, d / 2)};
}

Color Shade(Hex hex, float factor) { return Linear(hex) * factor; }

// The yaw of the builder's current placement.
float CurrentYaw(const ModelBuilder& b) {
    // Subtracting the moved origin removes the placement's shift and leaves the direction of local
    // +x. A turn by yaw sends +x to (cos, 0, -sin), hence the minus sign: after a quarter turn x
    // points to -z and atan2(1, 0) gives a quarter turn back. A uniform scale cancels out.
    const glm::vec3 x = b.Transform({1, 0, 0}) - b.Transform({0, 0, 0});
    return std::atan2(-x.z, x.x);
}

}  // namespace

void Sides(ModelBuilder& b, float x, float z, float width, float depth,
           const std::function<void(float, float, int)>& side) {
    for (int i = 0; i < 4; ++i) {
        // Walls 1 and 3 swap width and depth. The callback gets the wall's length, its distance
        // out from the centre and its number: a 4 by 2 block gives (4, 1) for wall 0 and (2, 2)
        // for wall 1.
        const bool across = i % 2 == 1;
        // The placement is at y 0, not at the foot of the part, so callbacks must add their own
        // base height, as Masonry and TimberFrame do.
        b.At({x, 0, z}, float(i) * kPi / 2, 1.0f,
             [&] { side(across ? depth : width, (across ? width : depth) / 2, i); });
    }
}

void Cone(ModelBuilder& b, glm::vec3 base, float radius, float height, Hex color, int sides, int courses, bool finial) {
    // The power above 1 makes the roof dip inwards a little between rim and tip: halfway up, the
    // radius is about 0.44 of the base where a straight cone would have 0.5.
    const auto radiusAt = [&](float t) { return radius * std::pow(1.0f - t, 1.18f); };
    for (int i = 0; i < courses; ++i) {
        const float t0 = float(i) / courses, t1 = float(i + 1) / courses;
        // After the first, each course starts 0.06 wider than the one below ended, which makes the
        // tile steps. The added 0.01 keeps the tip from shrinking to nothing, and higher courses
        // are lighter.
        b.Cylinder(base + glm::vec3(0, height * t0, 0), radiusAt(t0) + (i ? 0.07f : 0.0f), radiusAt(t1) + 0.01f,
                   height / courses, sides, Shade(color, 0.86f + 0.36f * t0), nullptr, 0.06f);
    }
    if (finial) {
        // The spike starts 0.25 below the tip so that it is rooted in the roof.
        b.Cylinder(base + glm::vec3(0, height - 0.25f, 0), 0.09f, 0.01f, 0.8f, 5, Linear(colors::Gilt));
        b.Blob(base + glm::vec3(0, height + 0.02f, 0), glm::vec3(0.15f), Linear(colors::Gilt), 0, 0.0f);
    }
}

void HipRoof(ModelBuilder& b, glm::vec3 base, float width, float depth, float height, Hex color, int courses,
             float flatTop) {
    // The total amount that both width and depth lose on the way up. Taking it from the shorter
    // side makes a ridge on oblong roofs: 6 by 4 with `flatTop` 0 loses 4 and ends about 2 long. A
    // `flatTop` of 0.5 keeps half the shorter side as a flat top.
    const float inset = std::min(width, depth) * (1.0f - flatTop);
    for (int i = 0; i < courses; ++i) {
        // Each course starts a little wider than the one below ends: the steps of the tiles.
        const float a = inset * float(i) / courses - (i ? 0.14f : 0.0f);
        // The 0.02 held back leaves a thin strip at the very top, so the last course does not
        // close to a zero width.
        const float c = inset * float(i + 1) / courses - 0.02f;
        const auto low = Rect(base + glm::vec3(0, height * i / courses, 0), width - a, depth - a);
        const auto high = Rect(base + glm::vec3(0, height * (i + 1) / courses, 0), width - c, depth - c);
        b.Loft(low, high, Shade(color, 0.86f + 0.34f * float(i) / courses));
    }
}

void GableRoof(ModelBuilder& b, glm::vec3 base, float width, float height, float depth, Hex color, Hex wall,
               float overhang, Hex trim) {
    const float x = base.x, y = base.y, z = base.z;
    const std::array<glm::vec3, 3> back = {glm::vec3(x - width / 2, y, z - depth / 2),
                                           glm::vec3(x + width / 2, y, z - depth / 2),
                                           glm::vec3(x, y + height, z - depth / 2)};
    const std::array<glm::vec3, 3> front = {glm::vec3(x - width / 2, y, z + depth / 2),
                                            glm::vec3(x + width / 2, y, z + depth / 2),
                                            glm::vec3(x, y + height, z + depth / 2)};
    b.Loft(back, front, Linear(wall));
    constexpr int kCourses = 4;
    // The roof runs past the wall at the same slope. With width 4, height 2 and overhang 0.5 it
    // reaches 2.5 out and drops 2.5, so the eaves hang 0.5 below `base`. The width is a divisor
    // and must not be zero.
    const float reach = width / 2 + overhang, drop = height * reach / (width / 2), length = depth + 2 * overhang;
    // Tiles are about 0.8 long with at least two to a course; a depth of 2.1 gives three.
    const int rows = std::max(2, int(std::round(depth / 0.8f)));
    for (const float s : {-1.0f, 1.0f}) {
        for (int i = 0; i < kCourses; ++i) {
            // Courses are counted from the ridge, so `i` 0 is the topmost.
            const float x0 = x + s * reach * i / kCourses, y0 = y + height - drop * i / kCourses;
            const float x1 = x + s * reach * (i + 1) / kCourses, y1 = y + height - drop * (i + 1) / kCourses;
            for (int q = 0; q < rows; ++q) {
                const auto profile = [&](float atZ) {
                    // A tile is 0.24 thick at its lower edge and 0.14 at its upper one. Each
                    // course thus ends 0.1 above the start of the next, which gives the roof its
                    // stepped look.
                    return std::array<glm::vec3, 4>{glm::vec3(x0, y0, atZ), glm::vec3(x1, y1, atZ),
                                                    glm::vec3(x1 + s * 0.05f, y1 + 0.24f, atZ),
                                                    glm::vec3(x0, y0 + 0.14f, atZ)};
                };
                const float z0 = z - length / 2 + length * q / rows, z1 = z - length / 2 + length * (q + 1) / rows;
                // Courses darken towards the eaves, from 1.15 to 0.88, and each tile then varies
                // by up to 7 percent so that the slope is not one flat colour.
                b.Loft(profile(z0), profile(z1), Shade(color, (1.15f - 0.09f * i) * b.Random(0.93f, 1.07f)));
            }
        }
        for (const float e : {-1.0f, 1.0f}) {
            b.Beam({x, y + height + 0.08f, z + e * length / 2},
                   {x + s * reach, y + height - drop + 0.1f, z + e * length / 2}, 0.2f, Linear(trim));
        }
    }
    // The ridge piece covers the line where the two slopes meet.
    b.Box({x, y + height + 0.05f, z}, {0.26f, 0.2f, length + 0.15f}, Shade(color, 0.62f));
}

void Arch(ModelBuilder& b, glm::vec3 base, float w, float h, Hex color, float thickness) {
    const auto profile = [&](float atZ) {
        const float x = base.x, y = base.y;
        // The outline goes up straight sides to `h - w / 2` and is then rounded by three points.
        // For width 2 and height 2.5 the sides end at 1.5, the shoulders are at 2.22 and the crown
        // at 2.5. The height must be more than half the width, or the sides would run below the
        // base.
        return std::array<glm::vec3, 7>{glm::vec3(x - w / 2, y, atZ),
                                        glm::vec3(x + w / 2, y, atZ),
                                        glm::vec3(x + w / 2, y + h - w / 2, atZ),
                                        glm::vec3(x + w * 0.3f, y + h - w * 0.14f, atZ),
                                        glm::vec3(x, y + h, atZ),
                                        glm::vec3(x - w * 0.3f, y + h - w * 0.14f, atZ),
                                        glm::vec3(x - w / 2, y + h - w / 2, atZ)};
    };
    // The back lies 0.08 behind `base.z`, so an arch set on a wall's face is sunk into it and does
    // not float.
    b.Loft(profile(base.z - 0.08f), profile(base.z + thickness), Linear(color));
}

void Door(ModelBuilder& b, glm::vec3 base, float width, float height, Hex color) {
    Arch(b, base, width + 0.36f, height + 0.2f, colors::Footing, 0.1f);
    // The leaf comes 0.04 farther forward than the stone surround, which would otherwise hide it;
    // the iron bands below stand 0.02 farther out again.
    Arch(b, base, width, height, color, 0.14f);
    const Color iron = Linear(colors::Dark);
    b.Box(base + glm::vec3(0, 0, 0.14f), {0.05f, height - 0.05f, 0.04f}, iron);
    for (const float k : {0.25f, 0.58f}) b.Box(base + glm::vec3(0, height * k, 0.14f), {width, 0.07f, 0.04f}, iron);
}

void Window(ModelBuilder& b, glm::vec3 base, float width, float height, bool lit) {
    // Starting 0.08 lower with 0.18 more height leaves a rim of 0.08 below the opening and 0.1
    // above it.
    Arch(b, base - glm::vec3(0, 0.08f, 0), width + 0.2f, height + 0.18f, colors::Footing, 0.05f);
    if (lit) {
        // A lit window is drawn without shading, so it looks bright whichever way its wall faces.
        b.Unlit([&] { Arch(b, base, width, height, colors::Window, 0.08f); });
    } else {
        Arch(b, base, width, height, colors::Dark, 0.08f);
    }
    b.Box(base + glm::vec3(0, 0, 0.08f), {0.05f, height, 0.03f}, Linear(colors::Timber));
    b.Box(base + glm::vec3(0, -0.14f, 0.06f), {width + 0.3f, 0.1f, 0.2f}, Linear(colors::Stone));
}

void Masonry(ModelBuilder& b, glm::vec3 base, glm::vec3 size, Hex color) {
    b.Box(base, size, Linear(color));
    Sides(b, base.x, base.z, size.x, size.z, [&](float w, float z, int) {
        // Raised bricks, some darker, some lighter, on whole courses of 0.34.
        for (int i = 0; i < int(w * size.y * 0.8f); ++i) {
            // The margin of 0.35 is more than half the widest brick, 0.325, so bricks stay off the
            // wall's ends. A wall must be longer than 0.7 for the range to keep its order.
            const float x = b.Random(-w / 2 + 0.35f, w / 2 - 0.35f);
            // Rounding down puts each brick on a whole course, and taking one course off the range
            // keeps it under the top: at height 1.9 the highest course is 4, and its brick ends at
            // 1.62.
            const float y = base.y + std::floor(b.Random(0.0f, size.y / 0.34f - 1.0f)) * 0.34f;
            b.Box({x, y, z}, {b.Random(0.35f, 0.65f), 0.26f, 0.07f}, Shade(color, b.Random() < 0.6f ? 0.8f : 1.1f));
        }
        // Corner stones go on about every second course. Each wall does only the corner at its own
        // +x end, so the four turns give each corner one stack. At height 1.9 there are three
        // stones, and the second test keeps the last from passing the top.
        for (int q = 0; q < int(size.y / 0.7f - 0.6f) + 1 && q * 0.7f < size.y - 0.3f; ++q) {
            b.Box({w / 2 - 0.17f, base.y + q * 0.7f, z - 0.17f}, {0.44f, 0.34f, 0.44f}, Shade(color, 0.82f));
        }
    });
}

void TimberFrame(ModelBuilder& b, glm::vec3 base, glm::vec3 size, bool windows) {
    b.Box(base, size, Linear(colors::Plaster));
    const Color timber = Linear(colors::Timber);
    Sides(b, base.x, base.z, size.x, size.z, [&](float w, float z, int) {
        // Bays are about 1.05 wide, never fewer than two; a wall of 4 gets four.
        const int bays = std::max(2, int(std::round(w / 1.05f)));
        const float y = base.y, h = size.y;
        // The loop includes `bays` itself, since a row of bays needs one more post than it has
        // gaps.
        for (int i = 0; i <= bays; ++i) b.Box({-w / 2 + w * i / bays, y, z}, {0.16f, h, 0.12f}, timber);
        b.Box({0, y, z}, {w, 0.15f, 0.13f}, timber);
        b.Box({0, y + h - 0.15f, z}, {w, 0.15f, 0.13f}, timber);
        for (int i = 0; i < bays; ++i) {
            const float left = -w / 2 + w * i / bays;
            // Odd bays get a window and even ones a slanting brace, so the first bay has a brace;
            // with `windows` off, the odd bays are braced too.
            if (i % 2 == 1 && windows) {
                b.Unlit([&] {
                    b.Box({left + w / bays / 2, y + h * 0.35f, z}, {0.4f, h * 0.38f, 0.08f}, Linear(colors::Window));
                });
            } else {
                b.Beam({left, y, z}, {left + w / bays, y + h, z}, 0.11f, timber);
            }
        }
    });
}

void Crenellation(ModelBuilder& b, glm::vec3 base, float width, float depth, Hex color) {
    const Color shadowSide = Shade(color, 0.7f);
    // The stone course under the parapet flares from the wall's width to 0.4 more: width 4 gives a
    // factor of 1.1 and a top of 4.4. The depth grows by the same factor, not by the same amount.
    b.Box(base - glm::vec3(0, 0.3f, 0), {width, 0.3f, depth}, Shade(color, 0.72f), 1.0f + 0.4f / width);
    b.Box(base, {width + 0.45f, 0.3f, depth + 0.45f}, Linear(color), 1.0f, &shadowSide);
    Sides(b, base.x, base.z, width + 0.45f, depth + 0.45f, [&](float w, float z, int) {
        const int merlons = std::max(1, int(std::round(w / 0.85f)));
        for (int i = 0; i < merlons; ++i) {
            // Merlon 0 is the square corner block. The row stops one step short of the far corner,
            // because the next wall's merlon 0 stands there. The two depths, 0.46 and 0.3, need
            // the two offsets, 0.23 and 0.15, to bring the outer faces into line.
            b.Box({-w / 2 + 0.23f + (w - 0.46f) * i / merlons, base.y + 0.3f, z - (i ? 0.15f : 0.23f)},
                  {0.46f, 0.42f, i ? 0.3f : 0.46f}, Shade(color, 1.05f));
        }
    });
}

void Banner(ModelBuilder& b, glm::vec3 top, float width, float height, Hex color) {
    const auto profile = [&](float atZ) {
        // The sides end at 0.8 of the height and the middle goes all the way down, which gives the
        // cloth its pointed foot.
        return std::array<glm::vec3, 5>{
            glm::vec3(top.x - width / 2, top.y, atZ), glm::vec3(top.x + width / 2, top.y, atZ),
            glm::vec3(top.x + width / 2, top.y - height * 0.8f, atZ), glm::vec3(top.x, top.y - height, atZ),
            glm::vec3(top.x - width / 2, top.y - height * 0.8f, atZ)};
    };
    b.Loft(profile(top.z), profile(top.z + 0.12f), Linear(color));
    b.Box(top + glm::vec3(0, 0, 0.08f), {width + 0.2f, 0.1f, 0.14f}, Linear(colors::Gilt));
    b.At(
        top + glm::vec3(0, -height * 0.42f, 0.12f), 0.0f, 1.0f,
        [&] { b.Cylinder({0, 0, 0}, width * 0.3f, width * 0.3f, 0.03f, 6, Linear(colors::Gilt)); }, kPi / 2);
}

void Tower(ModelBuilder& b, Attachments& out, glm::vec3 base, float r, float h, const TowerStyle& style) {
    const bool round = style.shape == TowerShape::Round;
    const int sides = round ? 10 : 4;
    // A four-sided prism measures its radius to the corners, and its faces lie only about 0.71 of
    // that from the centre. The factor brings them back to `r`, so bricks and battlements set out
    // from `r` meet the wall on both shapes.
    const float corner = round ? 1.0f : 1.41f;  // a square prism's corner radius for the same face width
    const Color stone = Linear(style.stone), footing = Shade(style.stone, 0.72f), topColor = Shade(style.stone, 0.68f);
    const auto prism = [&](glm::vec3 at, float r0, float r1, float height, Color c, const Color* cap = nullptr) {
        if (round) {
            b.Cylinder(at, r0, r1, height, sides, c, cap);
        } else {
            // The eighth of a turn brings the flat faces, not the corners, round to the axes.
            b.At(at, kPi / 4, 1.0f, [&] { b.Cylinder({0, 0, 0}, r0 * corner, r1 * corner, height, 4, c, cap); });
        }
    };
    prism(base, r * 1.2f, r * 1.02f, std::min(1.1f, h * 0.3f), footing);
    prism(base, r, r * 0.94f, h, stone);
    for (int i = 0; i < int(h * r * 4); ++i) {
        // Rounding down picks one of the faces, so a brick lies flat on a face and not across an
        // edge.
        const float turn = std::floor(b.Random(0.0f, float(sides))) * 2 * kPi / sides;
        b.At(base, turn, 1.0f, [&] {
            // Bricks are kept between 0.8 above the base and 0.6 below the top, clear of the
            // footing and the flare. The tower must be higher than 1.4 for that range to keep its
            // order.
            b.Box({0, b.Random(0.8f, h - 0.6f), r * 0.915f}, {r * 0.42f, 0.24f, 0.1f},
                  stone * (b.Random() < 0.65f ? 0.8f : 1.1f));
        });
    }
    prism(base + glm::vec3(0, h - 0.45f, 0), r * 0.94f, r * 1.18f, 0.4f, footing);
    // The parapet ends at `h + 0.4`, and the roof or the battlements start from exactly that
    // height.
    prism(base + glm::vec3(0, h - 0.05f, 0), r * 1.18f, r * 1.18f, 0.45f, stone, &topColor);
    if (h > 3.6f) {
        for (int a : {-2, 0, 2, 4, 6}) {
            // Five windows, 72 degrees apart, with 0 at the front. Only 0 and 4 divide by four, so
            // two of the five are lit.
            b.At(base, float(a) * kPi / 5, 1.0f, [&] { Window(b, {0, h - 1.7f, r * 0.9f}, 0.26f, 0.7f, a % 4 == 0); });
        }
    }
    // A roof height of zero or less means that the style left it open, and the roof is then 2.5
    // times the radius.
    const float roofHeight = style.roofHeight > 0.0f ? style.roofHeight : r * 2.5f;
    const glm::vec3 roofBase = base + glm::vec3(0, h + 0.4f, 0);
    if (style.roof) {
        if (round) {
            // The gilt spike is left off when there is a flag, because the pole takes its place at
            // the tip.
            Cone(b, roofBase, r * 1.3f, roofHeight, style.roofColor, 10, 4, !style.flag);
        } else {
            HipRoof(b, roofBase, r * 2.7f, r * 2.7f, roofHeight, style.roofColor, 4);
        }
        // The pole starts 0.2 below the tip so that it is rooted in the tiles. A tower without a
        // roof gets battlements and no flag, whatever the style says.
        if (style.flag) FlagPole(b, out, roofBase + glm::vec3(0, roofHeight - 0.2f, 0), 1.5f, style.flagColor);
    } else {
        for (int i = 0; i < 10; ++i) {
            b.At(base, float(i) * kPi / 5, 1.0f,
                 [&] { b.Box({0, h + 0.4f, r * 1.02f}, {r * 0.42f, 0.38f, 0.26f}, stone); });
        }
    }
}

void WallSegment(ModelBuilder& b, glm::vec3 a, glm::vec3 c) {
    const float length = glm::distance(a, c);
    const glm::vec3 middle = (a + c) * 0.5f;
    // Turns local +x from `a` towards `c`, with the same sign as CurrentYaw. The piece is never
    // tilted, so the two ends should be at one height; otherwise the length, measured in space,
    // would not match the ground it covers.
    const float yaw = std::atan2(-(c.z - a.z), c.x - a.x);
    b.Place(middle, yaw, 1.0f, [&] {
        const Color walkway = Linear(colors::Footing);
        // The foundation reaches down to -0.8 and comes up to 0.3, round the foot of the masonry,
        // so uneven ground beneath does not show a gap.
        b.Box({0, -0.8f, 0}, {length, 1.1f, 1.25f}, Shade(colors::Footing, 0.85f));
        Masonry(b, {0, -0.4f, 0}, {length, 1.9f, 0.9f}, colors::Stone);
        b.Box({0, 1.5f, 0}, {length, 0.2f, 1.2f}, Linear(colors::Stone), 1.0f, &walkway);
        // Merlons 0.55 wide stand 0.95 apart, leaving openings of 0.4. The first is centred 0.3
        // from the end, so it does not stick out beyond the wall.
        for (float x = -length / 2 + 0.3f; x < length / 2 - 0.2f; x += 0.95f) {
            b.Box({x, 1.7f, -0.45f}, {0.55f, 0.45f, 0.3f}, Linear(colors::Stone));
            b.Box({x, 1.7f, 0.45f}, {0.55f, 0.45f, 0.3f}, Linear(colors::Stone));
        }
    });
}

void Gatehouse(ModelBuilder& b, Attachments& out, glm::vec3 a, glm::vec3 c) {
    const float length = glm::distance(a, c);
    const glm::vec3 middle = (a + c) * 0.5f;
    // Door and banners go on local +z, so the order of the ends decides which way the gate faces:
    // swapping `a` and `c` turns it round.
    const float yaw = std::atan2(-(c.z - a.z), c.x - a.x);
    b.Place(middle, yaw, 1.0f, [&] {
        Masonry(b, {0, -0.3f, 0}, {length, 3.4f, 1.6f});
        Crenellation(b, {0, 3.1f, 0}, length - 0.4f, 1.6f);
        Door(b, {0, -0.2f, 0.82f}, 2.0f, 2.5f);
        for (const float s : {-1.0f, 1.0f}) Banner(b, {s * (length / 2 - 0.8f), 2.9f, 0.82f}, 0.6f, 1.5f);
        // The foot of the pole, 3.4, is the top of the parapet's slab, which starts at 3.1 and is
        // 0.3 thick.
        FlagPole(b, out, {0, 3.4f, 0}, 1.6f, colors::Royal);
    });
}

void Chimney(ModelBuilder& b, Attachments& out, glm::vec3 base, float height) {
    b.Box(base, {0.5f, height, 0.5f}, Linear(colors::DarkStone), 0.9f);
    b.Box(base + glm::vec3(0, height, 0), {0.6f, 0.16f, 0.6f}, Linear(colors::Footing));
    // The ember tops out 0.02 above the chimney's cap, just enough to be seen.
    b.Unlit([&] { b.Box(base + glm::vec3(0, height + 0.12f, 0), {0.3f, 0.06f, 0.3f}, Linear(colors::Fire)); });
    // The point is stored in the model's space and not the part's, because the current placement
    // is gone by the time the smoke is set up.
    out.smoke.push_back(b.Transform(base + glm::vec3(0, height + 0.3f, 0)));
}

void FlagPole(ModelBuilder& b, Attachments& out, glm::vec3 base, float height, Hex color, float scale) {
    b.Cylinder(base, 0.055f, 0.045f, height, 5, Linear(colors::Timber));
    b.Blob(base + glm::vec3(0, height, 0), glm::vec3(0.1f), Linear(colors::Gilt), 0, 0.0f);
    // The cloth hangs 0.1 below the ball. Its position and yaw are taken from the placement in
    // force now, and the yaw is turned 0.15 radians further so that the flag does not lie square
    // to the building. `scale` affects only the cloth, not the pole.
    out.flags.push_back({b.Transform(base + glm::vec3(0, height - 0.1f, 0)), CurrentYaw(b) - 0.15f, color, scale});
}

}  // namespace art
