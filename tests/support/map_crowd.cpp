/*
 * Builds a crowded answer to the map's elements request and feeds it to the open map.
 * ServeMapCrowd widens the window, replaces the request sender and only then asks for an update,
 * so that the fetch meets the crowd. MapCrowd derives everything from the cell and a running
 * count, with nothing random, so the same cell gives the same text.
 */
#include "support/map_crowd.h"

#include <string>
#include <utility>

#include "support/player.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/kingdom/kingdom_requests.h"

namespace support {

void ServeMapCrowd(Player& player) {
    world::KingdomObjectHandler& map = *world::KingdomObjectHandler::instance;
    map.elementsLoadRangeX = map.elementsLoadRangeY = 50;
    const std::string crowd = MapCrowd(map.viewCell);
    // The sender stays in place after this function returns, so it holds its own copy of the
    // crowd.
    world::KingdomRequests::send = [crowd](const std::string& address, core::ResponseHandlerDelegate onAnswer) {
        if (address.find("gettheallelementsfromkingdomview") != std::string::npos) {
            onAnswer(crowd);
            return;
        }
        world::KingdomRequests::SendThroughPipeline(address, std::move(onAnswer));
    };
    map.UpdateResources();
    player.PlayUntil([&map] { return map.isTreesLoaded && map.isElementsLoaded; }, "the crowded window");
}

std::string MapCrowd(glm::ivec2 around) {
    const int x0 = around.x, y0 = around.y;
    const char* kinds[] = {"user", "resource_tiles", "skulls", "encampment", "monsters", "skeletons"};
    const char* tiles[] = {"stone", "silver", "ore", "wood", "food", "gold"};
    std::string rows;
    int made = 0;
    for (int y = 0; y < 50 && made < 2000; ++y) {
        for (int x = 0; x < 50 && made < 2000; ++x) {
            // Leaves out one cell in five, 10 in each row of 50, so the 50 rows give 50 times 40,
            // exactly 2,000 elements.
            if ((x * 7 + y * 3) % 5 == 0) continue;
            // The window reaches from 25 cells below the centre to 24 above: around 100 it runs
            // from 75 to 124.
            const int cx = x0 - 25 + x, cy = y0 - 25 + y;
            const char* kind = kinds[made % 6];
            // Monsters, the kind at index 4, get a maximum one above the minimum on both axes; for
            // the others the two are equal.
            std::string row = R"({"_id":"c)" + std::to_string(made) + R"(","element_id":")" + kind + R"(","min_x":)" +
                              std::to_string(cx) + R"(,"min_y":)" + std::to_string(cy) + R"(,"max_x":)" +
                              std::to_string(cx + (made % 6 == 4 ? 1 : 0)) + R"(,"max_y":)" +
                              std::to_string(cy + (made % 6 == 4 ? 1 : 0)) + R"(,"center_x":)" + std::to_string(cx) +
                              R"(,"center_y":)" + std::to_string(cy);
            if (made % 6 == 0) {
                row += R"(,"userkingdomdata":{"user_id":"npc)" + std::to_string(made) +
                       R"(","userdetail":{"username":"Lord )" + std::to_string(made) + R"(","castle_level":"7"}})";
                // Castles are every sixth element, so those below 600 are the first hundred, each
                // with one march to a point 3 cells on in x and 2 in y.
                if (made < 600)
                    row += R"(,"attackingto":[{"state":1,"defenderinfo":{"center_x":)" + std::to_string(cx + 3) +
                           R"(,"center_y":)" + std::to_string(cy + 2) + "}}]";
            } else if (made % 6 == 1) {
                row += R"(,"resourcetilekingdomsdata":{"resource_tile_name":")" + std::string(tiles[made % 5]) +
                       R"(","level":3})";
            } else if (made % 6 == 4) {
                row += R"(,"monsterkingdomsdata":{"monster_name":"Werewolf","level":2})";
            }
            rows += (rows.empty() ? "" : ",") + row + "}";
            ++made;
        }
    }
    return R"({"success":true,"data":[)" + rows + "]}";
}

}  // namespace support
