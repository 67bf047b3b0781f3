/*
 * Turns simple solids into flat-shaded triangles gathered in one vertex list and one index list.
 * Box, Cylinder and Beam lay out two rings for Loft, which cuts them into polygons for Face; Blob
 * and ShadedTriangle call Face directly, and Face alone appends to the lists. Face applies
 * placement, winding, tint and foot shading as it is called, so that state must be set before a
 * shape is built. Each face it keeps draws once from the shared seed, so adding or reordering
 * shapes changes the tints of later ones. Finish moves the lists into a mesh and leaves them
 * empty.
 */
#include "art/model/model_builder.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "art/palette.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265358979f;

// Depends on its arguments alone and leaves the builder's seed untouched, so equal inputs give
// equal lumps.
float Hash(float x, float y) {
    const float s = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    return s - std::floor(s);
}

// The half step turns flat sides, not corners, to the axes: with 4 sides the first corner lies at
// 45 degrees. The radius reaches the corners, so that square is about 1.41 radii wide. Fewer than
// 3 sides become 3.
std::vector<glm::vec3> Ring(glm::vec3 center, float radius, int sides) {
    std::vector<glm::vec3> ring(std::size_t(std::max(sides, 3)));
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const float angle = (float(i) + 0.5f) * 2.0f * kPi / float(ring.size());
        ring[i] = center + glm::vec3(radius * std::sin(angle), 0.0f, radius * std::cos(angle));
    }
    return ring;
}

// Corners run round the edge, starting at -x, -z. Loft joins two rings index by index, so both
// ends of a box need this same order.
std::array<glm::vec3, 4> Rect(glm::vec3 center, float width, float depth) {
    return {center + glm::vec3(-width / 2, 0, -depth / 2), center + glm::vec3(width / 2, 0, -depth / 2),
            center + glm::vec3(width / 2, 0, depth / 2), center + glm::vec3(-width / 2, 0, depth / 2)};
}

// The unit icosahedron's triangles, once subdivided when asked.
const std::vector<std::array<glm::vec3, 3>>& Icosahedron(int detail) {
    static const auto build = [](int level) {
        const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
        const glm::vec3 v[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                 {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
        const int f[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
        std::vector<std::array<glm::vec3, 3>> faces;
        for (const auto& face : f) {
            faces.push_back({glm::normalize(v[face[0]]), glm::normalize(v[face[1]]), glm::normalize(v[face[2]])});
        }
        for (int i = 0; i < level; ++i) {
            std::vector<std::array<glm::vec3, 3>> finer;
            for (const auto& [a, b, c] : faces) {
                const glm::vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
                finer.push_back({a, ab, ca});
                finer.push_back({ab, b, bc});
                finer.push_back({ca, bc, c});
                finer.push_back({ab, bc, ca});
            }
            faces = std::move(finer);
        }
        return faces;
    };
    // Both levels are built on the first call and shared from then on: 20 triangles, or 80 after
    // each is split in four.
    static const std::vector<std::array<glm::vec3, 3>> coarse = build(0), fine = build(1);
    return detail > 0 ? fine : coarse;
}

}  // namespace

// a and b must differ, as their difference is the divisor.
float SmoothStep(float a, float b, float x) {
    const float t = glm::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Color Mix(Color a, Color b, float t) { return glm::mix(a, b, glm::clamp(t, 0.0f, 1.0f)); }

// Unsigned overflow wraps the seed modulo 2^32, which the generator relies on. From seed 7 the
// next state is 1025555898, about 0.239 of the way from low to high.
float ModelBuilder::Random(float low, float high) {
    seed_ = seed_ * 1664525u + 1013904223u;
    return low + (high - low) * (float(seed_) / 4294967296.0f);
}

// Read right to left: scale, roll, pitch, yaw, then the move. The position is therefore not scaled
// by this placement's own scale, only by those it is nested in.
glm::mat4 ModelBuilder::Placement(glm::vec3 position, float yaw, float scale, float pitch, float roll) {
    return glm::translate(glm::mat4(1.0f), position) * glm::eulerAngleYXZ(yaw, pitch, roll) *
           glm::scale(glm::mat4(1.0f), glm::vec3(scale));
}

void ModelBuilder::Face(std::span<const glm::vec3> points, Color color, glm::vec3 inside, float jitter) {
    if (points.size() < 3) return;
    scratch_.clear();
    for (const glm::vec3& p : points) scratch_.push_back(Transform(p));
    const glm::vec3 center = Transform(inside);
    glm::vec3 normal(0.0f);
    // The cross products of the triangle fan add up to a normal whose length is twice the
    // polygon's area.
    for (std::size_t i = 1; i + 1 < scratch_.size(); ++i) {
        normal += glm::cross(scratch_[i] - scratch_[0], scratch_[i + 1] - scratch_[0]);
    }
    // Faces without area leave here before Random is called, so they add no vertices and do not
    // advance the seed.
    if (glm::length(normal) < 1e-9f) return;
    // Tested after the transform, so the winding also comes out right under a mirroring placement.
    if (glm::dot(normal, scratch_[0] - center) < 0.0f) {
        std::reverse(scratch_.begin(), scratch_.end());
        normal = -normal;
    }
    normal = glm::normalize(normal);
    const Color tinted = color * (1.0f + Random(-jitter, jitter));
    const auto base = std::uint32_t(vertices_.size());
    for (const glm::vec3& p : scratch_) {
        // Faces pointing nearly straight up keep full brightness. For a wall with base 0 and reach
        // 1.4, a corner at height 0.7 gets 0.74 + 0.26 * 0.5 = 0.87.
        const float foot = unlit_ || normal.y > 0.9f ? 1.0f : 0.74f + 0.26f * SmoothStep(0.0f, footReach_, p.y - base_);
        const glm::vec3 srgb = ToSrgb(tinted * foot);
        vertices_.push_back({p, normal, {0.0f, 0.0f}, engine::PackColor(glm::vec4(srgb, 1.0f)), unlit_ ? 1.0f : 0.0f});
    }
    for (std::uint32_t i = 1; i + 1 < scratch_.size(); ++i) {
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
}

void ModelBuilder::ShadedTriangle(const glm::vec3 (&points)[3], const Color (&colors)[3], glm::vec3 inside) {
    const auto base = std::uint32_t(vertices_.size());
    Face(points, colors[0], inside, 0.0f);
    if (vertices_.size() != base + 3) return;  // degenerate
    // Face may have turned the triangle round; match each corner's colour by its position.
    for (std::uint32_t i = base; i < base + 3; ++i) {
        // The new colour replaces the one Face stored, foot shading included.
        for (int k = 0; k < 3; ++k) {
            if (glm::distance(vertices_[i].position, Transform(points[k])) < 1e-6f) {
                vertices_[i].color = engine::PackColor(glm::vec4(ToSrgb(colors[k]), 1.0f));
            }
        }
    }
}

void ModelBuilder::Loft(std::span<const glm::vec3> bottom, std::span<const glm::vec3> top, std::span<const Color> sides,
                        const Color* cap, float jitter) {
    if (bottom.size() != top.size() || bottom.size() < 2 || sides.empty()) return;
    // The mean of all corners serves as the inside point that turns every face outwards, so the
    // solid should be convex.
    glm::vec3 inside(0.0f);
    for (const glm::vec3& p : bottom) inside += p;
    for (const glm::vec3& p : top) inside += p;
    inside /= float(bottom.size() * 2);
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        const std::size_t k = (i + 1) % bottom.size();
        const glm::vec3 quad[4] = {bottom[i], bottom[k], top[k], top[i]};
        Face(quad, sides[i % sides.size()], inside, jitter);
    }
    const Color capColor = cap ? *cap : sides[0];
    // A ring shrunk to a point, such as the top of a cylinder with top radius 0, has no area, so
    // Face drops that cap and a cone remains.
    Face(bottom, capColor, inside, jitter);
    Face(top, capColor, inside, jitter);
}

void ModelBuilder::Box(glm::vec3 base, glm::vec3 size, Color color, float taper, const Color* top) {
    const auto low = Rect(base, size.x, size.z);
    const auto high = Rect(base + glm::vec3(0, size.y, 0), size.x * taper, size.z * taper);
    Loft(low, high, color, top);
}

void ModelBuilder::Cylinder(glm::vec3 base, float bottom, float top, float height, int sides, Color color,
                            const Color* cap, float jitter) {
    const auto low = Ring(base, bottom, sides);
    const auto high = Ring(base + glm::vec3(0, height, 0), top, sides);
    Loft(low, high, color, cap, jitter);
}

void ModelBuilder::Beam(glm::vec3 a, glm::vec3 b, float thickness, Color color, float thicknessB) {
    if (thicknessB < 0.0f) thicknessB = thickness;
    const glm::vec3 along = glm::normalize(b - a);
    // Within about 18 degrees of vertical, the y axis is too close to the beam's direction for a
    // stable cross product, so x takes over. Both ends share u and v, which keeps the beam from
    // twisting. The points a and b must differ for the direction to exist.
    const glm::vec3 reference = std::abs(along.y) > 0.95f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 u = glm::normalize(glm::cross(reference, along)), v = glm::cross(along, u);
    const auto square = [&](glm::vec3 p, float t) {
        return std::array<glm::vec3, 4>{p + (u + v) * (t / 2), p + (u - v) * (t / 2), p - (u + v) * (t / 2),
                                        p + (v - u) * (t / 2)};
    };
    Loft(square(a, thickness), square(b, thicknessB), color);
}

void ModelBuilder::Blob(glm::vec3 center, glm::vec3 radii, Color low, int detail, float lumpiness, const Color* high) {
    // Two draws are made per blob whatever the lumpiness; the angle turns the ball before the
    // radii stretch it, so the radii stay on the local axes.
    const float salt = Random(0.0f, 99.0f), angle = Random(0.0f, 6.0f);
    const float c = std::cos(angle), s = std::sin(angle);
    for (const auto& triangle : Icosahedron(detail)) {
        glm::vec3 points[3];
        float height = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 p = triangle[std::size_t(k)];
            // Keyed on the corner's unturned position, so triangles sharing a corner push it
            // equally and no cracks open. A lumpiness of 0.2 scales corners by 0.8 to 1.2.
            const float lump =
                1.0f + lumpiness * (2.0f * Hash(std::round(p.x * 50) + salt + std::round(p.z * 50) * 3.1f,
                                                std::round(p.y * 50)) -
                                    1.0f);
            points[k] =
                center + glm::vec3((p.x * c - p.z * s) * radii.x, p.y * radii.y, (p.x * s + p.z * c) * radii.z) * lump;
            height += p.y / 3.0f;
        }
        // Height is the triangle's mean y on the unit ball: 0 mixes in a quarter of the high
        // colour, and from about 0.83 up it is wholly high.
        const Color color = high ? Mix(low, *high, height * 0.9f + 0.25f) : low;
        Face(points, color, center, 0.05f);
    }
}

std::shared_ptr<engine::Mesh> ModelBuilder::Finish(std::string name) {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->vertices = std::move(vertices_);
    mesh->indices = std::move(indices_);
    // The lists grew by doubling; the mesh keeps them for as long as it is shown, so it keeps no spare room.
    mesh->vertices.shrink_to_fit();
    mesh->indices.shrink_to_fit();
    mesh->Changed();
    // A moved-from vector has unspecified contents; Face takes its first index from the vertex
    // count, so the next mesh must start at zero.
    vertices_.clear();
    indices_.clear();
    return mesh;
}

}  // namespace art
