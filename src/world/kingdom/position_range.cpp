/*
 * Writes a window as its low corner, then its high corner: x 0 to 20 and y 5 to 25 read "0 5 20
 * 25".
 */
#include <string>

#include "world/kingdom/kingdom_records.h"

namespace world {

std::string PositionRange::ToString() const {
    return std::to_string(min_x) + " " + std::to_string(min_y) + " " + std::to_string(max_x) + " " +
           std::to_string(max_y);
}

}  // namespace world
