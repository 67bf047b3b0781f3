// The veteran scouts the rival from the map: the popup's Scout sends the crow, which flies out along its line and
// home again, survives a restart on each way with its time left, and its homecoming asks for the scouting reports.
// The rival's own client sees the crow coming and going, warned by its watchtower. A crow called back with an item
// turns where it flies; a crow the rival calls back turns on the veteran's map too, and its warning goes.
#include <gmock/gmock.h>

#include "journeys/march_journey.h"

namespace {

using EnumData::MarchTimerTypes;
using ::testing::ElementsAre;

// Plays the scouting march from both ends: two tests send the crow by taps on the veteran's map,
// two have it started through a control call so that the veteran is the one scouted. The march's
// timer id links the steps; it is taken once, and March(id) is asked again after the clock moves,
// with null meaning the march is over. Crows that fly the full course are timed by the one-way
// time read at the start, and recalled ones by the time they have left. The advances add up, so
// changing one shifts the expectations after it.
class MarchScoutJourney : public march_journey::MarchJourney {};

TEST_F(MarchScoutJourney, TheRivalsCastleIsScoutedByACrowThatFliesOutAndHomeAcrossRestarts) {
    const std::string rival = UserId("rival");
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const auto* castle = Find([&](const auto& element) { return element.userkingdomdata.user_id == rival; });
    ASSERT_NE(castle, nullptr);
    const glm::ivec2 target{castle->center_x, castle->center_y};  // the map's rows go with its next answer
    TapCell(target);
    player.Tap("Scout");
    EXPECT_THAT(LastBody("/api/auth/scheduleforscoutingtonotheruser"), ::testing::HasSubstr(rival));
    EXPECT_TRUE(Shown("Successfully schedule!"));
    player.Tap("OK");

    // The vector stays alive for the whole test, so the reference to its first id below remains
    // good across both restarts.
    const std::vector<std::string> ids = MarchIds();
    ASSERT_EQ(ids.size(), 1u);
    const std::string& id = ids.front();
    const core::KingdomViewTimerDataUnit* crow = March(id);
    EXPECT_EQ(crow->marchType, MarchTimerTypes::ScoutingTimerForAttacker);
    EXPECT_EQ(crow->uiData, "Scouting rival");
    EXPECT_EQ(crow->attackerCoordinates, OwnCell());
    EXPECT_EQ(crow->defenderCoordinates, target);
    EXPECT_EQ(Buttons(id), 2u) << "speed-up and recall";
    EXPECT_THAT(Lines(), ElementsAre("ScoutingCrow"));
    // The one-way time is copied out as a number, and crow is not used again: after a clock step
    // or a restart the row is looked up afresh by its id.
    const std::int64_t way = crow->timeDuration;

    Advance(std::chrono::seconds(3));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr) << "restored on its way";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ScoutingTimerForAttacker);
    EXPECT_EQ(Left(id), way - 3);
    EXPECT_THAT(Lines(), ElementsAre("ScoutingCrow"));

    // Three seconds are already flown, so this lands exactly on the arrival: with a way of 20, 3 +
    // 17 = 20. The id stays the same while the march changes to its return type.
    Advance(std::chrono::seconds(way - 3));
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnScoutingTimerForAttacker);
    EXPECT_EQ(March(id)->uiData, "Returning after scouting rival");
    // The two coordinates are the start and end of the line being flown, not fixed roles, so on
    // the way home the scouted castle stands in attackerCoordinates.
    EXPECT_EQ(March(id)->attackerCoordinates, target) << "flying home";
    EXPECT_EQ(Buttons(id), 1u);

    Advance(std::chrono::seconds(2));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr) << "restored on its way home";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnScoutingTimerForAttacker);
    EXPECT_EQ(Left(id), way - 2);

    // Counted after the last restart, so reports asked for earlier do not matter and only the
    // homecoming can add the one request expected.
    const int asked = RequestCount("/api/auth/getscoutingdetail");
    // Only way - 2 seconds are left, so a full way runs two seconds past the homecoming.
    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(RequestCount("/api/auth/getscoutingdetail"), asked + 1) << "the homecoming asks for the scouting reports";
}

TEST_F(MarchScoutJourney, TheScoutedPlayerIsWarnedAndSeesTheCrowComeAndGo) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string body = Control("/control/marches/scout", R"({"from":"rival","to":"veteran"})");
    const std::string id = Field(body, "timer_id");
    const std::int64_t way = std::stoll(Field(body, "total_time"));
    // No tap started this march, so the client has to take in the news of it before its row can be
    // looked up.
    player.Settle();
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->uiData, "Scouted by rival");
    EXPECT_THAT(Warnings(), ElementsAre(id));
    EXPECT_THAT(Lines(), ElementsAre("ScoutingCrow"));

    // One full way brings the crow to the castle and the second, below, brings it home. The row
    // outlives the arrival under the same id, but the warning does not.
    Advance(std::chrono::seconds(way));
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->uiData, "Got Scouted by rival");
    EXPECT_TRUE(Warnings().empty()) << "the warning goes once the castle is scouted";
    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(MarchScoutJourney, ACrowCalledBackWithAnItemTurnsWhereItFliesAndComesHome) {
    const std::string rival = UserId("rival");
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const auto* castle = Find([&](const auto& element) { return element.userkingdomdata.user_id == rival; });
    ASSERT_NE(castle, nullptr);
    const glm::ivec2 target{castle->center_x, castle->center_y};
    TapCell(target);
    player.Tap("Scout");
    player.Tap("OK");
    const std::vector<std::string> ids = MarchIds();
    ASSERT_EQ(ids.size(), 1u);
    const std::string& id = ids.front();
    Advance(std::chrono::seconds(3));

    player.Tap("City");  // the march bars stand in the city's timer panels
    // Option 1 is the second of the two buttons an outbound crow has, counted from zero; it leads
    // to the recall item.
    TapMarchOption(id, 1);
    player.Tap("Use Recall Horn");
    EXPECT_THAT(LastBody("/api/auth/recallfrommarching"), ::testing::HasSubstr(R"("type":"Scouting")"));
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnScoutingTimerForAttacker);
    EXPECT_EQ(March(id)->uiData, "Returning after scouting rival");
    // After the recall the line ends at home and starts at some cell on the route. That cell
    // depends on the distance flown, so it is only checked to differ from the target, which needs
    // a way longer than the three seconds passed.
    EXPECT_EQ(March(id)->defenderCoordinates, OwnCell());
    EXPECT_NE(March(id)->attackerCoordinates, target) << "it turns before the rival's castle";
    EXPECT_EQ(Buttons(id), 1u);
    EXPECT_THAT(Lines(), ElementsAre("ScoutingCrow"));

    const int asked = RequestCount("/api/auth/getscoutingdetail");
    // One second more than the time left, so the checks fall after the homecoming and not on its
    // edge.
    Advance(std::chrono::seconds(Left(id) + 1));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(RequestCount("/api/auth/getscoutingdetail"), asked + 1) << "its homecoming is a scout's";
}

TEST_F(MarchScoutJourney, ACrowTheRivalCallsBackTurnsOnTheScoutedMapAndItsWarningGoes) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string body = Control("/control/marches/scout", R"({"from":"rival","to":"veteran"})");
    const std::string id = Field(body, "timer_id");
    player.Settle();
    ASSERT_NE(March(id), nullptr);
    // Copied before the recall, because the turn moves the rival's castle from the start of the
    // line to its end.
    const glm::ivec2 rivalCastle = March(id)->attackerCoordinates;
    ASSERT_THAT(Warnings(), ElementsAre(id));
    Advance(std::chrono::seconds(3));

    // The raw string is closed around the id: for an id "m7" the body reads
    // {"user":"rival","timer_id":"m7"}.
    Control("/control/marches/recall", R"({"user":"rival","timer_id":")" + id + R"("})");
    player.Settle();
    ASSERT_NE(March(id), nullptr);
    // A crow that reached the castle changes its label to "Got Scouted by"; this one never
    // arrived, so the outbound label must remain.
    EXPECT_EQ(March(id)->uiData, "Scouted by rival") << "the scout's name stays on its way home";
    EXPECT_EQ(March(id)->defenderCoordinates, rivalCastle);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(Buttons(id), 0u);
    Advance(std::chrono::seconds(Left(id) + 1));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
