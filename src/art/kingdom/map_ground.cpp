// The kingdom's ground: grassland tiles that repeat without a seam, the cell lines over them, the two regions'
// land, the border wall, the peace shield's dome and the tapped cell's mark.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "art/kingdom/kingdom_models.h"
#include "art/kingdom/map_model_kit.h"
#include "art/model/building_parts.h"
#include "art/model/nature_parts.h"

namespace art::kingdom {
namespace {

constexpr float kPi = 3.14159265f;

float Hash(int x, int y) {
    const float s = std::sin(float(x) * 127.1f + float(y) * 311.7f) * 43758.5453f;
    return s - std::floor(s);
}

// Value noise that repeats every `period` lattice steps, so that a tile's edges meet its neighbours'.
float PeriodicNoise(float x, float y, int period) {
    const int i = int(std::floor(x)), j = int(std::floor(y));
    const float u = SmoothStep(0, 1, x - float(i)), v = SmoothStep(0, 1, y - float(j));
    const auto at = [period](int a, int c) {
        return Hash(((a % period) + period) % period, ((c % period) + period) % period);
    };
    return glm::mix(glm::mix(at(i, j), at(i + 1, j), u), glm::mix(at(i, j + 1), at(i + 1, j + 1), u), v);
}

Color GrassAt(float x, float z) {
    // Patches of three greens some five cells across, with smaller ones over them; the period divides the tile.
    const float n = PeriodicNoise(x / 5.0f, z / 5.0f, kGroundTile / 5) * 0.65f +
                    PeriodicNoise(x / 2.0f + 7.0f, z / 2.0f, kGroundTile / 2) * 0.35f;
    const Color dark = Linear(colors::GrassDark), mid = Linear(colors::Grass), light = Linear(colors::GrassLight);
    const Color c = n < 0.5f ? Mix(dark, mid, SmoothStep(0.12f, 0.5f, n)) : Mix(mid, light, SmoothStep(0.5f, 0.85f, n));
    return Mix(c, mid, 0.2f);
}

}  // namespace

void GroundTile(ModelBuilder& b) {
    constexpr int kSteps = kGroundTile;  // a vertex a cell, jittered inside the tile
    std::array<std::array<glm::vec3, kSteps + 1>, kSteps + 1> grid{};
    for (int j = 0; j <= kSteps; ++j) {
        for (int i = 0; i <= kSteps; ++i) {
            const bool edge = i == 0 || j == 0 || i == kSteps || j == kSteps;
            const float jx = edge ? 0.0f : b.Random(-0.3f, 0.3f), jz = edge ? 0.0f : b.Random(-0.3f, 0.3f);
            grid[j][i] = {float(i) + jx, 0.0f, float(j) + jz};
        }
    }
    const glm::vec3 below{0, -1, 0};
    for (int j = 0; j < kSteps; ++j) {
        for (int i = 0; i < kSteps; ++i) {
            const glm::vec3 a = grid[j][i], c = grid[j][i + 1], d = grid[j + 1][i], e = grid[j + 1][i + 1];
            const glm::vec3 center = (a + c + d + e) * 0.25f;
            const Color shade = GrassAt(center.x, center.z);
            const glm::vec3 first[3] = {a, d, e}, second[3] = {a, e, c};
            b.Face(first, shade, below, 0.02f);
            b.Face(second, shade, below, 0.02f);
        }
    }
    // A few tufts, flowers and stones, the same in every tile.
    for (int k = 0; k < 60; ++k) {
        const glm::vec3 at{b.Random(1.0f, kSteps - 1.0f), 0.0f, b.Random(1.0f, kSteps - 1.0f)};
        b.At(at, b.Random(0.0f, 6.0f), kToCells * b.Random(0.8f, 1.3f), [&] {
            if (k % 6 == 0) {
                Rocks(b);
            } else if (k % 3 == 0) {
                Bush(b);
            } else {
                GrassTuft(b);
            }
        });
    }
}

void GridLines(ModelBuilder& b) {
    // Thin strips on every cell edge, a little above the ground and any region; the material blends them in.
    constexpr float kHalf = 0.018f, kHeight = 0.03f;
    const Color ink = Linear(colors::MapLine);
    const glm::vec3 below{0, -1, 0};
    b.Unlit([&] {
        for (int i = 0; i < kGroundTile; ++i) {
            const float at = float(i);
            const glm::vec3 across[4] = {{at - kHalf, kHeight, 0},
                                         {at + kHalf, kHeight, 0},
                                         {at + kHalf, kHeight, float(kGroundTile)},
                                         {at - kHalf, kHeight, float(kGroundTile)}};
            b.Face(across, ink, below, 0.0f);
            const glm::vec3 along[4] = {{0, kHeight, at - kHalf},
                                        {float(kGroundTile), kHeight, at - kHalf},
                                        {float(kGroundTile), kHeight, at + kHalf},
                                        {0, kHeight, at + kHalf}};
            b.Face(along, ink, below, 0.0f);
        }
    });
}

void Region(ModelBuilder& b, bool volcanic) {
    // Rings from the middle out to a ragged edge, shaded smoothly from vertex to vertex: dunes in bands of sand,
    // or black rock in patches. It is a unit square; the region's object scales it to its cells. The edge runs
    // round the whole square, corners too, and frays outwards a little onto the grass, so that whatever stands
    // in the region stands on its land.
    constexpr int kRings = 14, kSides = 64;
    const glm::vec3 below{0, -1, 0};
    constexpr float y = 0.012f;
    const auto edge = [](float angle) {
        const float c = std::cos(angle), s = std::sin(angle);
        const float square = 1.0f / std::max(std::abs(c), std::abs(s));
        const float ragged = 1.005f + 0.03f * PeriodicNoise(angle * 8.0f / kPi + 4.0f, 1.5f, 16);
        return glm::vec2(c, s) * 0.5f * square * ragged;
    };
    const auto shade = [&](glm::vec2 p, float share) {
        const float n = PeriodicNoise(p.x * 14.0f + 20.0f, p.y * 14.0f + 20.0f, 64);
        Color c;
        if (volcanic) {
            c = Mix(Linear(0x3A3638), Linear(0x625658), n * n * 1.4f);
        } else {
            const float dune = 0.5f + 0.5f * std::sin(p.x * 70.0f + p.y * 22.0f + n * 6.0f);
            c = Mix(Mix(Linear(0xD2BA7C), Linear(0xF0E2B4), dune), Linear(colors::Sand), 0.25f);
        }
        // The rim fades a little towards the grass it meets.
        const Color rim = volcanic ? Linear(0x56524A) : Linear(0xCFC08A);
        return Mix(c, rim, SmoothStep(0.8f, 1.0f, share));
    };
    const auto point = [&](int ring, int side) {
        const float share = float(ring) / kRings;
        return edge(float(side % kSides) * 2 * kPi / kSides) * share;
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            const glm::vec2 a = point(ring, side), c = point(ring, side + 1);
            const glm::vec2 d = point(ring + 1, side), e = point(ring + 1, side + 1);
            const float inner = float(ring) / kRings, outer = float(ring + 1) / kRings;
            const Color ca = shade(a, inner), cc = shade(c, inner), cd = shade(d, outer), ce = shade(e, outer);
            const glm::vec3 first[3] = {{d.x, y, d.y}, {e.x, y, e.y}, {c.x, y, c.y}};
            const Color firstColors[3] = {cd, ce, cc};
            b.ShadedTriangle(first, firstColors, below);
            if (ring == 0) continue;  // the middle ring's inner edge is a single point
            const glm::vec3 second[3] = {{d.x, y, d.y}, {c.x, y, c.y}, {a.x, y, a.y}};
            const Color secondColors[3] = {cd, cc, ca};
            b.ShadedTriangle(second, secondColors, below);
        }
    }
    if (!volcanic) {
        // Dry tufts and pale stones scattered over the sand.
        for (int k = 0; k < 90; ++k) {
            const glm::vec2 at{b.Random(-0.48f, 0.48f), b.Random(-0.48f, 0.48f)};
            b.Blob({at.x, y, at.y}, {0.0012f, 0.002f, 0.0012f}, Linear(k % 3 ? 0xB8A060 : 0xE8DCC0), 0, 0.3f);
        }
        return;
    }
    // Glowing cracks across the rock, close enough that any stretch of it in view shows a few: a region of 180
    // cells has one every dozen cells or so, each a jagged line a few cells long and a tenth of a cell wide.
    const Color ember = Linear(0xC2401C), fire = Linear(colors::Fire);
    b.Unlit([&] {
        for (int k = 0; k < 240; ++k) {
            glm::vec2 at{b.Random(-0.48f, 0.48f), b.Random(-0.48f, 0.48f)};
            float heading = b.Random(0.0f, 6.28f);
            for (int s = 0; s < 6; ++s) {
                // A flat strip on the rock: seen from above, a box's sides would only cost memory.
                const glm::vec2 along{std::cos(heading), std::sin(heading)};
                const glm::vec2 next = at + along * b.Random(0.002f, 0.006f);
                const glm::vec2 side = glm::vec2(-along.y, along.x) * 0.0003f;
                const glm::vec3 strip[4] = {{at.x - side.x, y + 0.001f, at.y - side.y},
                                            {next.x - side.x, y + 0.001f, next.y - side.y},
                                            {next.x + side.x, y + 0.001f, next.y + side.y},
                                            {at.x + side.x, y + 0.001f, at.y + side.y}};
                b.Face(strip, s % 2 ? fire : ember, below, 0.0f);
                at = next;
                heading += b.Random(-1.1f, 1.1f);
            }
        }
    });
}

void BorderWall(ModelBuilder& b, int length) {
    const float metres = float(length) * kCellMetres;
    b.At({0, 0, 0}, 0.0f, kToCells, [&] {
        // Plain courses: from the map's height, raised bricks are too small to see and only cost memory.
        b.Box({metres / 2, -0.3f, 0}, {metres, 3.4f, 1.8f}, Linear(colors::Stone));
        b.Box({metres / 2, -0.3f, 0}, {metres + 0.1f, 0.8f, 1.95f}, Linear(colors::Stone) * 0.8f);
        b.Box({metres / 2, 1.6f, 0}, {metres + 0.04f, 0.12f, 1.86f}, Linear(colors::Stone) * 0.9f);
        Crenellation(b, {metres / 2, 3.1f, 0}, metres - 3.0f, 1.8f);
        Attachments unused;
        TowerStyle style;
        style.roofColor = colors::Slate;
        style.roofHeight = 3.0f;
        Tower(b, unused, {metres, -0.3f, 0}, 1.7f, 5.2f, style);
    });
}

void ShieldDome(ModelBuilder& b) {
    // A hemisphere over the castle, a little taller than wide, in bands of quads.
    constexpr int kBands = 7, kSegments = 20;
    constexpr float kRadius = 5.4f * kToCells, kStretch = 1.3f;
    const Color dome = Linear(colors::Dome);
    b.Unlit([&] {
        for (int j = 0; j < kBands; ++j) {
            const float a0 = j * kPi / 2 / kBands, a1 = (j + 1) * kPi / 2 / kBands;
            for (int i = 0; i < kSegments; ++i) {
                const float b0 = i * 2 * kPi / kSegments, b1 = (i + 1) * 2 * kPi / kSegments;
                const auto p = [&](float a, float around) {
                    return glm::vec3(std::cos(a) * std::sin(around), std::sin(a) * kStretch,
                                     std::cos(a) * std::cos(around)) *
                           kRadius;
                };
                const glm::vec3 quad[4] = {p(a0, b0), p(a0, b1), p(a1, b1), p(a1, b0)};
                b.Face(quad, Mix(dome, Linear(0xE6FFFF), 0.15f * j / kBands), {0, 0, 0}, 0.0f);
            }
        }
    });
}

}  // namespace art::kingdom
