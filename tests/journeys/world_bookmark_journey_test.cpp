// Bookmarks: the seeded ones newest first, a tapped tile marked on top, followed back after panning away, kept
// over a restart and deleted.
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "journeys/world_popup_journey.h"
#include "world/bookmarks/book_mark_handler.h"
#include "world/bookmarks/book_mark_handler_unit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using world::KingdomObjectType;

class BookmarkJourney : public world_journey::MapJourney {
protected:
    // The names of the rows, top first.
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        const engine::Object& list = *world::BookMarkHandler::instance->bookMarkContentParent;
        for (const engine::Object& row : list.Children()) {
            if (row.PendingDestroy()) continue;
            const auto* unit = row.GetComponent<world::BookMarkHandlerUnit>();
            if (unit != nullptr) names.push_back(unit->bookmarkName->Text());
        }
        return names;
    }
    // Whether the shown button with this caption takes presses.
    bool Pressable(const std::string& caption) {
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.caption == caption) return control.interactable;
        }
        ADD_FAILURE() << "no button '" << caption << "' is shown";
        return false;
    }
};

TEST_F(BookmarkJourney, ATappedTileIsMarkedFollowedKeptAndDeleted) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    EXPECT_THAT(Rows(), ElementsAre("Centre road", "[ASH] Torvald"));

    // Before any tap there is nothing to mark.
    player.Tap("Bookmarks");
    EXPECT_FALSE(Pressable("Mark tapped"));
    player.Tap("CloseBookmarks");

    const auto* tile = FindKind(KingdomObjectType::ResourceTile);
    ASSERT_NE(tile, nullptr);
    const glm::ivec2 cell{tile->center_x, tile->center_y};
    const std::string name = tile->customElementName;
    TapCell(cell);
    player.Tap("Bookmarks", "Mark tapped");
    EXPECT_THAT(LastBody("/api/auth/bookmarktolocation"),
                HasSubstr("\"x\":\"" + std::to_string(cell.x) + "\",\"y\":\"" + std::to_string(cell.y) + "\""));
    EXPECT_THAT(Rows(), ElementsAre(name, "Centre road", "[ASH] Torvald"));

    // Away and back by the row.
    player.Tap("CloseBookmarks");
    player.Drag({360.0f, 500.0f}, {360.0f, 1000.0f});
    player.Drag({360.0f, 500.0f}, {360.0f, 1000.0f});
    player.Advance(std::chrono::seconds(2));
    EXPECT_FALSE(PixelOf(cell).has_value());
    player.Tap("Bookmarks", "GoToBookmark");
    EXPECT_TRUE(PixelOf(cell).has_value());

    player.Restart();
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    OpenMap();
    EXPECT_THAT(Rows(), ElementsAre(name, "Centre road", "[ASH] Torvald"));
    player.Tap("Bookmarks", "DeleteBookmark");
    player.Advance(std::chrono::seconds(1));
    EXPECT_THAT(Rows(), ElementsAre("Centre road", "[ASH] Torvald"));
}

}  // namespace

namespace {

// Open ground is one element as wide as the kingdom: its bookmark is the cell tapped, not the kingdom's middle.
TEST_F(BookmarkJourney, OpenGroundIsMarkedByTheTappedCell) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    std::optional<glm::ivec2> open;
    const glm::ivec2 home = OwnCell();
    for (int dx = -6; dx <= 6 && !open; ++dx) {
        for (int dy = -6; dy <= 6 && !open; ++dy) {
            const glm::ivec2 cell = home + glm::ivec2(dx, dy);
            const world::KingdomElementsDataUnit* found = Map().GetObjectAtPosition(cell);
            if (found != nullptr && found->isBigArea && PixelOf(cell)) open = cell;
        }
    }
    ASSERT_TRUE(open.has_value());
    TapCell(*open);
    player.Tap("Bookmarks", "Mark tapped");
    EXPECT_THAT(LastBody("/api/auth/bookmarktolocation"),
                HasSubstr("\"x\":\"" + std::to_string(open->x) + "\",\"y\":\"" + std::to_string(open->y) + "\""));
    EXPECT_THAT(Rows().front(), ::testing::AnyOf("Plains", "Volcanic Region", "Desert Region"));
}

}  // namespace
