#pragma once
// A crowded elements answer for the map's budget: 2,000 elements on a window of 50 by 50 cells around a cell
// (castles, resource tiles, monsters, skulls, skeletons and encampments), and a hundred marches between castles.

#include <string>

#include <glm/glm.hpp>

namespace support {

std::string MapCrowd(glm::ivec2 around);

}  // namespace support
