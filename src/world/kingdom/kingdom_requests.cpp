/*
 * Builds the map's GET addresses, sends them through the replaceable `send`, and hands each answer
 * to the live KingdomObjectHandler. An answer is stored in its static record before the handler is
 * called, since the placement is given only the window. The handler is looked up again when the
 * answer comes, so a map closed meanwhile still has its record filled but nothing placed.
 */
#include "world/kingdom/kingdom_requests.h"

#include <string>

#include "core/requests/dashboard_manager.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "world/kingdom/kingdom_api.h"
#include "world/kingdom/kingdom_object_handler.h"

namespace world {
namespace {

// Cells 3..10 by 4..12 give "?min_x=3&min_y=4&max_x=10&max_y=12"; the address must not already
// carry a query.
std::string WindowQuery(std::string address, const PositionRange& range) {
    address += "?min_x=" + engine::UrlEncode(std::to_string(range.min_x));
    address += "&min_y=" + engine::UrlEncode(std::to_string(range.min_y));
    address += "&max_x=" + engine::UrlEncode(std::to_string(range.max_x));
    address += "&max_y=" + engine::UrlEncode(std::to_string(range.max_y));
    return address;
}

void Get(const std::string& address, core::ResponseHandlerDelegate onAnswer) {
    // With an empty `send` the request is dropped and the answer handler never runs.
    if (KingdomRequests::send) KingdomRequests::send(address, std::move(onAnswer));
}

}  // namespace

void KingdomRequests::SendThroughPipeline(const std::string& address, core::ResponseHandlerDelegate onAnswer) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetAPIRequestFiringVessaAction(address, pipeline.logInToken, APIConst::TOKEN_HEADER, std::move(onAnswer));
}

void KingdomRequests::GetKingdomCoordinates() {
    Get(APIConst::GET_KINGDOM_COORDINATES(), [](const std::string& json) {
        engine::ReadJson(json, *kingdomBigAreasData);
        if (KingdomObjectHandler* handler = KingdomObjectHandler::instance.TryGet())
            handler->SetKingdomEndCoordinates();
    });
}

void KingdomRequests::GetTreesCoordinates(PositionRange rangeObj) {
    // Cleared before the send: a sender may answer at once, and a later clear would overwrite what
    // the placement left in the flag.
    if (KingdomObjectHandler* handler = KingdomObjectHandler::instance.TryGet()) handler->isTreesLoaded = false;
    Get(WindowQuery(APIConst::GET_TREES_API(), rangeObj), [rangeObj](const std::string& json) {
        engine::ReadJson(json, *treesData);
        if (KingdomObjectHandler* handler = KingdomObjectHandler::instance.TryGet())
            handler->SetTreesCoordinates(rangeObj);
    });
}

void KingdomRequests::GetKingdomElementsCoordinates(PositionRange rangeObj) {
    if (KingdomObjectHandler* handler = KingdomObjectHandler::instance.TryGet()) handler->isElementsLoaded = false;
    Get(WindowQuery(APIConst::GET_KINGDOM_ELEMENTS_COORDINATES(), rangeObj), [rangeObj](const std::string& json) {
        // A new record replaces the pointer, so whoever still holds the previous answer keeps it
        // unchanged.
        kingdomElementsData = std::make_shared<KingdomElementsData>(KingdomElementsData::parse(json));
        if (KingdomObjectHandler* handler = KingdomObjectHandler::instance.TryGet()) {
            handler->SetKingdomElementsCoordinates(rangeObj);
        }
    });
}

}  // namespace world
