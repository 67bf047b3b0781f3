#pragma once
// A crowded elements answer for the map's budget: 2,000 elements on a window of 50 by 50 cells around a cell
// (castles, resource tiles, monsters, skulls, skeletons and encampments), and a hundred marches between castles.

#include <string>

#include <glm/glm.hpp>

namespace support {

class Player;

std::string MapCrowd(glm::ivec2 around);
// Widens the open map's window to 50 by 50 cells, answers its next elements fetch with the crowd around the view
// and waits until it is placed. The caller puts `KingdomRequests::send` back when its test ends.
void ServeMapCrowd(Player& player);

}  // namespace support
