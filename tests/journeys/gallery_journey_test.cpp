// A journey through the gallery's pages as a player would take it, against a local server.
#include <gmock/gmock.h>

#include "support/journey.h"

namespace {

using ::testing::Contains;

class GalleryJourney : public support::Journey {};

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
