// Invitations and applications by taps: a newcomer applies and is accepted, a leader accepts a computer player's
// application, an invitation is accepted from the invitation screen, and a profile's invite reaches the server.
#include <gmock/gmock.h>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/alliance_applicant_ui.h"
#include "alliance/invitations/alliance_invite_ui.h"
#include "support/journey.h"
#include "support/screen_registry.h"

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

    void Control(const std::string& path, const std::string& body) {
        ASSERT_EQ(server.Control().Post(path, body).status, 200) << path;
        player.Settle();
    }
};

TEST_F(AllianceInvitationJourney, ANewcomerAppliesSeesTheApplicationAndIsAcceptedIntoTheAlliance) {
    player.Login("new@varnholt.test", "varnholt");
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

    Control("/control/alliance/answer", R"({"user":"new@varnholt.test","alliance":"Ashen Vale"})");
    EXPECT_TRUE(Shown("You are part of an alliance now"));
    player.Tap("OK");
    EXPECT_TRUE(Hub().ownAllianceUIData.inAlliance);
    EXPECT_TRUE(Shown("My Alliance"));
    EXPECT_TRUE(Shown("Ashen Vale"));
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

TEST_F(AllianceInvitationJourney, AnInvitationIsAcceptedFromTheInvitationScreen) {
    Control("/control/alliance/invite", R"({"by":"rival@varnholt.test","user":"new@varnholt.test"})");
    player.Login("new@varnholt.test", "varnholt");
    player.Tap("Alliance", "Invitations");
    EXPECT_TRUE(Shown("Ashen Vale"));
    EXPECT_TRUE(Shown("rival")) << "the alliance's leader";
    EXPECT_TRUE(Shown("1"));
    player.Tap("Accept");
    EXPECT_THAT(LastBody("/api/auth/forinvitationacceptorreject"), HasSubstr(R"("status":"1")"));
    // The answer and the push that comes with it race: a new info popup replaces the last, so either word stands.
    EXPECT_TRUE(Shown("You successfully accepted invite to the alliance!") || Shown("You are part of an alliance now"));
    player.Tap("OK");
    // The push that comes with the accepted invitation brings the player in.
    EXPECT_TRUE(Hub().ownAllianceUIData.inAlliance);
    EXPECT_TRUE(Shown("My Alliance"));
    EXPECT_TRUE(Hub().allianceInviteUIData->receivedAllianceInvitationScriptDic.empty());
}

TEST_F(AllianceInvitationJourney, AProfilesInviteGoesOutFromAnAllianceAndReachesTheInvitedPlayer) {
    player.Login("rival@varnholt.test", "varnholt");
    Hub().InvitePlayer("newcomer");
    player.Settle();
    EXPECT_TRUE(Shown("Invitation sent")) << "the server's word";
    player.Tap("OK");
    EXPECT_THAT(server.Control().Get("/control/alliance/invitations?user=new@varnholt.test").body,
                HasSubstr("Ashen Vale"));
}

TEST_F(AllianceInvitationJourney, AProfilesInviteOutsideAnAllianceSendsNothing) {
    player.Login("new@varnholt.test", "varnholt");
    Hub().InvitePlayer("veteran");
    player.Settle();
    EXPECT_TRUE(Shown("You are not a part of any alliance currently"));
    EXPECT_THAT(server.Control().Get("/control/alliance/invitations?user=veteran@varnholt.test").body, HasSubstr("[]"));
}

}  // namespace
