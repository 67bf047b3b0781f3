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

#include "engine/base/log.h"
#include "support/local_server.h"
#include "support/player.h"

namespace support {

class Journey : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0) << "the client counted faults on the way"; }

    // Both clocks on, a second a frame.
    void Advance(std::chrono::seconds time) { player.Advance(time); }

    LocalServer server;
    Player player{{.serverUrl = server.Url(), .serverControl = true}};
};

}  // namespace support
