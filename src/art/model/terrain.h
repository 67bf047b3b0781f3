#pragma once
// The ground a scene stands on: a jittered 0.8 m grid in three greens (patches of 4 to 11 m) that darkens under
// the things placed on it, cobbled paths (1.2 wide, the main one 2.3), ponds ringed with sand, foam, shallow
// and deep water, and a rise (2.2 m) for the town to stand on. Placement code asks it for heights and for free ground.

#include <cstdint>
#include <optional>
#include <unordered_map>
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
    // A town standing on a rise: the land beyond the ellipse drops by `drop` over a few metres.
    void SetRise(glm::vec2 center, glm::vec2 radii, float drop = 2.2f);
    // The same, for a town whose edge is the closed polygon `outline` (x, z), as along a town wall.
    void SetRise(std::vector<glm::vec2> outline, float drop = 2.2f);
    // How far (x, z) lies beyond the rise's edge; negative inside, and very negative with no rise.
    float BeyondRise(float x, float z) const;
    // The height of the land below the rise, and of still water on it.
    float Lowland() const { return rise_ ? -rise_->drop : 0.0f; }
    float WaterLevel() const { return Lowland() - 0.45f; }

    void AddPond(const Pond& pond) { ponds_.push_back(pond); }
    // A river along a line, `width` across at the water's edge; it counts as a pond everywhere below.
    void AddRiver(PathLine river);
    void AddPath(PathLine path);
    // Something stands here: the grass darkens under it and Free() keeps clear of it.
    void Occupy(glm::vec2 at, float radius);

    // How much lighter, in the sun, the grass on top of the rise is (0-1).
    float riseLight = 0.18f;

    float Height(float x, float z) const;
    // How far (x, z) lies inside the nearest pond or river; negative outside, and no lower than kDry: placement
    // and shading stop asking well before that.
    static constexpr float kDry = -8.0f;
    float PondDepth(float x, float z) const;
    // How far (x, z) lies from the edge of the nearest path, and no more than kFarFromPaths.
    static constexpr float kFarFromPaths = 3.0f;
    float PathDistance(float x, float z) const;
    // Dry ground, off the paths and clear of what is placed, by `margin`.
    bool Free(glm::vec2 at, float margin) const;

    void BuildGround(ModelBuilder& b, glm::vec2 from, glm::vec2 to, float step = 0.8f) const;
    // Coarse flat meadow under the water line, from `from` to `to`, for the far land that a camera pulled back
    // sees beyond the dressed ground; the dressed ground and the water cover it wherever they reach.
    void BuildFarMeadow(ModelBuilder& b, glm::vec2 from, glm::vec2 to, float step = 4.0f) const;
    void BuildPaths(ModelBuilder& b) const;
    void BuildWater(ModelBuilder& b) const;

private:
    glm::vec3 GrassColor(float x, float z) const;
    float HeightAt(float x, float z, float pondDepth) const;

    // A line's segments in runs with their bounding boxes, so that a query far from a run skips it whole.
    struct SegmentRun {
        glm::vec2 low, high;
        std::size_t first, last;  // points first..last
    };
    static std::vector<SegmentRun> RunsOf(const std::vector<glm::vec2>& points);
    // The nearest distance from p to the line's segments, if it is under `within`; else `within`.
    static float NearestWithin(glm::vec2 p, const std::vector<glm::vec2>& points, const std::vector<SegmentRun>& runs,
                               float within);
    // What is placed, by cells of kCell metres, each entry listed in every cell its reach touches.
    static constexpr float kCell = 6.0f;
    const std::vector<std::size_t>* OccupiedNear(glm::vec2 at) const;

    struct Rise {
        glm::vec2 center, radii;
        float drop;
        std::vector<glm::vec2> outline;  // when set, the edge instead of the ellipse
    };
    std::optional<Rise> rise_;
    std::vector<Pond> ponds_;
    std::vector<PathLine> paths_;   // already smoothed
    std::vector<PathLine> rivers_;  // already smoothed
    std::vector<std::vector<SegmentRun>> pathRuns_, riverRuns_;
    std::vector<glm::vec3> occupied_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> occupiedCells_;
};

// Smooth value noise in [0, 1].
float ValueNoise(float x, float y);

}  // namespace art
