// The veteran's profiles, power and ranking, played by taps: the power meter's five figures, the ranking paged to
// its end and refreshed by its countdown, a rival's profile from the map with Quick Mail, and the own profile's
// tagline and e-mail changes.
#include <gmock/gmock.h>

#include <string>

#include "city/resources/resource_manager.h"
#include "engine/widgets/input_field.h"
#include "march_journey.h"
#include "messaging/mail/mail_manager.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "ui/text/shn_converter.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

const bool kProfileScreens = [] {
    support::RegisterTappedScreen("power meter", "veteran@varnholt.test", {"crossed-swords"});
    support::RegisterTappedScreen("own profile", "veteran@varnholt.test", {"Profile"});
    support::RegisterTappedScreen("king ranking", "veteran@varnholt.test", {"crossed-swords", "Ranking"});
    return true;
}();

class ProfileJourney : public march_journey::MarchJourney {};

TEST_F(ProfileJourney, ThePowerWellOpensTheMeterOfTheFiveFigures) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("crossed-swords");
    const city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
    ASSERT_NE(resources, nullptr);
    const std::vector<std::string> texts = player.Texts();
    EXPECT_THAT(texts, Contains("Troop Power: " + ui::SHNConverter::GetShorthandNotation(resources->troopPower)));
    EXPECT_THAT(texts, Contains("Building Power: " + ui::SHNConverter::GetShorthandNotation(resources->buildingPower)));
    EXPECT_THAT(texts, Contains("Gear Power: " + ui::SHNConverter::GetShorthandNotation(resources->gearPower)));
    EXPECT_THAT(texts, Contains(HasSubstr("] veteran"))) << "the veteran is in an alliance";
    player.Tap("Back");
    EXPECT_THAT(player.Texts(), ::testing::Not(Contains(HasSubstr("Troop Power"))));
}

}  // namespace

namespace {

TEST_F(ProfileJourney, TheRankingPagesToThirdAndAsksAgainWhenItsCountdownEnds) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("crossed-swords", "Ranking");
    EXPECT_THAT(player.Texts(), Contains("#1"));
    player.Tap("Next");
    player.Tap("Next");
    EXPECT_THAT(player.Texts(), Contains("21-30"));
    EXPECT_THAT(player.Texts(), Contains("#21"));
    player.Tap("Next");
    EXPECT_THAT(player.Texts(), Contains("You are in the last page"));
    player.Tap("Ok");

    const auto asked = [&] {
        const std::string all = server.Control().Get("/control/requests?since=0").body;
        std::size_t count = 0;
        for (std::size_t at = all.find("getthetopplayer"); at != std::string::npos;
             at = all.find("getthetopplayer", at + 1)) {
            ++count;
        }
        return count;
    };
    const std::size_t before = asked();
    player.Advance(std::chrono::seconds(300));  // past the end of any countdown
    EXPECT_GT(asked(), before) << "the countdown's end asks for the page again";
    EXPECT_THAT(player.Texts(), Contains("21-30"));
}

}  // namespace

namespace {

TEST_F(ProfileJourney, ARivalsCastleOpensTheirProfileAndQuickMailAndTheCastlesMailWriteToThem) {
    const std::string rival = UserId("rival");
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const auto* castle = Find([&](const auto& element) { return element.userkingdomdata.user_id == rival; });
    ASSERT_NE(castle, nullptr);
    const glm::ivec2 cell{castle->center_x, castle->center_y};  // the map's rows go with its next answer
    TapCell(cell);
    player.Tap("PlayerProfile");
    EXPECT_THAT(player.Texts(), Contains("rival"));
    EXPECT_THAT(player.Texts(), Contains("Power"));
    player.Tap("Quick Mail");
    messaging::MailManager* mail = messaging::MailManager::instance.TryGet();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->receiverNameField->Text(), "rival");
    EXPECT_EQ(mail->subjectField->Text(), "Quick Mail");

    // The castle's own mail button writes to its lord too, with a subject of the player's.
    mail->subjectField->SetText("");
    OpenMap();
    TapCell(cell);
    player.Tap("Mail");
    EXPECT_TRUE(mail->composePanel->ActiveInHierarchy());
    EXPECT_EQ(mail->receiverNameField->Text(), "rival");
    EXPECT_EQ(mail->subjectField->Text(), "");
}

}  // namespace

namespace {

TEST_F(ProfileJourney, TheOwnProfileTakesANewTaglineAndANewAddressSignsOut) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Profile");
    EXPECT_THAT(player.Texts(), Contains("veteran@varnholt.test"));
    player.Type("TaglineField", "Steady <i>now</i>");
    player.Tap("Change Tagline");
    EXPECT_THAT(LastBody("/api/auth/updatetagline"), HasSubstr("Steady <i>now</i>"));
    EXPECT_THAT(player.Texts(), Contains("Steady <i>now</i>")) << "drawn as typed";

    player.Type("EmailField", "veteran2@varnholt.test");
    player.Tap("Change E-mail");
    player.Advance(std::chrono::seconds(2));
    EXPECT_FALSE(player.InWorld()) << "the changed address signs the player out";
}

}  // namespace

namespace {

TEST_F(ProfileJourney, TheKingsRewardGrantsOneOfEachItemAndListsThem) {
    player.Login("ally@varnholt.test", "varnholt");
    const std::string body = Control("/control/king-reward", "{}");
    ASSERT_EQ(Field(body, "username"), "ally") << "the ally is the strongest lord";
    player.Settle();
    EXPECT_THAT(player.Texts(), Contains("x5"));
    EXPECT_THAT(player.Texts(), Contains("x10"));
}

}  // namespace
