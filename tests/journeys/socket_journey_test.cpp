// The socket in play: a login of the same account on a second device logs this one out, and the server's time
// answers the latest caller.
#include <gmock/gmock.h>

#include <string>

#include "core/account/account_requests.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/engine.h"
#include "support/child_client.h"
#include "support/journey.h"

namespace {

using ::testing::HasSubstr;

// Two clients on one server show what a rival login does to the first, and two time requests in a
// row show which callback is answered. Both tests wait for a visible text or a count before
// checking, since the answers arrive while the client plays on.
constexpr const char* kSignedInElsewhere = "Your account has been logged in on another device.";

class SocketJourney : public support::Journey {
protected:
    void PlayUntilShown(const std::string& text) {
        player.PlayUntil([&] { return Shown(text); }, "'" + text + "' to show");
    }
};

TEST_F(SocketJourney, ALoginOnASecondDeviceLogsTheFirstOutWithItsMessageOverTheLoading) {
    player.Login("veteran@varnholt.test", "varnholt");
    ASSERT_TRUE(core::AccountRequests::HasSavedAccount());

    support::ChildClient second({"--server", server.Url(), "--control"});
    // The same account as the first client's, on the same server; this login is what pushes the
    // first one out.
    EXPECT_THAT(second.Send("login veteran@varnholt.test varnholt"), HasSubstr("{\"ok\":true"));

    // Waiting for the message comes first: until it shows, the first client may still be in the
    // world and the next check would fail.
    PlayUntilShown(kSignedInElsewhere);
    EXPECT_FALSE(player.InWorld()) << "the client starts again from the loading scene";
    EXPECT_NE(player.Host().Engine().GetWorld().FindScene(0), nullptr);
    PlayUntilShown("Sign In");
    EXPECT_TRUE(Shown(kSignedInElsewhere)) << "the message stays over the loading and the login";
    EXPECT_FALSE(core::AccountRequests::HasSavedAccount()) << "the saved account is emptied";
    player.Tap("OK");
    EXPECT_FALSE(Shown(kSignedInElsewhere));
    EXPECT_TRUE(Shown("Sign In"));
    EXPECT_THAT(second.Send("stats"), HasSubstr("\"faults\":0"));
}

TEST_F(SocketJourney, TwoServerTimeRequestsInFlightBothAnswerTheLaterCaller) {
    player.Login("veteran@varnholt.test", "varnholt");
    core::VHSocketManager* channel = core::VHSocketManager::instance.TryGet();
    ASSERT_NE(channel, nullptr);
    int first = 0;
    int second = 0;
    std::int64_t time = 0;
    // This callback is replaced by the next call before an answer arrives, so its count has to
    // stay at 0.
    channel->UpdateTimeStamps([&](const core::ServerTimeStampUnit&) { ++first; });
    channel->UpdateTimeStamps([&](const core::ServerTimeStampUnit& unit) {
        ++second;
        time = unit.servertimestamp;
    });
    // Two requests give two answers and both go to the second callback, hence 2 and not 1.
    player.PlayUntil([&] { return second == 2; }, "both answers");
    player.Settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    // Tells milliseconds from seconds: a present-day time is about 1.7 trillion in milliseconds
    // but only about 1.7 billion in seconds, which would fail.
    EXPECT_GT(time, 1'000'000'000'000) << "milliseconds of Unix time";
}

}  // namespace
