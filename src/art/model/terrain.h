#pragma once
// The ground a scene stands on: a jittered 0.8 m grid in three greens (patches of 4 to 11 m) that darkens under
// the things placed on it, cobbled paths (1.2 wide, the main one 2.3), and ponds ringed with sand, foam,
// shallow and deep water. Placement code asks it for heights and for free ground.

#include <vector>

#include <glm/glm.hpp>

#include "art/model/model_builder.h"

namespace art {

struct Pond {
    glm::vec2 center{0.0f};
    glm::vec2 radii{4.0f, 3.0f};
};

struct PathLine {
    std::vector<glm::vec2> points;  // x, z; smoothed into a curve
    float width = 1.2f;
    int cobblesPerStep = 1;
};

class Terrain {
public:
    static constexpr float kWaterLevel = -0.45f;

    void AddPond(const Pond& pond) { ponds_.push_back(pond); }
    void AddPath(PathLine path);
    // Something stands here: the grass darkens under it and Free() keeps clear of it.
    void Occupy(glm::vec2 at, float radius) { occupied_.push_back({at.x, at.y, radius}); }

    float Height(float x, float z) const;
    // How far (x, z) lies inside the nearest pond; negative outside.
    float PondDepth(float x, float z) const;
    float PathDistance(float x, float z) const;
    // Dry ground, off the paths and clear of what is placed, by `margin`.
    bool Free(glm::vec2 at, float margin) const;

    void BuildGround(ModelBuilder& b, glm::vec2 from, glm::vec2 to, float step = 0.8f) const;
    void BuildPaths(ModelBuilder& b) const;
    void BuildWater(ModelBuilder& b) const;

private:
    glm::vec3 GrassColor(float x, float z) const;

    std::vector<Pond> ponds_;
    std::vector<PathLine> paths_;  // already smoothed
    std::vector<glm::vec3> occupied_;
};

// Smooth value noise in [0, 1].
float ValueNoise(float x, float y);

}  // namespace art
