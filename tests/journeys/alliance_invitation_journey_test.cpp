// Invitations and applications by taps, the leader of Ashen Vale in a client of their own: a newcomer applies and
// is accepted, a leader accepts computer players' applications, and an invitation sent from the newcomer's
// profile is accepted from the invitation screen.
#include <gmock/gmock.h>

#include <algorithm>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/alliance_applicant_ui.h"
#include "alliance/invitations/alliance_invite_ui.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "support/second_client.h"

namespace {

using ::testing::HasSubstr;

const bool kInvitationScreens = [] {
    support::RegisterTappedScreen("alliance invitations", "new@varnholt.test", {"Alliance", "Invitations"});
    support::RegisterTappedScreen("alliance applicants", "rival@varnholt.test", {"Alliance", "Applicants"});
    return true;
}();

class AllianceInvitationJourney : public support::Journey {
protected:
    alliance::AllianceManagerDeux& Hub() { return *alliance::AllianceManagerDeux::instance; }

    // The figure shown right after a label ("Members", "4").
    static std::string FigureAfter(const std::vector<std::string>& texts, const std::string& label) {
        const auto at = std::find(texts.begin(), texts.end(), label);
        return at != texts.end() && at + 1 != texts.end() ? *(at + 1) : std::string();
    }
    // The last rank header ("Rank - III") listed before the member's name.
    static std::string HeaderAbove(const std::vector<std::string>& texts, const std::string& name) {
        std::string header = "none";
        for (const std::string& text : texts) {
            if (text == name) return header;
            if (text.rfind("Rank - ", 0) == 0) header = text;
        }
        return "not listed";
    }
    void Control(const std::string& path, const std::string& body) {
        ASSERT_EQ(server.Control().Post(path, body).status, 200) << path;
        player.Settle();
    }
};

// The newcomer applies to Ashen Vale; its leader, in a client of their own, hears of it, accepts from the
// applicants and finds the newcomer among the members, under the lowest rank.
TEST_F(AllianceInvitationJourney, ANewcomerAppliesAndTheLeaderAcceptsFromTheApplicants) {
    player.Login("new@varnholt.test", "varnholt");
    support::SecondClient rival(server.Url());
    rival.Login("rival@varnholt.test");
    rival.Tap("Alliance");
    const std::string members = FigureAfter(rival.Texts(), "Members");
    player.Tap("Alliance");
    player.Type("Alliance name", "ashen");
    player.Tap("Search", "Apply", "OK");
    EXPECT_TRUE(Shown("Applied"));

    player.Tap("Invitations");
    EXPECT_TRUE(Shown("No invitations yet"));
    player.Tap("Applied");
    EXPECT_TRUE(Shown("Ashen Vale"));
    EXPECT_TRUE(Shown("[ASH]"));
    EXPECT_TRUE(Shown("1-10"));
    player.Tap("Previous");
    EXPECT_TRUE(Shown("you are in first alliance sent invites page"));
    player.Tap("OK", "Next");
    EXPECT_TRUE(Shown("No more alliance invite sent pages to display"));
    player.Tap("OK");

    rival.Tap("Applicants");
    EXPECT_TRUE(rival.Shown("newcomer")) << "the application came to the leader live";
    rival.Tap("Accept");
    EXPECT_TRUE(rival.Shown("Successfully accepted!"));
    rival.Tap("OK");
    player.Settle();
    EXPECT_TRUE(Shown("You are part of an alliance now"));
    player.Tap("OK");
    EXPECT_TRUE(Hub().ownAllianceUIData.inAlliance);
    EXPECT_TRUE(Shown("My Alliance"));
    EXPECT_TRUE(Shown("Ashen Vale"));

    rival.Tap("Back");
    EXPECT_EQ(FigureAfter(rival.Texts(), "Members"), std::to_string(std::stoi(members) + 1)) << "one member more";
    rival.Tap("Members");
    EXPECT_EQ(HeaderAbove(rival.Texts(), "newcomer"), "Rank - I");
    EXPECT_EQ(rival.Faults(), 0);
}

TEST_F(AllianceInvitationJourney, ACancelledApplicationLeavesTheList) {
    player.Login("new@varnholt.test", "varnholt");
    player.Tap("Alliance");
    player.Type("Alliance name", "ashen");
    player.Tap("Search", "Apply", "OK", "Invitations", "Applied", "Cancel");
    EXPECT_THAT(server.Control().Get("/control/requests?since=0").body, HasSubstr("canceltherequest"));
    EXPECT_TRUE(Shown("You have not applied to any alliance"));
}

TEST_F(AllianceInvitationJourney, TheLeaderHearsAnApplicationAndAcceptsItFromTheApplicants) {
    player.Login("rival@varnholt.test", "varnholt");
    Control("/control/alliance/apply", R"({"user":"Tamsin","alliance":"Ashen Vale"})");
    Control("/control/alliance/apply", R"({"user":"Bram","alliance":"Ashen Vale"})");
    player.Tap("Alliance", "Applicants");
    EXPECT_TRUE(Shown("Tamsin"));
    EXPECT_TRUE(Shown("Bram"));
    EXPECT_EQ(Hub().allianceApplicantUIData->applicantScriptDic.size(), 2u);

    player.Tap("Accept");
    EXPECT_THAT(LastBody("/api/auth/requestacceptorreject"), HasSubstr(R"("status":"1")"));
    EXPECT_TRUE(Shown("Successfully accepted!"));
    player.Tap("OK");
    EXPECT_EQ(Hub().allianceApplicantUIData->applicantScriptDic.size(), 1u) << "the accepted applicant's row goes";
    const std::string ashen = server.Control().Get("/control/alliance/of?user=Tamsin").body;
    EXPECT_THAT(ashen, HasSubstr("Ashen Vale"));

    player.Tap("Decline");
    EXPECT_TRUE(Shown("Successfully rejected request!"));
    player.Tap("OK");
    EXPECT_TRUE(Shown("No one has applied yet"));
}

TEST_F(AllianceInvitationJourney, AReloadAsksForTheFirstApplicantPageAndTakesItsAnswer) {
    player.Login("rival@varnholt.test", "varnholt");
    Control("/control/alliance/apply", R"({"user":"Tamsin","alliance":"Ashen Vale"})");
    alliance::AllianceApplicantUI& applicants = *Hub().allianceApplicantUIData;
    ASSERT_EQ(applicants.applicantScriptDic.size(), 1u);
    const std::string tamsin = applicants.applicantScriptDic.begin()->first;
    applicants.DeleteApplicant(tamsin);
    applicants.applicantPointer = 2;  // a later page was shown
    Hub().LoadMyAlliance();
    player.Settle();
    EXPECT_EQ(applicants.applicantPointer, 1);
    EXPECT_TRUE(applicants.applicantScriptDic.contains(tamsin)) << "page 1's answer is taken, not dropped";
}

// The newcomer speaks in the kingdom's chat; the leader of Ashen Vale, in a client of their own, opens the
// newcomer's profile from the line and invites them; the newcomer accepts from the invitation screen.
TEST_F(AllianceInvitationJourney, ALeaderInvitesFromTheProfileAndTheInvitationIsAcceptedOnItsScreen) {
    player.Login("new@varnholt.test", "varnholt");
    support::SecondClient rival(server.Url());
    rival.Login("rival@varnholt.test");
    player.Tap("ChatStrip");
    player.Wait("Kingdom Chat");
    player.Type("ChatField", "Any alliance for a newcomer?");
    player.Tap("Send");
    player.TapTopBack();

    rival.Tap("ChatStrip");
    rival.Wait("Any alliance for a newcomer?");
    EXPECT_FALSE(rival.Shown("[] newcomer")) << "no empty tag before a name outside any alliance";
    rival.Tap("newcomer", "Profile", "View profile", "Invite");
    EXPECT_TRUE(rival.Shown("Invitation sent")) << "the server's word";
    rival.Tap("OK");
    EXPECT_THAT(server.Control().Get("/control/alliance/invitations?user=new@varnholt.test").body,
                HasSubstr("Ashen Vale"));

    player.Tap("Alliance", "Invitations");
    EXPECT_TRUE(Shown("Ashen Vale"));
    EXPECT_TRUE(Shown("rival")) << "the alliance's leader";
    player.Tap("Accept");
    EXPECT_THAT(LastBody("/api/auth/forinvitationacceptorreject"), HasSubstr(R"("status":"1")"));
    // The answer and the push that comes with it race: a new info popup replaces the last, so either word stands.
    EXPECT_TRUE(Shown("You successfully accepted invite to the alliance!") || Shown("You are part of an alliance now"));
    player.Tap("OK");
    // The push that comes with the accepted invitation brings the player in.
    EXPECT_TRUE(Hub().ownAllianceUIData.inAlliance);
    EXPECT_TRUE(Shown("My Alliance"));
    EXPECT_TRUE(Hub().allianceInviteUIData->receivedAllianceInvitationScriptDic.empty());

    rival.TapTopBack();  // the profile, the chat's player popup under it, then the chat
    rival.Tap("ClosePlayer");
    rival.TapTopBack();
    rival.Tap("Alliance", "Members");
    EXPECT_EQ(HeaderAbove(rival.Texts(), "newcomer"), "Rank - I");
    EXPECT_EQ(rival.Faults(), 0);
}

TEST_F(AllianceInvitationJourney, AProfilesInviteOutsideAnAllianceSendsNothing) {
    player.Login("new@varnholt.test", "varnholt");
    Hub().InvitePlayer("veteran");
    player.Settle();
    EXPECT_TRUE(Shown("You are not a part of any alliance currently"));
    EXPECT_THAT(server.Control().Get("/control/alliance/invitations?user=veteran@varnholt.test").body, HasSubstr("[]"));
}

}  // namespace
