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
            const std::size_t open = body + 7;
            const std::size_t close = log.find('}', open);
            last = log[open] == '{' && close != std::string::npos ? log.substr(open, close - open + 1) : std::string();
        }
        return last;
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
