/*
 * Lays the city's paths into the terrain: first the fixed roads, then a lane from a plot's door to
 * the closest point of those roads. Lanes are measured against the fixed roads alone and not
 * against each other, so the order of the plots does not change where a lane runs.
 */
#include "art/city/city_roads.h"

#include <cmath>

#include "art/city/city_layout.h"

namespace art {
namespace {

constexpr float kMainRoad = 2.3f, kRoad = 1.3f, kLane = 1.2f;
// How far in front of a plot's middle its door lies, where its lane starts.
constexpr float kDoorReach = 2.6f;

// The roads every lane joins: through the gate to the stronghold, out to the fields, across the square and over
// the bridge.
const std::vector<std::vector<glm::vec2>>& MainRoads() {
    static const std::vector<std::vector<glm::vec2>> roads = {
        {{-9.5f, 56.0f},
         {-9.4f, 40.0f},
         {-9.6f, 31.0f},
         {-8.2f, 26.1f},
         {-4.2f, 23.6f},
         {-2.7f, 20.0f},
         {-1.6f, 15.0f},
         {-1.2f, 8.0f},
         {-0.6f, 1.0f},
         {-0.2f, -4.0f},
         {0.4f, -6.8f}},
        {{-0.6f, 2.0f}, {-5.0f, 2.6f}, {-9.0f, 3.3f}, {-13.0f, 2.2f}},
        {{-0.6f, 2.0f}, {4.0f, 2.4f}, {8.5f, 2.8f}, {13.0f, 3.2f}},
        {{-1.3f, 10.5f}, {-6.6f, 10.4f}, {-12.1f, 9.6f}},
        {{-1.3f, 10.6f}, {3.3f, 11.3f}, {9.1f, 10.8f}, {13.5f, 10.0f}},
        {{-4.2f, 23.6f}, {-1.0f, 25.0f}, city_layout::kBridgeFrom},
        {city_layout::kBridgeTo, {7.8f, 33.6f}, {12.0f, 34.2f}, {18.0f, 32.5f}},
    };
    return roads;
}

glm::vec2 NearestOnRoads(glm::vec2 p) {
    glm::vec2 best = p;
    float bestDistance = 1e9f;
    for (const auto& road : MainRoads()) {
        for (std::size_t i = 0; i + 1 < road.size(); ++i) {
            const glm::vec2 a = road[i], d = road[i + 1] - road[i];
            // How far along the stretch the projection of p falls, held to 0 to 1 so that the
            // result stays on the stretch. With a = (0, 0), d = (4, 0) and p = (5, 3) the raw
            // value is 20 / 16 = 1.25, which becomes 1 and gives the end (4, 0). Neighbouring
            // points of a road must differ, or this divides by zero.
            const float t = glm::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f);
            const glm::vec2 q = a + d * t;
            if (glm::distance(p, q) < bestDistance) {
                bestDistance = glm::distance(p, q);
                best = q;
            }
        }
    }
    return best;
}

}  // namespace

void AddCityPaths(Terrain& terrain, const std::vector<CityPlot>& plots) {
    for (std::size_t i = 0; i < MainRoads().size(); ++i) {
        terrain.AddPath({MainRoads()[i], i == 0 ? kMainRoad : kRoad, i == 0 ? 2 : 1});
    }
    for (const CityPlot& plot : plots) {
        // The first of the main roads already leads to both.
        if (plot.preplaced == "Stronghold" || plot.preplaced == "Wall") continue;
        const float yaw = glm::radians(plot.yaw);
        // Yaw 0 looks towards +z and yaw 90 towards +x: a plot at (10, 5) turned by 90 has its
        // door at (12.6, 5).
        const glm::vec2 door = glm::vec2(plot.x, plot.z) + glm::vec2(std::sin(yaw), std::cos(yaw)) * kDoorReach;
        const glm::vec2 joint = NearestOnRoads(door);
        // A door this close to a road opens straight on to it.
        if (glm::distance(door, joint) < 0.4f) continue;
        terrain.AddPath({{door, glm::mix(door, joint, 0.5f), joint}, kLane, 1});
    }
}

}  // namespace art
