// A journey through the gallery's pages as a player would take it, against a local server.
#include <gmock/gmock.h>

#include "support/gallery_content.h"
#include "support/journey.h"

namespace {

using ::testing::Contains;

class GalleryJourney : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0) << "the client counted faults on the way"; }
    void Advance(std::chrono::seconds time) { player.Advance(time); }

    support::LocalServer server;
    support::Player player{{.serverUrl = server.Url(), .serverControl = true, .content = support::GalleryContent()}};
};

TEST_F(GalleryJourney, ThePageBarOpensTheKitWhosePopupKeepsTheShopOutOfReachUntilCancelled) {
    EXPECT_THAT(player.Texts(), Contains("Collect"));
    player.Tap("Kit");
    EXPECT_THAT(player.Texts(), Contains("Confirm purchase"));
    // The popup's backdrop covers the shop beneath until Cancel closes it.
    EXPECT_THROW(player.Tap("Speed-up, 1 hour"), support::DriverError);
    player.Tap("Cancel");
    Advance(std::chrono::seconds(2));
    EXPECT_THAT(player.Texts(), ::testing::Not(Contains("Confirm purchase")));
    player.Tap("Speed-up, 1 hour");
    player.Tap("Widgets");
    player.Type("Your name", "Sir Reginald");
    EXPECT_THAT(player.Texts(), Contains("Sir Reginald"));
    RecordProperty("frames", static_cast<int>(player.Frames()));
}

}  // namespace
