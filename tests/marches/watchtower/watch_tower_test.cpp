// The watchtower's warnings: what a row tells by the watchtower's level, the glow and icon as warnings come and
// go, one warning for each march, the rough troop counts, and the benefit list by level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_manager.h"
#include "city/screens/building_benefits_script.h"
#include "engine/widgets/edge_glow.h"
#include "engine/widgets/label.h"
#include "marches/march_fixture.h"
#include "marches/watchtower/watch_tower_data.h"
#include "marches/watchtower/watch_tower_data_script.h"
#include "marches/watchtower/watch_tower_layout.h"
#include "marches/watchtower/watch_tower_troop_line.h"

namespace {

using EnumData::WatchTowerTroopDataVisiblity;
using marches::WatchTowerDataFor;
using marches::WatchTowerDataHolder;
using ::testing::ElementsAre;

// Every field is filled, so a blank in the result was hidden by the watchtower's level and was not
// missing from the input. The defaults describe one march; a test passes another id when it needs
// a second warning, since the id alone tells marches apart.
WatchTowerDataHolder Coming(const std::string& id = "w1", const std::string& purpose = "Attacking",
                            const std::string& tag = "ASH") {
    WatchTowerDataHolder holder;
    holder.id = id;
    holder.allianceTag = tag;
    holder.allianceName = "Ashen Host";
    holder.userName = "rival";
    holder.marchPurpose = purpose;
    holder.userCoordinates = "X: 110, Y: 200";
    // A bare number. The ladder passes it on as "40" at level 7 and as "40 sec" at level 12.
    holder.arrivalTime = "40";
    // This troop kind is the one SetUp puts in the catalogue, so a line that shows types can turn
    // it into "INFANTRY".
    holder.troopData = std::vector<marches::UsersMarchingTroopData>{{"infantry_peasants", "tt1", 50}};
    holder.heroName = "Aldric";
    holder.heroLevel = 7;
    return holder;
}

TEST(WatchTowerLadder, EachLevelRevealsAsMuchAsItsStepOfTheLadder) {
    using V = WatchTowerTroopDataVisiblity;
    struct Case {
        int level;
        const char* name;
        const char* purpose;
        const char* arrival;  // null: the coordinates and arrival bar stays hidden
        bool troops;
        // Means something only where troops is true: below that it stays at ShowTroopEstimate,
        // although no troops are shown.
        V visibility;
        bool hero;
        // Kept apart from the hero flag because the name comes first: at level 17 the hero shows
        // with an empty level, at 18 with "7".
        const char* heroLevel;
    };
    const Case cases[] = {
        {-1, "Anonymous", "Marching", nullptr, false, V::ShowTroopEstimate, false, ""},  // no watchtower
        {1, "Anonymous", "Marching", nullptr, false, V::ShowTroopEstimate, false, ""},
        {3, "Anonymous", "Attacking", nullptr, false, V::ShowTroopEstimate, false, ""},
        {4, "rival", "Attacking", "Some Time", false, V::ShowTroopEstimate, false, ""},
        {7, "rival", "Attacking", "40", false, V::ShowTroopEstimate, false, ""},
        {8, "[ASH] rival", "Attacking", "40", false, V::ShowTroopEstimate, false, ""},
        {12, "[ASH] rival", "Attacking", "40 sec", true, V::ShowTroopEstimate, false, ""},
        {13, "[ASH] rival", "Attacking", "40 sec", true, V::ShowTroopEstimateWithTroopType, false, ""},
        {17, "[ASH] rival", "Attacking", "40 sec", true, V::ShowTroopEstimateWithTroopType, true, ""},
        {18, "[ASH] rival", "Attacking", "40 sec", true, V::ShowExactTroopCountWithTroopType, true, "7"},
        {21, "[ASH] rival", "Attacking", "40 sec", true, V::ShowExactTroopCountWithTroopType, true, "7"},
        // From 22 on the row is filled as for 18 to 21, not left empty.
        {22, "[ASH] rival", "Attacking", "40 sec", true, V::ShowExactTroopCountWithTroopType, true, "7"},
        {40, "[ASH] rival", "Attacking", "40 sec", true, V::ShowExactTroopCountWithTroopType, true, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const marches::WatchTowerData data = WatchTowerDataFor(Coming(), c.level);
        EXPECT_TRUE(data.showUserNameAndMarchPurpose);
        EXPECT_EQ(data.userName, c.name);
        EXPECT_EQ(data.marchPurpose, c.purpose);
        EXPECT_EQ(data.showCoordinatesAndArrivalTime, c.arrival != nullptr);
        // Coordinates and arrival share one bar but not one precision: at level 4 the coordinates
        // are already exact while the arrival still reads "Some Time".
        EXPECT_EQ(data.userCoordinates, c.arrival != nullptr ? "X: 110, Y: 200" : "");
        EXPECT_EQ(data.arrivalTime, c.arrival != nullptr ? c.arrival : "");
        EXPECT_EQ(data.showTroopInfo, c.troops);
        // Hidden troops are left out of the data itself, not merely flagged, so a row that ignored
        // showTroopInfo would still have nothing to draw.
        EXPECT_EQ(data.troopData.size(), c.troops ? 1u : 0u);
        EXPECT_EQ(data.troopDataVisiblity, c.visibility);
        EXPECT_EQ(data.showHeroInfo, c.hero);
        EXPECT_EQ(data.heroName, c.hero ? "Aldric" : "");
        EXPECT_EQ(data.heroLevel, c.heroLevel);
    }
    // Level 8 is where the tag joins the name. An empty tag must give "rival" and not "[] rival".
    EXPECT_EQ(WatchTowerDataFor(Coming("w1", "Attacking", ""), 8).userName, "rival") << "no tag, no brackets";
}

// Puts a troop manager, the warning list, the glow, the icon and the benefit panel around the
// tower of the march fixture. The tests then drive the tower directly and read the widgets it
// fills.
class WatchTowerTest : public marches_test::MarchTest {
protected:
    void SetUp() override {
        MarchTest::SetUp();
        engine::Object& troopHome = screen->AddChild("Troops");
        // The object is off while the manager is added and switched on afterwards, so the manager
        // is in place before its object becomes active.
        troopHome.SetActive(false);
        troops = &troopHome.AddComponent<army::TroopManager>();
        troopHome.SetActive(true);

        warnings = &marches::BuildWatchTowerScreen(*screen, *tower);
        marches::BuildWatchTowerGlow(*screen, *tower);
        icon = &screen->AddChild("Icon");
        // Starts hidden, so that an active icon in a test can only be the tower's doing.
        icon->SetActive(false);
        tower->notificationIcon = *icon;
        benefits = &engine::MakeWidget(*screen, "Benefits").Owner();
        marches::BuildWatchTowerPanel(*benefits, *tower, [] {});
        Frame();
        // After the troop manager's start, which builds its catalogue from the static table.
        auto kind = std::make_shared<army::TroopDataUnit>();
        // Must match the troop id used in Coming(). Without this entry the kind would be unknown,
        // and a row that shows types would leave its line out.
        kind->troopID = "infantry_peasants";
        kind->troopType = "INFANTRY";
        troops->troopDataUnitList.push_back(kind);
    }

    const engine::Object& Glow() const { return tower->screenColorGlowImage->Owner(); }
    // Rows stand in the order their warnings came. The at() makes a missing row throw instead of
    // reading past the end.
    marches::WatchTowerDataScript& Row(std::size_t index) { return tower->watchTowerNoficationObjects.at(index).Get(); }
    static std::string Text(const engine::Handle<engine::Label>& label) { return std::string(label->Text()); }
    // The troop lines of a row: type and count.
    static std::vector<std::pair<std::string, std::string>> Lines(marches::WatchTowerDataScript& row) {
        std::vector<std::pair<std::string, std::string>> lines;
        for (engine::Object& line : row.troopLineParent->Children()) {
            // Lines of an earlier fill can still be children while they wait to be destroyed;
            // counting them would mix two fills.
            if (line.PendingDestroy()) continue;
            const auto* texts = line.GetComponent<marches::WatchTowerTroopLine>();
            lines.emplace_back(Text(texts->troopTypeText), Text(texts->troopCountText));
        }
        return lines;
    }

    army::TroopManager* troops = nullptr;
    engine::Object* warnings = nullptr;
    engine::Object* icon = nullptr;
    engine::Object* benefits = nullptr;
};

TEST_F(WatchTowerTest, AWarningShowsTheIconAndAGlowOfItsPurposeAndOneDeletionHidesTheGlow) {
    struct Case {
        const char* purpose;
        // A pointer to the manager's colour field, not a copied colour, so the check follows
        // whatever value the manager holds.
        glm::vec4 marches::WatchTowerManager::* colour;
    };
    // The purposes are matched by their exact text, "Ralling" included. It shares the attack
    // colour, so six purposes use five colours.
    const Case cases[] = {
        {"Attacking", &marches::WatchTowerManager::attackingMarch},
        {"Scouting", &marches::WatchTowerManager::scoutingMarch},
        {"Ralling", &marches::WatchTowerManager::attackingMarch},
        {"Returning", &marches::WatchTowerManager::heroReturningMarch},
        {"DonatingTroops", &marches::WatchTowerManager::troopDonationMarch},
        {"DonatingResources", &marches::WatchTowerManager::resourceDonationMarch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purpose);
        // Cleared each time, so the colour checked below must have been set by this warning and
        // not left by the one before.
        tower->screenColorGlowImage->color = glm::vec4(0.0f);
        // The purpose doubles as the id, which keeps the six warnings distinct and lets the
        // deletions below name them.
        tower->AddNotificationInWatchTower(Coming(c.purpose, c.purpose));
        EXPECT_TRUE(Glow().ActiveSelf());
        EXPECT_EQ(tower->screenColorGlowImage->color, tower->*c.colour);
        EXPECT_FALSE(tower->screenColorGlowImage->raycastTarget) << "the glow never takes a touch";
    }
    // A purpose the watchtower does not know glows in the colour it has.
    const glm::vec4 before = tower->screenColorGlowImage->color;
    tower->AddNotificationInWatchTower(Coming("odd", "Sightseeing"));
    EXPECT_EQ(tower->screenColorGlowImage->color, before);
    EXPECT_TRUE(icon->ActiveSelf());
    // Six known purposes and the odd one: an unknown purpose still gets its row.
    EXPECT_EQ(tower->watchTowerNoficationObjects.size(), 7u);

    tower->DeleteWatchTowerNotification("Scouting");
    EXPECT_FALSE(Glow().ActiveSelf()) << "one removed row hides the glow";
    EXPECT_TRUE(icon->ActiveSelf()) << "while warnings stand";
    // An unknown id removes nothing: seven warnings less "Scouting" leaves six, both before and
    // after this call.
    tower->DeleteWatchTowerNotification("nobody");
    EXPECT_EQ(tower->watchTowerDataHolder.size(), 6u);
    for (const char* id : {"Attacking", "Ralling", "Returning", "DonatingTroops", "DonatingResources", "odd"}) {
        tower->DeleteWatchTowerNotification(id);
    }
    // Removed rows are counted a frame later, when their destruction has been carried out.
    Frame();
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_TRUE(tower->watchTowerNoficationObjects.empty());
    // Pool[1] holds the warning rows and Pool[0] the benefit rows, so the order of the pools
    // matters to these tests.
    EXPECT_EQ(RowsIn(tower->watchTowerObjectPool->Pool[1].parent), 0u);
}

TEST_F(WatchTowerTest, AMarchToldTwiceKeepsOneWarningAndOneRowAsFirstShown) {
    // The level has to reveal names. Below 4 both warnings would read "Anonymous", and the last
    // check could not tell the first from the second.
    tower->AddModParamToPlot("urban_8", 20);
    tower->AddNotificationInWatchTower(Coming());
    WatchTowerDataHolder again = Coming();
    // Only the name differs. The id is the same, so this is the same march, and the later data is
    // dropped, not merged into the row.
    again.userName = "someone else";
    tower->AddNotificationInWatchTower(again);
    Frame();
    EXPECT_EQ(tower->watchTowerDataHolder.size(), 1u);
    ASSERT_EQ(tower->watchTowerNoficationObjects.size(), 1u);
    EXPECT_EQ(RowsIn(tower->watchTowerObjectPool->Pool[1].parent), 1u);
    EXPECT_EQ(Text(Row(0).userNameText), "[ASH] rival");
}

TEST_F(WatchTowerTest, TheRowShowsItsBarsAsTheLevelAtItsComingRevealed) {
    tower->AddModParamToPlot("urban_8", 6);
    // The highest plot counts, not the sum or the latest: with 6 and 22 the tower stands at 22
    // until this plot is removed.
    tower->AddModParamToPlot("urban_9", 22);
    tower->AddNotificationInWatchTower(Coming("high"));
    tower->RemoveModParamFromPlot("urban_9");  // the highest plot gone: later warnings see level 6
    tower->AddNotificationInWatchTower(Coming("low", "DonatingTroops"));
    Frame();
    EXPECT_EQ(tower->currentWatchTowerLevel, 6);

    // Filled at level 22 and not filled again when the level fell to 6, so the tag, troops and
    // hero stay on show.
    marches::WatchTowerDataScript& high = Row(0);
    EXPECT_EQ(high.id, "high");
    EXPECT_TRUE(high.userNameBar->ActiveSelf());
    EXPECT_EQ(Text(high.userNameText), "[ASH] rival");
    EXPECT_EQ(Text(high.marchPurposeText), "Attacking");
    EXPECT_EQ(Text(high.userCoordinatesText), "X: 110, Y: 200");
    EXPECT_EQ(Text(high.arrivalTimeText), "40 sec");
    EXPECT_TRUE(high.troopBar->ActiveSelf());
    // Level 22 gives the exact count, hence "50" and not a range such as "0 - 73".
    EXPECT_THAT(Lines(high), ElementsAre(std::pair<std::string, std::string>{"INFANTRY", "50"}));
    EXPECT_TRUE(high.heroBar->ActiveSelf());
    EXPECT_EQ(Text(high.heroNameText), "Aldric");
    // The data holds only "7"; the word in front is added when the row is filled.
    EXPECT_EQ(Text(high.heroLevelText), "Level 7");

    marches::WatchTowerDataScript& low = Row(1);
    EXPECT_EQ(Text(low.userNameText), "rival");
    EXPECT_EQ(Text(low.marchPurposeText), "DonatingTroops");
    // At level 6 the time is already a number, though without its unit; at level 4 it would read
    // "Some Time".
    EXPECT_EQ(Text(low.arrivalTimeText), "40");
    EXPECT_FALSE(low.troopBar->ActiveSelf());
    EXPECT_FALSE(low.heroBar->ActiveSelf());
}

TEST_F(WatchTowerTest, RoughCountsRangeFromZeroToUnderTwiceTheTroopsAndAreDrawnAnewForEachFill) {
    WatchTowerDataHolder holder = Coming();
    holder.troopData = std::vector<marches::UsersMarchingTroopData>{
        {"infantry_peasants", "tt1", 50}, {"unknown_kind", "tt2", 5}, {"infantry_peasants", "tt3", 0}};
    // Level 11 shows troops as an estimate without their type, so each line reads "Troops"
    // whatever its kind.
    tower->AddModParamToPlot("urban_8", 11);
    tower->AddNotificationInWatchTower(holder);
    Frame();
    marches::WatchTowerDataScript& row = Row(0);
    std::set<std::string> seen;
    for (int fill = 0; fill < 60; ++fill) {
        // The row is filled directly because a second AddNotificationInWatchTower with the same id
        // would be dropped.
        row.PopulateFields(WatchTowerDataFor(holder, 11));
        Frame();
        const auto lines = Lines(row);
        ASSERT_EQ(lines.size(), 3u) << "one line for each troop entry, known or not";
        for (const auto& [type, count] : lines) EXPECT_EQ(type, "Troops");
        // rfind with position 0 is a test for a prefix. It is asserted first because the next line
        // skips exactly these four characters and parses the rest as a number.
        ASSERT_EQ(lines[0].second.rfind("0 - ", 0), 0u);
        const int drawn = std::stoi(lines[0].second.substr(4));
        EXPECT_GE(drawn, 0);
        // Fifty troops give an upper figure from 0 to 99, so the true count can lie above or below
        // the one shown.
        EXPECT_LT(drawn, 100);
        seen.insert(lines[0].second);
        EXPECT_EQ(lines[2].second, "0 - 0") << "no troops, no range";
    }
    // Sixty even draws from a hundred values give about 45 different ones, so a bound of ten does
    // not fail by chance, while a figure drawn once and kept would give one.
    EXPECT_GT(seen.size(), 10u) << "drawn again each time";

    // With the type, a kind the catalogue lacks is left out rather than shown blank.
    row.PopulateFields(WatchTowerDataFor(holder, 13));
    Frame();
    const auto typed = Lines(row);
    // Of the three entries the unknown kind drops out, so index 1 is now the entry with no troops.
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].first, "INFANTRY");
    EXPECT_EQ(typed[1].second.rfind("0 - ", 0), 0u);
}

TEST_F(WatchTowerTest, TheBenefitListHasARowForEachLevelAndIsRebuiltNotAddedTo) {
    // Each text becomes one parameter of the level. The benefit row shows the text of the second,
    // so "detail" only fills the first place.
    auto level = [](int number, std::vector<std::string> texts) {
        city::BuildingLevelSpecific entry;
        entry.level = number;
        for (std::string& text : texts) entry.modifying_params.push_back({"m", "Key", number, "", std::move(text)});
        return entry;
    };
    const std::vector<city::BuildingLevelSpecific> levels = {level(1, {"detail", "A warning of every march"}),
                                                             level(2, {"detail", "Why a march is coming"})};
    tower->InitializeWatchTowerBenefits(levels);
    // The same list again: the rows of the first call must go, leaving two and not four.
    tower->InitializeWatchTowerBenefits(levels);
    Frame();
    ASSERT_EQ(tower->goListToClear.size(), 2u);
    const auto* second = tower->goListToClear[1]->GetComponent<city::BuildingBenefitsScript>();
    EXPECT_EQ(Text(second->levelText), "Level: 2");
    EXPECT_EQ(Text(second->benefitsText), "Why a march is coming");
    EXPECT_EQ(RowsIn(tower->watchTowerObjectPool->Pool[0].parent), 2u);

    // A level without its second parameter ends the list there; the rows before it stay.
    tower->InitializeWatchTowerBenefits({levels[0], level(2, {"detail"}), levels[1]});
    Frame();
    // The middle level has one parameter, so the list stops there. The complete level after it is
    // not reached, which leaves one row and not two.
    EXPECT_EQ(tower->goListToClear.size(), 1u);
    EXPECT_EQ(RowsIn(tower->watchTowerObjectPool->Pool[0].parent), 1u);
}

}  // namespace
