// The reports' rules without their screens: the side and words of a battle, hunts, popups' sections, the page
// bounds, the ticks that survive a reload and a refused delete.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/icons/icon_catalogue.h"
#include "core/requests/dashboard_manager.h"
#include "core/support/pipeline_fixture.h"
#include "engine/scene/object.h"
#include "messaging/reports/report_manager.h"
#include "messaging/reports/report_records.h"

namespace {

using EnumData::ReportType;
using EnumData::UserInWarState;
using messaging::ReportManager;
using Kind = ReportManager::PopupLine::Kind;

// The ids are fixed as idA and idD, so a case picks its side by id simply by passing one of them
// as the user's.
messaging::AllAttackReportDataUnitDeux Battle(std::string attacker, std::string defender, std::string winner) {
    messaging::AllAttackReportDataUnitDeux report;
    report._id = "r1";
    report.attacker_username = std::move(attacker);
    report.defender_username = std::move(defender);
    report.attacker_id = "idA";
    report.defender_id = "idD";
    report.winner = std::move(winner);
    return report;
}

// Flattens the lines of one kind to "text=count", or to the bare text when the count is empty. A
// line with a count but no text therefore starts with the equals sign, as in "=Level: 0".
std::vector<std::string> Texts(const std::vector<ReportManager::PopupLine>& lines, Kind kind) {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        if (line.kind == kind) texts.push_back(line.text + (line.count.empty() ? "" : "=" + line.count));
    }
    return texts;
}

// Runs each case through ToAttackInfo and then through both wordings, since the row text and the
// verdict depend on the side found there.
TEST(ReportWords, TheSideComesFromTheNameThenTheIdAndNoSideLeavesNoVerdict) {
    struct Case {
        std::string attacker, defender, winner, userName, userId;
        std::optional<UserInWarState> side;
        std::string row, result;
    };
    // The verdict compares the winner with the user's side: a winner of "Attacker" is a loss for a
    // defender, and "Tie" is no result for either. The user id stays empty where the name alone
    // must decide.
    const Case cases[] = {
        {"me", "rival", "Attacker", "me", "", UserInWarState::Attacker, "Attacked rival", "You Won!"},
        {"rival", "me", "Attacker", "me", "", UserInWarState::Defender, "Attacked by rival", "You Lost!"},
        {"rival", "me", "Defender", "me", "", UserInWarState::Defender, "Attacked by rival", "You Won!"},
        {"me", "rival", "Tie", "me", "", UserInWarState::Attacker, "Attacked rival", "No Result"},
        // Renamed since: the ids decide.
        {"oldme", "rival", "Attacker", "newme", "idA", UserInWarState::Attacker, "Attacked rival", "You Won!"},
        {"rival", "oldme", "Attacker", "newme", "idD", UserInWarState::Defender, "Attacked by rival", "You Lost!"},
        // An alliance member's battle: no side, both names, no verdict.
        {"friend", "rival", "Attacker", "me", "idX", std::nullopt, "friend attacked rival", ""},
    };
    for (const Case& c : cases) {
        const auto info = ReportManager::ToAttackInfo(Battle(c.attacker, c.defender, c.winner), c.userName, c.userId);
        EXPECT_EQ(info.userInWarstate, c.side) << c.row;
        EXPECT_EQ(ReportManager::AttackRowText(info), c.row);
        EXPECT_EQ(ReportManager::ResultText(info), c.result) << c.row;
    }
}

TEST(ReportWords, AHuntShowsTheMonsterAndItDiesOnlyWhenTheAttackerWon) {
    // The hooks are shared by the whole program, so what is set here would reach later tests; the
    // last line of the test clears them.
    ReportManager::hooks().troopName = [](const std::string& id) -> std::optional<std::string> {
        if (id == "t1") return "Spearman";
        return std::nullopt;  // unknown ids are skipped
    };
    for (const bool won : {true, false}) {
        // The defender's name must not show up: the attack type set next makes the row say
        // "Attacked Monster" instead.
        auto report = Battle("me", "ignored", won ? "Attacker" : "Defender");
        report.attack_type = "MonsterAttack";
        report.defender_alliance_tag = "TAG";
        report.monster_records.monster_name = "Bog Troll";
        // For t1 the first number is the army, the third the dead and the fourth the injured: 100,
        // 40 and 10. The second entry's id has no name, so its 5 appear nowhere.
        report.attacker_casualty = {{100, 0, 40, 10, "c", "t1", "", ""}, {5, 0, 5, 0, "d", "nope", "", ""}};
        const auto info = ReportManager::ToAttackInfo(report, "me", "");
        EXPECT_EQ(ReportManager::AttackRowText(info), "Attacked Monster");
        const auto lines = ReportManager::AttackPopupLines(info);
        const std::vector<std::string> sections{"Army", "Died", "Injured", "Resources stolen"};
        EXPECT_EQ(Texts(lines, Kind::Section), sections);
        // The rows follow the order of the sections: army, died, injured. The monster stands in
        // the army once either way, and its second row has to be added between the 40 dead and the
        // 10 injured, so the order of these pushes matters.
        std::vector<std::string> rows{"Spearman=100", "Bog Troll=1", "Spearman=40"};
        if (won) rows.push_back("Bog Troll=1");
        rows.push_back("Spearman=10");
        EXPECT_EQ(Texts(lines, Kind::Row), rows);
        // The report carries the tag "TAG", so this line would show it if monsters were treated
        // like players.
        EXPECT_EQ(lines[1].count, "Monster\n X: 0, Y: 0") << "a monster has no tag";
        // No loot was set, so the stolen resources hold a single placeholder line instead of rows.
        EXPECT_EQ(Texts(lines, Kind::Empty), std::vector<std::string>{"Nothing was taken"});
    }
    ReportManager::hooks() = {};
}

TEST(ReportWords, GatheringShowsItsTilesAmountAndGoldOnlyThere) {
    struct Case {
        std::string tile, row;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"wood", "Gathered WOOD Resource Tile", {"Wood=1.2K"}},
        {"gold", "Gathered GOLD Resource Tile", {"Gold=1.2K"}},
        {"mud", "Gathered MUD Resource Tile", {}},
    };
    // An amount of 1200 reads "1.2K". A tile of no known resource, "mud", still gets its row text,
    // but its popup has no amount row.
    for (const Case& c : cases) {
        messaging::AllGatheredResourcesDataUnit report;
        report.resource_tile_name = c.tile;
        report.gathered_resources = 1200;
        const auto info = ReportManager::ToGatheredInfo(report);
        EXPECT_EQ(ReportManager::GatheringRowText(info), c.row);
        EXPECT_EQ(Texts(ReportManager::GatheringPopupLines(info), Kind::Row), c.rows) << c.tile;
    }
    // Gold seen by a scout is not shown; a report without a hero still has its "Level: 0" row.
    messaging::ScoutingReportData scout;
    // Gold and stone are both set, so the missing gold row below is a choice of the popup and not
    // a lack of data.
    scout.scoutingresources.gold = 500;
    scout.scoutingresources.stone = 20;
    // The Farm of level 3 becomes "Farm of level 3=1"; the Moonbase gets no row at all.
    scout.scoutingbuildings = {{"b", 3, "Farm", "p"}, {"c", 2, "Moonbase", "q"}};
    scout.scoutingtroops = {{"t", 40, "inf1"}, {"u", 5, "arc1"}};
    // Every id but inf1 is named Bowmen, so arc1 has a name here yet no gold portrait from the
    // hook further down.
    ReportManager::hooks().troopName = [](const std::string& id) -> std::optional<std::string> {
        return id == "inf1" ? std::optional<std::string>("Spearmen") : std::optional<std::string>("Bowmen");
    };
    // The buildings take the city's icon of their kind and the troops their gold portrait; without one, the
    // row keeps the section's own icon.
    engine::Sprite farm;
    // The size marks the sprite, so the check below can tell that the picture came from the hook.
    farm.size = {64.0f, 64.0f};
    ReportManager::hooks().buildingIcon = [farm](const std::string& kind) -> std::optional<engine::Sprite> {
        return kind == "Farm" ? std::optional(farm) : std::nullopt;
    };
    ReportManager::hooks().troopGoldImage = [](const std::string& id) -> std::optional<std::string> {
        return id == "inf1" ? std::optional<std::string>("spear-gold") : std::nullopt;
    };
    const auto lines = ReportManager::ScoutingPopupLines(ReportManager::ToScoutingInfo(scout));
    EXPECT_EQ(Texts(lines, Kind::Row), (std::vector<std::string>{"X: 0, Y: 0", "Stone=20", "Farm of level 3=1",
                                                                 "=Level: 0", "Spearmen=40", "Bowmen=5"}));
    // Ask only for a text that is among the lines: the result of the search is dereferenced
    // without a check. It returns a copy of the line.
    const auto row = [&](const std::string& text) {
        return *std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.text == text; });
    };
    EXPECT_EQ(row("Farm of level 3").picture.size, glm::vec2(64.0f));
    EXPECT_EQ(row("Spearmen").icon, "spear-gold");
    // Bowmen have no portrait, so their row falls back to the icon of the troops' section.
    EXPECT_EQ(row("Bowmen").icon, std::string(icons::MarchSize));
    ReportManager::hooks() = {};
}

// The total is independent of the ids, so a page with one row can announce 25 reports and thereby
// further pages.
std::string ScoutPage(const std::vector<std::string>& ids, int total) {
    std::string list;
    for (const std::string& id : ids) {
        list += (list.empty() ? "" : ",") + std::string(R"({"_id":")") + id +
                R"(","other_username":"rival","Created_date":"2026-12-29T01:55:49.000Z"})";
    }
    return R"({"success":true,"message":"","data":[)" + list + R"(],"totalscouting":)" + std::to_string(total) + "}";
}

class ReportManagerTest : public core_test::PipelineTest {
protected:
    ReportManagerTest() {
        Pipeline().logInToken = "token";
        engine::Object& root = loop.engine.GetWorld().KeptScene().CreateRoot("Reports");
        reports = &root.AddComponent<ReportManager>();
        loop.Frame();
    }
    ReportManager* reports = nullptr;
};

// The second argument of OnPage is the page an answer belongs to. Without one the answer is taken
// as it comes; with one it must match the page now asked for.
TEST_F(ReportManagerTest, PagesStopAtTheEndsAndALatePageIsDropped) {
    reports->OnPage(ReportType::Scout, std::nullopt, ScoutPage({}, 0));
    EXPECT_EQ(reports->ListOf(ReportType::Scout).maxPointer, 0);
    reports->LoadNextPage(ReportType::Scout);
    EXPECT_EQ(loop.hub.InFlight(), 0u) << "an empty list has no next page";

    reports->OnPage(ReportType::Scout, std::nullopt, ScoutPage({"a"}, 25));
    // 25 reports at ten a page make three pages.
    EXPECT_EQ(reports->ListOf(ReportType::Scout).maxPointer, 3);
    reports->LoadNextPage(ReportType::Scout);
    EXPECT_EQ(reports->ListOf(ReportType::Scout).pointer, 2);
    // Lets the request for page 2 finish first, so that the late answer is the only thing that
    // could still change the rows.
    ASSERT_TRUE(Settle());
    // The pointer is at 2 by now, so an answer for page 1 is dropped and row "a" stays.
    reports->OnPage(ReportType::Scout, 1, ScoutPage({"late"}, 25));
    EXPECT_EQ(reports->ListOf(ReportType::Scout).rows[0].id, "a") << "page 1's answer came after page 2 was asked";
    // The badge follows the total from the server and not the single row on the page.
    EXPECT_EQ(reports->BadgeCount(), 25);
}

TEST_F(ReportManagerTest, ScoutingTicksSurviveAReloadAndSelectAllFollowsTheShownRows) {
    const ReportType scout = ReportType::Scout;
    reports->OnPage(scout, std::nullopt, ScoutPage({"a", "b"}, 2));
    // A click toggles one tick: "a" leaves one of two rows ticked, "b" completes the page, and "b"
    // again takes its tick away. The select-all state is worked out anew after each click.
    reports->OnSelectButtonClicked("a", scout, {});
    EXPECT_FALSE(reports->ListOf(scout).selectedAll);
    reports->OnSelectButtonClicked("b", scout, {});
    EXPECT_TRUE(reports->ListOf(scout).selectedAll);
    reports->OnSelectButtonClicked("b", scout, {});
    EXPECT_FALSE(reports->ListOf(scout).selectedAll);

    reports->OnPage(scout, std::nullopt, ScoutPage({"a"}, 1));
    EXPECT_TRUE(reports->ListOf(scout).selectedAll) << "the one shown row is still ticked";
    // Neither "c" nor "d" is ticked. The tick on "a" is still held, but it is filtered out of what
    // a delete on this page would send.
    reports->OnPage(scout, std::nullopt, ScoutPage({"c", "d"}, 12));
    EXPECT_FALSE(reports->ListOf(scout).selectedAll);
    EXPECT_EQ(reports->TickedOnThisPage(scout), std::vector<std::string>{}) << "a tick of another page is not sent";
    // Selecting all adds the shown rows to the ticks already held, so "a" survives in front of "c"
    // and "d".
    reports->MultipleSelect(scout);
    EXPECT_EQ(reports->TickedOnThisPage(scout), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(reports->ListOf(scout).ticks, (std::vector<std::string>{"a", "c", "d"}));
}

// Clearing the ticks on sending, and not on success, would leave the second press with nothing to
// delete.
TEST_F(ReportManagerTest, ARefusedDeleteKeepsTheTicksSoDeleteCanBePressedAgain) {
    reports->OnPage(ReportType::Scout, std::nullopt, ScoutPage({"a", "b"}, 2));
    reports->OnSelectButtonClicked("b", ReportType::Scout, {});
    reports->DeleteReports(ReportType::Scout);  // the test peer knows no report: refused
    // A request in flight shows that the press was really sent; without this check, unchanged
    // ticks could also mean that nothing had happened.
    EXPECT_GT(loop.hub.InFlight(), 0u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(reports->ListOf(ReportType::Scout).ticks, std::vector<std::string>{"b"});
    reports->DeleteReports(ReportType::Scout);
    EXPECT_GT(loop.hub.InFlight(), 0u) << "the second press sends again";
    ASSERT_TRUE(Settle());
}

}  // namespace
