// A writ of passage moves the castle onto a tapped tree: asked first, paid once the server agrees, and the castle
// stands there after a restart too. A random teleport needs nothing.
#include <gmock/gmock.h>

#include "journeys/world_popup_journey.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "world/teleport/teleport_requests.h"

namespace {

using ::testing::HasSubstr;

class TeleportJourney : public world_journey::MapJourney {
protected:
    // A cell of a tree rectangle in the window that a castle may take, with nothing else on it.
    std::optional<glm::ivec2> TreeCell() {
        const auto& trees = world::KingdomRequests::treesData;
        for (const auto& row : trees->data) {
            for (int x = row.min_x; x <= row.max_x; ++x) {
                for (int y = row.min_y; y <= row.max_y; ++y) {
                    if (world::KingdomInputUI::IsInKingdomCordinares(x, y) &&
                        !Map().GetElementObjectAtPosition({x, y})) {
                        return glm::ivec2(x, y);
                    }
                }
            }
        }
        return std::nullopt;
    }
    // Writs of passage owned.
    static int Writs() {
        const auto* row = progression::ShopManagerDeux::instance->OwnedRow("shop_royal_writ_of_passage");
        return row != nullptr ? row->itemDataUnit.purchasedQuantity : 0;
    }
};

TEST_F(TeleportJourney, AWritMovesTheCastleOntoATreeForGood) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const std::optional<glm::ivec2> tree = TreeCell();
    ASSERT_TRUE(tree.has_value());
    const int writs = Writs();
    ASSERT_GT(writs, 0);

    TapCell(*tree);
    player.Tap("Teleport");
    EXPECT_TRUE(Shown("Do you want to use: Royal Writ of Passage"));
    player.Tap("YES");
    const std::string form = LastBody("/api/auth/updateowncoordinates");
    EXPECT_THAT(form, HasSubstr(R"("type":"manual")"));
    EXPECT_THAT(form, HasSubstr("\"x_axis\":\"" + std::to_string(tree->x) + "\""));
    EXPECT_THAT(form, HasSubstr(R"("shop_type":"use")"));
    EXPECT_THAT(form, HasSubstr("kingdom_view_id"));
    EXPECT_EQ(OwnCell(), *tree);
    EXPECT_EQ(Writs(), writs - 1);

    player.Restart();
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    EXPECT_EQ(OwnCell(), *tree);
}

TEST_F(TeleportJourney, ARandomTeleportTakesTheServersCell) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const glm::ivec2 before = OwnCell();
    player.Tap("RandomTeleport");
    const auto& answer = world::TeleportRequests::randomTeleportResponse;
    ASSERT_TRUE(answer.success);
    EXPECT_EQ(OwnCell(), glm::ivec2(std::stoi(answer.x_axis), std::stoi(answer.y_axis)));
    EXPECT_NE(OwnCell(), before);
}

}  // namespace
