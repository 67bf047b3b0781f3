#pragma once
// The fixture a journey test starts from: a fresh local server (manual clock, /control/ on) and a client played
// against it. A journey fails on any fault the client counted.
//
//   TEST_F(ShopJourney, ACancelledPurchaseSpendsNothing) {
//       player.Tap("Kit", "Cancel");
//       Advance(std::chrono::minutes(2));
//       EXPECT_THAT(player.Texts(), Contains("2,450"));
//   }

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/base/log.h"
#include "support/local_server.h"
#include "support/player.h"

namespace support {

class Journey : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0) << "the client counted faults on the way"; }

    // Both clocks on, a second a frame.
    void Advance(std::chrono::seconds time) { player.Advance(time); }

    // The body of the last request on `path` ("/api/auth/purchase_shop_item"), as the server logged it.
    std::string LastBody(const std::string& path) {
        const std::string log = server.Control().Get("/control/requests?since=0").body;
        const std::string key = "\"path\":\"" + path + "\"";
        std::string last;
        for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + key.size())) {
            const std::size_t body = log.find("\"body\":", at);
            if (body == std::string::npos) break;
            last = ObjectAt(log, body + 7);
        }
        return last;
    }

    // The JSON object that starts at `open`, nested lists and objects and all; empty when none starts there.
    static std::string ObjectAt(const std::string& text, std::size_t open) {
        if (open >= text.size() || text[open] != '{') return {};
        int depth = 0;
        bool quoted = false;
        for (std::size_t at = open; at < text.size(); ++at) {
            const char c = text[at];
            if (quoted) {
                if (c == '\\')
                    ++at;
                else if (c == '"')
                    quoted = false;
            } else if (c == '"') {
                quoted = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return text.substr(open, at - open + 1);
            }
        }
        return {};
    }

    // Whether some text on the screen holds `text`.
    bool Shown(const std::string& text) {
        for (const std::string& shown : player.Texts()) {
            if (shown.find(text) != std::string::npos) return true;
        }
        return false;
    }

    LocalServer server;
    Player player{{.serverUrl = server.Url(), .serverControl = true}};
};

}  // namespace support
