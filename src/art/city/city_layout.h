#pragma once
// Where the city's fixed things lie, in metres on the ground plane (x right, z towards the viewer): the line of
// the town wall, the river, the roads. The plots come from the plan; these are drawn round them.

#include <array>

#include <glm/glm.hpp>

namespace art::city_layout {

// The town wall's corners, going round; the last stretch, back to the first corner, is the gate.
inline constexpr std::array<glm::vec2, 13> kWall = {{{-5.5f, 20.8f},
                                                     {-14.0f, 18.1f},
                                                     {-21.4f, 8.1f},
                                                     {-23.1f, -7.3f},
                                                     {-19.3f, -21.1f},
                                                     {-7.7f, -28.2f},
                                                     {7.7f, -28.2f},
                                                     {19.3f, -21.1f},
                                                     {23.1f, -7.3f},
                                                     {21.4f, 8.1f},
                                                     {14.0f, 18.1f},
                                                     {5.9f, 20.8f},
                                                     {0.2f, 21.1f}}};
// Corners that carry a blue-roofed tower; the others end in battlements.
inline constexpr std::array<bool, 13> kRoofedTower = {true, false, true, false, true,  false, false,
                                                      true, false, true, false, false, true};

inline constexpr float kTownDrop = 2.2f;  // the land below the town

inline constexpr glm::vec2 kFountain{-0.6f, 1.0f};
// The river, from upstream on the right past the town's front and down off the land towards the viewer.
inline constexpr std::array<glm::vec2, 10> kRiver = {{{62.0f, 13.0f},
                                                      {42.0f, 16.5f},
                                                      {30.0f, 19.0f},
                                                      {21.3f, 23.2f},
                                                      {13.3f, 24.8f},
                                                      {6.2f, 27.1f},
                                                      {1.9f, 30.6f},
                                                      {-0.7f, 35.5f},
                                                      {-2.5f, 42.8f},
                                                      {-4.5f, 72.0f}}};
inline constexpr float kRiverWidth = 4.4f;
// The bridge over the river, from bank to bank.
inline constexpr glm::vec2 kBridgeFrom{1.4f, 26.2f}, kBridgeTo{6.2f, 31.4f};

}  // namespace art::city_layout
