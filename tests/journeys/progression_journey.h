#pragma once
// What the progression journeys share: the last form the server received on a path, and whether a text shows.

#include <string>

#include "support/journey.h"

namespace progression_journey {

class ProgressionJourney : public support::Journey {
protected:
    // The body of the last request on `path` ("/api/auth/purchase_shop_item"), as the server logged it.
    std::string LastBody(const std::string& path) {
        const std::string log = server.Control().Get("/control/requests?since=0").body;
        const std::string key = "\"path\":\"" + path + "\"";
        std::string last;
        for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + key.size())) {
            const std::size_t body = log.find("\"body\":", at);
            if (body == std::string::npos) break;
            const std::size_t open = body + 7;
            const std::size_t close = log.find('}', open);
            last = log[open] == '{' && close != std::string::npos ? log.substr(open, close - open + 1) : std::string();
        }
        return last;
    }
    bool Shown(const std::string& text) {
        for (const std::string& shown : player.Texts()) {
            if (shown.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace progression_journey
