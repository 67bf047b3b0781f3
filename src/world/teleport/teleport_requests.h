#pragma once
// Moving the own castle: to a chosen cell, paid with an "EliteTeleport" voucher owned or bought on the spot,
// after a look at the marches out; or to a cell the server picks, free. The castle goes to the cell asked for,
// and the map is fetched again around the view; the camera stays.

#include <string>

#include <glm/glm.hpp>

#include "world/kingdom/kingdom_records.h"
#include "world/teleport/teleport_records.h"

namespace world {

class TeleportRequests {
public:
    // The last answers of each kind.
    static inline RandomTeleportResponse randomTeleportResponse;
    static inline AdvancedTeleportResponse advancedTeleportResponse;

    // Refused while a march of ours is out; asks first when one is coming at us.
    static void AdvancedTeleportPlayer(glm::ivec2 targetPosition, const std::string& kingdomID,
                                       const KingdomElementsDataUnit& element);
    static void CheckAdvancedTeleportSuccess(const std::string& response, glm::ivec2 pos);
    static void AdvancedTeleportFail(const std::string& message);
    static void RandomTeleportPlayer();
    static void CheckRandomTeleportSuccess(const std::string& response);
    static void RandomTeleportSuccess();
};

}  // namespace world
