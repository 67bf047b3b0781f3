// A player outside an alliance finds one and joins it, or founds one: the alliance button opens the join list,
// a search narrows it, the view joins, and the hub's reload fills the own alliance screen, its power last.
#include <gmock/gmock.h>

#include <regex>
#include <string>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/join/alliance_banner_script.h"
#include "alliance/join/view_alliance_ui.h"
#include "core/socket/vh_socket_manager.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "ui/text/shn_converter.h"

namespace {

using ::testing::HasSubstr;

// Plays a player outside any alliance through the join list, the alliance view and the founding
// form. The tests begin with OpenJoinList, which leaves the newcomer's client on the list, and
// from there they tap and type as a player would. Results are read in three places: the texts on
// screen, the hub's own state, and what the server says or has logged. The flag exists to run its
// lambda at start-up, so that the four screens are registered before a test begins.
const bool kJoinScreens = [] {
    const std::string newcomer = "new@varnholt.test";
    support::RegisterTappedScreen("alliance join list", newcomer, {"Alliance"});
    support::RegisterTappedScreen("alliance view", newcomer, {"Alliance", "Oakenshield"});
    support::RegisterTappedScreen("alliance create", newcomer, {"Alliance", "Create Alliance"});
    support::RegisterTappedScreen("alliance banner picker", newcomer, {"Alliance", "Create Alliance", "Choose Banner"});
    return true;
}();

class AllianceJoinJourney : public support::Journey {
protected:
    alliance::AllianceManagerDeux& Hub() { return alliance::AllianceManagerDeux::instance.Get(); }
    // Returns void because ASSERT needs it. A failed ASSERT leaves this helper and not the test
    // that called it, so the first failure in the output is the one to read.
    void OpenJoinList() {
        player.Login("new@varnholt.test", "varnholt");
        ASSERT_FALSE(Hub().ownAllianceUIData.inAlliance);
        player.Tap("Alliance");
        ASSERT_TRUE(Shown("Alliances"));
    }
};

TEST_F(AllianceJoinJourney, ANewcomerSearchesViewsAndJoinsAnOpenAllianceAndSeesItsOwnScreen) {
    OpenJoinList();
    EXPECT_TRUE(Shown("1-10"));
    EXPECT_TRUE(Shown("Ironhold")) << "the first page of the whole list";

    // Part of the name in lower case is enough: "oaken" finds Oakenshield.
    player.Type("Alliance name", "oaken");
    player.Tap("Search");
    EXPECT_TRUE(Shown("Oakenshield"));
    EXPECT_FALSE(Shown("Ironhold")) << "the search shows only what matches";
    EXPECT_TRUE(Shown("1-10")) << "the counter stays as the page before";

    player.Tap("Oakenshield");
    EXPECT_TRUE(Shown("Roots deep, shields high"));
    EXPECT_TRUE(Shown("[OAK]"));
    player.Tap("Join");
    EXPECT_TRUE(Shown("Successfully joined alliance"));
    player.Tap("OK");

    const alliance::OwnAllianceUI& own = Hub().ownAllianceUIData;
    EXPECT_TRUE(own.inAlliance);
    EXPECT_FALSE(own.isLeader);
    EXPECT_TRUE(Shown("My Alliance"));
    EXPECT_TRUE(Shown("Oakenshield"));
    EXPECT_TRUE(Shown("veteran")) << "the leader";
    EXPECT_TRUE(Shown("6")) << "five members and the newcomer";
    // The queue's last step: every member's power, from the server, the newcomer's own included.
    std::smatch power;
    // The answer is kept in a variable because std::smatch holds iterators into the searched
    // string, and power[1] is read further down.
    const std::string answer = server.Control().Get("/control/alliance-power?name=Oakenshield").body;
    ASSERT_TRUE(std::regex_search(answer, power, std::regex(R"re("total_power":(\d+))re")));
    // The three figures add up to 74300, so a total that left out the players would fail the
    // strict comparison.
    EXPECT_GT(std::stoll(power[1].str()), 41000 + 23500 + 9800) << "the players count beside the computer members";
    // The screen shows the shortened figure, so the expected text is made from the server's number
    // with the same converter. This checks which number is shown, not how it is shortened.
    EXPECT_TRUE(Shown(ui::SHNConverter::GetShorthandNotation(std::stoll(power[1].str()))));
    EXPECT_THAT(LastBody("/api/auth/forjoinandrequestintoalliance"), HasSubstr("Oakenshield"));
}

TEST_F(AllianceJoinJourney, ApplyingToAClosedAllianceMarksItAppliedAndASecondPressSendsNothing) {
    OpenJoinList();
    player.Type("Alliance name", "ashen");
    player.Tap("Search", "Apply");
    EXPECT_TRUE(Shown("Successfully applied for alliance"));
    player.Tap("OK");
    EXPECT_TRUE(Shown("Applied")) << "the page is asked for again";
    // Takes the whole request log before the second press. One more request of whatever kind would
    // lengthen it, so equal sizes below mean that nothing was sent.
    const std::string before = server.Control().Get("/control/requests?since=0").body;
    player.Tap("Applied");
    EXPECT_TRUE(Shown("Already applied in this alliance"));
    EXPECT_FALSE(Hub().ownAllianceUIData.inAlliance);
    EXPECT_EQ(LastBody("/api/auth/forjoinandrequestintoalliance").size() > 0, true);
    EXPECT_EQ(server.Control().Get("/control/requests?since=0").body.size(), before.size())
        << "the second press sends nothing";
}

TEST_F(AllianceJoinJourney, PagingAndASearchWithoutResultGoBackToTheWholeList) {
    OpenJoinList();
    player.Tap("Previous");
    EXPECT_TRUE(Shown("you are in first alliance page"));
    player.Tap("OK", "Next");
    // The counter names the page's range, not its number of rows: with thirteen alliances, page 2
    // reads 11-20 though it ends at the thirteenth.
    EXPECT_TRUE(Shown("11-20"));
    EXPECT_TRUE(Shown("Thornkeep")) << "the thirteenth of thirteen";
    player.Tap("Next");
    EXPECT_TRUE(Shown("No more alliance pages to display"));
    player.Tap("OK");
    player.Type("Alliance name", "nobody at all");
    player.Tap("Search");
    EXPECT_TRUE(Shown("Found no result"));
    player.Tap("Ok");
    EXPECT_TRUE(Shown("1-10"));
    EXPECT_TRUE(Shown("Ironhold"));
}

TEST_F(AllianceJoinJourney, FoundingAnAllianceAsksForEveryFieldThenABannerAndMakesThePlayerItsLeader) {
    OpenJoinList();
    player.Tap("Create Alliance");
    player.Type("The alliance's name", "Lantern Guard");
    player.Tap("Create");
    // The form reports one gap at a time. With just the name filled in, tag, motto and the rest
    // are empty, yet the popup speaks of the tag; the banner's turn comes once the four texts are
    // there.
    EXPECT_TRUE(Shown("Please enter your alliance tag")) << "the tag before the empty motto";
    player.Tap("Ok");
    player.Type("Up to five letters", "LTG");
    player.Type("What you stand for", "Light the way");
    player.Type("Who may join, and why", "Night watchers of the east");
    player.Tap("Create");
    EXPECT_TRUE(Shown("Please select a banner first"));
    player.Tap("Ok", "Choose Banner", "Banner3");
    EXPECT_FALSE(Shown("Choose a Banner")) << "the picker closes on a choice";
    player.Tap("Create");

    const alliance::OwnAllianceUI& own = Hub().ownAllianceUIData;
    EXPECT_TRUE(own.inAlliance);
    EXPECT_TRUE(own.isLeader);
    EXPECT_EQ(own.ownAlliance.data.alliance_banner, 3);
    EXPECT_TRUE(Shown("Lantern Guard"));
    EXPECT_TRUE(Shown("[LTG]"));
    EXPECT_TRUE(Shown("open"));
    // The banner travels as the string "3", while the hub keeps it as the number 3.
    EXPECT_THAT(LastBody("/api/auth/addalliance"), HasSubstr(R"("alliance_banner":"3")"));
}

TEST_F(AllianceJoinJourney, FoundingUnderATakenNameKeepsTheFormOpen) {
    OpenJoinList();
    player.Tap("Create Alliance");
    player.Type("The alliance's name", "Oakenshield");
    player.Type("Up to five letters", "OAK");
    player.Type("What you stand for", "Copy");
    player.Type("Who may join, and why", "Copy");
    // With the four texts and a banner given, the form has no gap left to report, so the refusal
    // concerns the name.
    player.Tap("Choose Banner", "Banner0", "Create");
    EXPECT_TRUE(Shown("Name of alliance already exists"));
    player.Tap("OK");
    EXPECT_TRUE(Shown("Found an Alliance"));
    EXPECT_FALSE(Hub().ownAllianceUIData.inAlliance);
}

}  // namespace

namespace {

TEST_F(AllianceJoinJourney, TheJoinListOpensOnItsFirstPageAgain) {
    OpenJoinList();
    // Leaving page 1 first gives the test its point: a pointer that had not moved would read 1 at
    // the end anyway.
    player.Tap("Next");
    EXPECT_TRUE(Shown("11-20"));
    player.Tap("Back");
    player.Tap("Alliance");
    EXPECT_TRUE(Shown("1-10")) << "opening the list is choosing its tab: page 1 afresh";
    EXPECT_EQ(Hub().allAllianceUIData->alliancePointer, 1);
}

TEST_F(AllianceJoinJourney, TheViewMailsTheLeaderAndShowsTheFirstBannerForOneItDoesNotKnow) {
    OpenJoinList();
    player.Tap("Oakenshield", "Mail Leader");
    EXPECT_TRUE(Shown("veteran")) << "the composer, addressed to the leader";

    alliance::ViewAllianceUI& view = *Hub().viewAllianceUIData;
    // A copy, so the view keeps its data until SetObj hands it the changed unit, which differs in
    // the banner number alone.
    alliance::AllAllianceDataDeuxUnit unknown = view.thisAllianceDataUnitDeux;
    unknown.alliance_banner = 99;
    view.SetObj(unknown);
    // Must hold before the next line reaches through the reference to the image.
    ASSERT_TRUE(view.allianceBannerImage.Alive());
    EXPECT_EQ(view.allianceBannerImage->bannerNumber, 0) << "not the banner of the alliance shown before";
}

}  // namespace
