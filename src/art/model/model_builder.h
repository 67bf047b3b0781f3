#pragma once
// Builds a model's mesh from flat-shaded faces. Colours are linear; every face gets its own small jitter, and
// walls darken towards the foot of the thing being placed (to 74% at its base), as the style guide asks.
// A placement stack (At, Place) positions parts; the random source is seeded, so a model is the same every run.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace art {

using Color = glm::vec3;  // linear

class ModelBuilder {
public:
    explicit ModelBuilder(std::uint32_t seed = 7) : seed_(seed) {}

    // A number in [low, high) from the builder's seeded source.
    float Random(float low = 0.0f, float high = 1.0f);
    void Reseed(std::uint32_t seed) { seed_ = seed; }

    // Runs `build` with parts placed at `position`, turned `yaw` radians about y (then `pitch` about x and `roll`
    // about z), scaled by `scale`.
    template <class Build>
    void At(glm::vec3 position, float yaw, float scale, Build&& build, float pitch = 0.0f, float roll = 0.0f) {
        const glm::mat4 saved = matrix_;
        matrix_ = matrix_ * Placement(position, yaw, scale, pitch, roll);
        build();
        matrix_ = saved;
    }
    // Like At, for a whole thing standing on the ground: its walls darken towards `position`'s height.
    template <class Build>
    void Place(glm::vec3 position, float yaw, float scale, Build&& build) {
        const float savedBase = base_, savedReach = footReach_;
        base_ = position.y;
        footReach_ = 1.4f * scale;
        At(position, yaw, scale, build);
        base_ = savedBase;
        footReach_ = savedReach;
    }
    // Parts built inside are drawn as they are, untouched by light (lit windows, fire).
    template <class Build>
    void Unlit(Build&& build) {
        const bool saved = unlit_;
        unlit_ = true;
        build();
        unlit_ = saved;
    }

    // A convex polygon, wound so that it faces away from `inside`.
    void Face(std::span<const glm::vec3> points, Color color, glm::vec3 inside, float jitter = 0.03f);
    // A triangle whose colour runs smoothly between its corners (water bands), with no jitter.
    void ShadedTriangle(const glm::vec3 (&points)[3], const Color (&colors)[3], glm::vec3 inside);
    // Side faces between two rings of equal size, and both caps (the caps take `cap`, or the first colour).
    void Loft(std::span<const glm::vec3> bottom, std::span<const glm::vec3> top, std::span<const Color> sides,
              const Color* cap = nullptr, float jitter = 0.03f);
    void Loft(std::span<const glm::vec3> bottom, std::span<const glm::vec3> top, Color color,
              const Color* cap = nullptr, float jitter = 0.03f) {
        Loft(bottom, top, std::span<const Color>(&color, 1), cap, jitter);
    }
    // A box standing on (x, y, z), its top scaled by `taper`.
    void Box(glm::vec3 base, glm::vec3 size, Color color, float taper = 1.0f, const Color* top = nullptr);
    // A prism of `sides` faces from radius `bottom` to radius `top`.
    void Cylinder(glm::vec3 base, float bottom, float top, float height, int sides, Color color,
                  const Color* cap = nullptr, float jitter = 0.04f);
    // A square beam from a to b, `thickness` wide at a and `thicknessB` at b (negative: the same).
    void Beam(glm::vec3 a, glm::vec3 b, float thickness, Color color, float thicknessB = -1.0f);
    // A lumpy ball (foliage, rocks): an icosahedron (`detail` 0) or its subdivision (1), shaded from `low` at
    // its foot to `high` on top.
    void Blob(glm::vec3 center, glm::vec3 radii, Color low, int detail = 0, float lumpiness = 0.2f,
              const Color* high = nullptr);

    // Turns `local` by the current placement.
    glm::vec3 Transform(glm::vec3 local) const { return glm::vec3(matrix_ * glm::vec4(local, 1.0f)); }
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    bool Empty() const { return indices_.empty(); }

    // Hands over what was built as a mesh and starts afresh (the seed goes on).
    std::shared_ptr<engine::Mesh> Finish(std::string name);

private:
    static glm::mat4 Placement(glm::vec3 position, float yaw, float scale, float pitch, float roll);

    std::uint32_t seed_;
    glm::mat4 matrix_{1.0f};
    float base_ = -99.0f;
    float footReach_ = 1.5f;
    bool unlit_ = false;
    std::vector<engine::Mesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<glm::vec3> scratch_;
};

// Smooth step of x from a to b.
float SmoothStep(float a, float b, float x);
Color Mix(Color a, Color b, float t);

}  // namespace art
