#pragma once
// The map's three requests, with the answers the pipeline keeps for the whole run: the big areas (read into one
// kept record, so a field an answer lacks keeps its value), the trees window (the same), and the elements window
// (each answer a new record). None shows the progress circle; the map shows its own spinner while a window is
// out. Each answer is placed against the window its own request asked for.

#include <functional>
#include <memory>
#include <string>

#include "core/frame/callbacks.h"
#include "world/kingdom/kingdom_records.h"

namespace world {

class KingdomRequests {
public:
    static inline std::shared_ptr<KingdomBigAreasData> kingdomBigAreasData = std::make_shared<KingdomBigAreasData>();
    static inline std::shared_ptr<TreesData> treesData = std::make_shared<TreesData>();
    static inline std::shared_ptr<KingdomElementsData> kingdomElementsData;
    static inline std::shared_ptr<PlayerKingdomData> playerKingdomData = std::make_shared<PlayerKingdomData>();

    // Sends one of the map's GETs through the pipeline, with the login token; a test may look at them instead.
    using Sender = std::function<void(const std::string& address, core::ResponseHandlerDelegate onAnswer)>;
    static void SendThroughPipeline(const std::string& address, core::ResponseHandlerDelegate onAnswer);
    static inline Sender send = SendThroughPipeline;

    // GET the big areas; the answer goes to KingdomObjectHandler::SetKingdomEndCoordinates.
    static void GetKingdomCoordinates();
    // GET the tree rectangles of a window; clears `isTreesLoaded` first.
    static void GetTreesCoordinates(PositionRange rangeObj);
    // GET the elements of a window; clears `isElementsLoaded` first.
    static void GetKingdomElementsCoordinates(PositionRange rangeObj);
};

}  // namespace world
