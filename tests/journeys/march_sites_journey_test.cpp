// The marches that go to the land rather than to a castle, played by taps on the map: gathering on a resource tile
// across a restart at each stage and home by the bar's own withdrawal, a monster hunt won with its experience and
// items and another called home midway, an encampment pitched on open ground, listed and called back or lost to a
// rival, and an ally's resources and troops seen coming.
#include <gmock/gmock.h>

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "journeys/march_journey.h"
#include "marches/march_events/site_hooks.h"
#include "marches/set_out/troop_attack_set_out.h"
#include "progression/gift/gift_system_manager.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "support/screen_registry.h"

namespace {

using EnumData::MarchTimerTypes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Registers the encampment list as a screen at start-up, then plays marches to tiles, monsters and
// open ground, and an ally's marches to the castle. The player's own marches begin with a tap on
// the map and SetOutFromPopup, while what others do comes from control calls, each followed by
// Settle so that the client hears of it. A march keeps one timer id while its type, label and line
// change from stage to stage, so the tests hold the id and look the row up again. The time read at
// the start measures the later clock steps, which add up and depend on their order.
const bool kEncampmentList = [] {
    // The list of the player's encampments, opened from the map; the veteran holds none yet.
    support::RegisterTappedScreen("map encampments", "veteran@varnholt.test", {"Map", "Encampments"});
    return true;
}();

constexpr std::string_view kRecallHorn = "shop_recall_horn";

class MarchSitesJourney : public march_journey::MarchJourney {
protected:
    // How many units of an item the client shows the player owning.
    static std::int32_t OwnedItems(std::string_view shopId) {
        const auto& rows = progression::ShopManagerDeux::instance->itemDataDic;
        const auto found = rows.find(std::string(shopId));
        const progression::ShopItemScript* row = found != rows.end() ? found->second.TryGet() : nullptr;
        return row != nullptr ? row->itemDataUnit.purchasedQuantity : 0;
    }
    void TearDown() override {
        // The hooks are shared by all tests in the process. They are emptied here so that a
        // handler set during one test cannot run in the next.
        marches::SiteHooks::Get() = {};
        MarchJourney::TearDown();
    }
};

TEST_F(MarchSitesJourney, TroopsGatherOnATileAcrossARestartAndTheBarWithdrawsThemFromThatTile) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    // Held by value, so its cell and id stay good through the restarts and can be compared with
    // the withdrawal request much later.
    const Site tile = Nearest("tile");
    TapCell(tile.cell);
    SetOutFromPopup("Attack", "Grab");
    EXPECT_THAT(LastBody("/api/auth/scheduleforgraptheresoures"), HasSubstr(tile.id));
    const std::vector<std::string> ids = MarchIds();
    ASSERT_EQ(ids.size(), 1u);
    const std::string& id = ids.front();
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ResourceTileSendTroops);
    EXPECT_EQ(March(id)->defenderCoordinates, tile.cell);
    EXPECT_EQ(Buttons(id), 2u);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    const std::int64_t way = March(id)->timeDuration;

    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr) << "restored on its way";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ResourceTileSendTroops);
    EXPECT_EQ(Left(id), way - 2);
    EXPECT_EQ(Buttons(id), 2u);

    // The two seconds already walked and these make up one full way: with a way of 30, 2 + 28 =
    // 30. The march reaches the tile and goes on as gathering under the same id.
    Advance(std::chrono::seconds(way - 2));
    ASSERT_NE(March(id), nullptr) << "gathering";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ResourceTileCapturing);
    EXPECT_THAT(March(id)->uiData, HasSubstr("Gathering tile ")) << "named by the tile as the player reads it";
    EXPECT_THAT(March(id)->uiData, HasSubstr(" Lv "));
    EXPECT_TRUE(Lines().empty()) << "gathering draws no line";
    EXPECT_EQ(Buttons(id), 1u);
    // By now timeDuration belongs to the gathering stage and no longer to the walk, so it is kept
    // apart from way.
    const std::int64_t gathering = March(id)->timeDuration;
    // Four seconds pass before the withdrawal, and the gathering must still be running then. A
    // gathering of 7 would leave 3.
    ASSERT_GT(gathering, 6);

    Advance(std::chrono::seconds(4));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr) << "restored while gathering";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ResourceTileCapturing);
    EXPECT_EQ(Left(id), gathering - 4);
    EXPECT_EQ(Buttons(id), 1u);

    // Another cell tapped since: the bar still withdraws from its own tile.
    OpenMap();
    TapCell(OwnCell());
    // A gathering march has one button, so no index is given, unlike the recall of an outbound
    // march, which asks for button 1.
    PressBarButton(id);
    player.Settle();
    EXPECT_EQ(LastBody("/api/auth/withdraworrecallfromresourcetile"), R"({"kingdom_view_id":")" + tile.id + R"("})");
    ASSERT_NE(March(id), nullptr) << "on its way home";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ResourceTileReturning);
    // The ends of the line have swapped: it now starts at the tile and leads to the player's
    // castle.
    EXPECT_EQ(March(id)->attackerCoordinates, tile.cell);
    EXPECT_EQ(March(id)->defenderCoordinates, OwnCell());
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    EXPECT_TRUE(Shown("Your troops are on their way home with what they gathered."));
    player.Tap("OK");
    Picture("withdrawn");

    // Withdrawn troops come back from a restart as withdrawn: no label, no buttons, the time they have left.
    Advance(std::chrono::seconds(3));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr) << "restored on its way home";
    // The same walk home is ResourceTileReturning before the restart and ResourceTileWithdraw
    // after it, so code that looks for these troops by type has to know both.
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ResourceTileWithdraw);
    EXPECT_EQ(March(id)->attackerCoordinates, tile.cell);
    // The troops walk back the whole distance from the tile, so their time home starts at the full
    // way and three seconds of it are gone.
    EXPECT_EQ(Left(id), way - 3);
    EXPECT_EQ(Buttons(id), 0u);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));

    // Taken after the last restart, so requests made while the client loads do not blur the one
    // the homecoming adds.
    const int asked = RequestCount("/api/auth/getgatheringreports");
    // Three seconds of the walk are already done, so a full way passes the homecoming with time to
    // spare.
    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(RequestCount("/api/auth/getgatheringreports"), asked + 1)
        << "the homecoming reloads the gathering reports";
}

TEST_F(MarchSitesJourney, AWonHuntBringsExperienceAndItemsAndTheArmyHome) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const Site lair = Nearest("monster");
    TapCell(lair.cell);
    SetOutFromPopup("Attack", "Attack");
    const std::vector<std::string> ids = MarchIds();
    ASSERT_EQ(ids.size(), 1u);
    const std::string& id = ids.front();
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::towardsMonster);
    EXPECT_THAT(March(id)->uiData, HasSubstr("Attacking "));
    EXPECT_EQ(Buttons(id), 2u);
    const std::int64_t way = March(id)->timeDuration;

    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr) << "restored on its way";
    EXPECT_EQ(Left(id), way - 2);

    // Completes the way out, 2 + (way - 2). The hunt is decided on arrival, so the rewards and the
    // march home are both looked for right after this step.
    Advance(std::chrono::seconds(way - 2));
    ASSERT_NE(March(id), nullptr) << "the way home";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::returningFromMonster);
    EXPECT_EQ(March(id)->attackerCoordinates, lair.cell);
    EXPECT_TRUE(Shown("Congratulation! You earned: ")) << "the experience won";
    // Fetched after the restart, so it is the gift manager of the client now running.
    const progression::GiftSystemManager& gifts = *progression::GiftSystemManager::instance;
    EXPECT_TRUE(gifts.viewGiftRewardsScreen->ActiveInHierarchy()) << "the items the monster left";
    EXPECT_EQ(gifts.giftRewardPrefabSpawnner->ChildCount(), 2u);

    // The march home from a won hunt takes no longer than the way out.
    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(MarchSitesJourney, AHuntRecalledMidwayTurnsWhereItStandsAndBringsEveryTroopHome) {
    player.Login("veteran@varnholt.test", "varnholt");
    // The army as the server tells it before anyone leaves. The same request at the end must give
    // the same text, so a single missing soldier would show.
    const std::string army = server.Control().Get("/control/marches/army?user=veteran&share=1").body;
    OpenMap();
    const Site lair = Nearest("monster");
    TapCell(lair.cell);
    SetOutFromPopup("Attack", "Attack");
    ASSERT_EQ(MarchIds().size(), 1u);
    // A copy, not a reference: MarchIds() returns a temporary vector here, and its strings are
    // gone at the end of the line.
    const std::string id = MarchIds().front();
    const std::int64_t way = March(id)->timeDuration;
    // Half the way is walked before the recall and two seconds of the return before the restart,
    // so a short way would leave nothing to restore. With 9, the hunt turns after 4 seconds and is
    // still walking home after 2 more.
    ASSERT_GT(way, 8);
    // Read while the march is outbound, when the start of its line is the player's own castle.
    const glm::ivec2 home = March(id)->attackerCoordinates;
    // "Attacking Fire Monster (Level : 2)": the monster's name, as the homecoming's words give it.
    std::string monster = March(id)->uiData.substr(std::string("Attacking ").size());
    // After the cut above, "Fire Monster (Level : 2)" becomes "Fire Monster". Should the level be
    // missing, find gives npos and the whole text is kept.
    monster = monster.substr(0, monster.find(" (Level"));
    const std::int32_t horns = OwnedItems(kRecallHorn);
    // The recall spends a horn, so the test cannot go on without one in stock.
    ASSERT_GE(horns, 1);

    // Whole seconds: a way of 21 turns after 10.
    Advance(std::chrono::seconds(way / 2));
    PressBarButton(id, 1);
    player.Settle();
    player.Tap("Use Recall Horn");
    EXPECT_THAT(LastBody("/api/auth/recallfrommarching"), HasSubstr(R"("type":"MonsterAttack")"));
    EXPECT_EQ(OwnedItems(kRecallHorn), horns - 1) << "one horn spent";
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::returningFromMonster);
    EXPECT_THAT(March(id)->uiData, HasSubstr("Returning from "));
    EXPECT_EQ(March(id)->defenderCoordinates, home) << "the line is aimed home";
    EXPECT_NE(March(id)->attackerCoordinates, lair.cell) << "from where it turned, not from the lair";
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    EXPECT_EQ(Buttons(id), 1u);
    const std::int64_t back = Left(id);
    // The return may last as long as the walk so far, with one second for rounding. A way of 21
    // turned at 10 allows 11.
    EXPECT_LE(back, way / 2 + 1) << "no farther than it came";
    const glm::ivec2 turned = March(id)->attackerCoordinates;

    // A restart midway home draws the way home again from where it turned, with the time it has left.
    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr) << "restored on its way home";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::returningFromMonster);
    // The restored line must start at the same turning cell. Drawing it from the lair would show a
    // longer way than the army has left.
    EXPECT_EQ(March(id)->attackerCoordinates, turned);
    EXPECT_EQ(March(id)->defenderCoordinates, home);
    EXPECT_EQ(Left(id), back - 2);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));

    // Two seconds of the return passed before the restart, so this reaches home exactly.
    Advance(std::chrono::seconds(back - 2));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Shown("Your army is back from " + monster + ".")) << "the homecoming's popup";
    EXPECT_FALSE(Shown("Congratulation! You earned: ")) << "no battle, no experience";
    EXPECT_EQ(server.Control().Get("/control/marches/army?user=veteran&share=1").body, army) << "every troop is home";
}

TEST_F(MarchSitesJourney, AnEncampmentOnOpenGroundIsHeldListedVisitedAndCalledBack) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const glm::ivec2 cell = OpenGroundNearHome();
    TapCell(cell);
    SetOutFromPopup("Occupy", "Send");
    const std::vector<std::string> ids = MarchIds();
    ASSERT_EQ(ids.size(), 1u);
    const std::string& id = ids.front();
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::EncampmentCaptureType);
    EXPECT_EQ(March(id)->defenderCoordinates, cell);
    // Read now because the timer ends on arrival. The same time serves for the walk home at the
    // end.
    const std::int64_t way = March(id)->timeDuration;

    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(id), nullptr) << "held: no timer runs";
    player.Settle();

    // Moves the map away first; otherwise the camera could already be at the encampment and the
    // check after GoToEncampment would prove nothing.
    world_journey::GoToCell(player, OwnCell() + glm::ivec2(20, 20), "the map away from the encampment");
    player.Tap("Encampments");
    player.Settle();
    EXPECT_TRUE(Shown("Total Troops: "));
    EXPECT_TRUE(Shown("X: " + std::to_string(cell.x) + ", Y: " + std::to_string(cell.y)));
    player.Tap("GoToEncampment");
    player.Settle();
    EXPECT_EQ(world::KingdomInputUI::instance->currentCoordinateVector2Int, cell) << "the camera went there";
    player.Tap("CloseEncampments");

    // The jump brings a new window of the map, and the encampment can be tapped only once its
    // elements are there.
    player.PlayUntil([] { return world::KingdomInputUI::MapLoaded(); }, "the map around the encampment");
    TapCell(cell);
    EXPECT_TRUE(Shown("OCCUPANT: veteran"));
    player.Tap("Recall");
    player.Settle();
    // The recall brings the timer back under the id of the way out, although none ran while the
    // ground was held.
    ASSERT_NE(March(id), nullptr) << "on its way home";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnTroopsFromEncampment);
    EXPECT_EQ(March(id)->attackerCoordinates, cell);
    EXPECT_EQ(Buttons(id), 1u);
    EXPECT_TRUE(Shown("Your troops are leaving the encampment."));
    player.Tap("OK");

    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(MarchSitesJourney, AnEncampmentTakenByARivalIsToldAndLeavesTheList) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const glm::ivec2 cell = OpenGroundNearHome();
    TapCell(cell);
    SetOutFromPopup("Occupy", "Send");
    ASSERT_EQ(MarchIds().size(), 1u);
    // The encampment must be pitched before it can be lost, so the whole way is walked first.
    Advance(std::chrono::seconds(March(MarchIds().front())->timeDuration));
    Control("/control/marches/encampment/lose", R"({"user":"veteran"})");
    player.Settle();
    EXPECT_TRUE(Shown("Encampment Lost"));
    player.Tap("OK");
    player.Tap("Encampments");
    player.Settle();
    EXPECT_TRUE(Shown("No encampments yet: occupy one from the map"));
    // Losing the encampment starts no march home, so no timer may appear for it.
    EXPECT_TRUE(MarchIds().empty());
}

TEST_F(MarchSitesJourney, AnAllysResourcesThenTroopsAreWarnedOfAndGoneOnArrival) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string goods =
        Control("/control/marches/donate", R"({"from":"ally","to":"veteran","resources":{"stone":300,"food":50}})");
    const std::string carriers = Field(goods, "timer_id");
    // The time of one way between the two castles, used for each clock step in this test.
    const std::int64_t way = std::stoll(Field(goods, "total_time"));
    player.Settle();
    ASSERT_NE(March(carriers), nullptr);
    EXPECT_EQ(March(carriers)->uiData, "Getting 300 stone, 50 food from ally");
    EXPECT_THAT(Warnings(), ElementsAre(carriers));
    EXPECT_EQ(Buttons(carriers), 0u);

    // The first way brings the carriers to the castle, where the warning ends, and the second
    // takes them home. The row keeps its id and changes to the return type.
    Advance(std::chrono::seconds(way));
    ASSERT_NE(March(carriers), nullptr) << "the carriers walk home";
    EXPECT_EQ(March(carriers)->marchType, MarchTimerTypes::ReturnResourceDonationTimerForAcceptor);
    EXPECT_TRUE(Warnings().empty());
    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(carriers), nullptr);

    // The count of 20 in the request is what the row shows as " X20".
    const std::string troops =
        Field(Control("/control/marches/reinforce", R"({"from":"ally","to":"veteran","count":20})"), "timer_id");
    player.Settle();
    ASSERT_NE(March(troops), nullptr);
    EXPECT_THAT(March(troops)->uiData, HasSubstr("Getting "));
    EXPECT_THAT(March(troops)->uiData, HasSubstr(" X20"));
    EXPECT_THAT(March(troops)->uiData, HasSubstr(" from ally"));
    EXPECT_THAT(Warnings(), ElementsAre(troops));
    // Reuses the time of the resource march, so the test counts on the troops needing no longer
    // than the carriers did.
    Advance(std::chrono::seconds(way));
    // Unlike the carriers, the troops stay, so their timer ends on arrival without a way home.
    EXPECT_EQ(March(troops), nullptr) << "they hold the castle now";
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
