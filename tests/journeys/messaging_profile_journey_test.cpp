// The veteran's profiles, power and ranking, played by taps: the power meter's five figures, the ranking paged to
// its end and refreshed by its countdown, a rival's profile and mail from the map, and the own profile's server
// date and its changes: name and avatar for an item each (the next chat line carries both), tagline and e-mail.
#include <gmock/gmock.h>

#include <string>

#include "art/icons/icons.h"
#include "art/messaging/avatars.h"
#include "city/resources/resource_manager.h"
#include "core/requests/dashboard_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "march_journey.h"
#include "messaging/chat/chat_manager.h"
#include "messaging/chat/chat_prefab.h"
#include "messaging/mail/mail_manager.h"
#include "messaging/profiles/user_profile_manager.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "ui/text/shn_converter.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Checks the profile, power and ranking screens against the managers behind them, so that expected
// texts come from live figures and not from numbers fixed here. Tests on other players start from
// the map and end in the mail composer, while those on the own profile follow a change from its
// request body to the screen and the owned items. Some changes reach further, as a new name and
// avatar must also appear on the next chat line. The initialiser registers the screens' tap paths
// at start-up.
const bool kProfileScreens = [] {
    support::RegisterTappedScreen("power meter", "veteran@varnholt.test", {"crossed-swords"});
    support::RegisterTappedScreen("own profile", "veteran@varnholt.test", {"Profile"});
    support::RegisterTappedScreen("avatar picker", "veteran@varnholt.test", {"Profile", "Change Avatar"});
    support::RegisterTappedScreen("king ranking", "veteran@varnholt.test", {"crossed-swords", "Ranking"});
    return true;
}();

// Adds nothing of its own; the map helpers the tests call, such as OpenMap, Find and TapCell, are
// inherited.
class ProfileJourney : public march_journey::MarchJourney {};

TEST_F(ProfileJourney, ThePowerWellOpensTheMeterOfTheFiveFigures) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("crossed-swords");
    const city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
    ASSERT_NE(resources, nullptr);
    const std::vector<std::string> texts = player.Texts();
    // Contains with a plain string compares a whole label, so the caption and the shortened figure
    // must both match. The expected figure goes through the same shorthand conversion as the
    // game's, whatever the veteran's power is.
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
    // With ten to a page, page 3 starts at rank 2 * 10 + 1 = 21.
    EXPECT_THAT(player.Texts(), Contains("#21"));
    player.Tap("Next");
    EXPECT_THAT(player.Texts(), Contains("You are in the last page"));
    player.Tap("Ok");

    // Counts how often the request's name occurs in the whole log since the start. Searching on
    // from at + 1 finds every occurrence, so the result is useful for comparing two moments and
    // not as an exact number of requests.
    const auto asked = [&] {
        const std::string all = server.Control().Get("/control/requests?since=0").body;
        std::size_t count = 0;
        for (std::size_t at = all.find("getthetopplayer"); at != std::string::npos;
             at = all.find("getthetopplayer", at + 1)) {
            ++count;
        }
        return count;
    };
    // Taken after the paging, so that requests made by the Next taps are not mistaken for the
    // countdown's.
    const std::size_t before = asked();
    player.Advance(std::chrono::seconds(300));  // past the end of any countdown
    // Greater, not one more, because several countdowns may run out within the 300 seconds.
    EXPECT_GT(asked(), before) << "the countdown's end asks for the page again";
    // The refresh must leave the player on the third page, and the refused Next before it must not
    // have moved the range either.
    EXPECT_THAT(player.Texts(), Contains("21-30"));
}

}  // namespace

namespace {

TEST_F(ProfileJourney, ARivalsCastleOpensTheirProfileAndQuickMailWritesToThem) {
    const std::string rival = UserId("rival");
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    // The castle is found by its owner's id, so the test does not depend on where the rival was
    // placed. The pointer is checked before its centre is read for the tap.
    const auto* castle = Find([&](const auto& element) { return element.userkingdomdata.user_id == rival; });
    ASSERT_NE(castle, nullptr);
    TapCell({castle->center_x, castle->center_y});
    player.Tap("PlayerProfile");
    EXPECT_THAT(player.Texts(), Contains("rival"));
    EXPECT_THAT(player.Texts(), Contains("Power"));
    player.Tap("Quick Mail");
    messaging::MailManager* mail = messaging::MailManager::instance.TryGet();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->receiverNameField->Text(), "rival");
    // Quick mail brings its own subject, unlike the castle's mail button in the next test, which
    // leaves the field empty.
    EXPECT_EQ(mail->subjectField->Text(), "Quick Mail");
}

TEST_F(ProfileJourney, TheCastlesMailButtonWritesANewMailToItsLord) {
    const std::string rival = UserId("rival");
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const auto* castle = Find([&](const auto& element) { return element.userkingdomdata.user_id == rival; });
    ASSERT_NE(castle, nullptr);
    TapCell({castle->center_x, castle->center_y});
    player.Tap("Mail");
    messaging::MailManager* mail = messaging::MailManager::instance.TryGet();
    ASSERT_NE(mail, nullptr);
    // The panel is checked as well as the fields, since a field can hold text while the composer
    // is hidden.
    EXPECT_TRUE(mail->composePanel->ActiveInHierarchy());
    EXPECT_EQ(mail->receiverNameField->Text(), "rival");
    EXPECT_EQ(mail->subjectField->Text(), "") << "the subject is the player's to write";
}

}  // namespace

namespace {

TEST_F(ProfileJourney, TheOwnProfileTakesANewTaglineAndANewAddressSignsOut) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Profile");
    EXPECT_THAT(player.Texts(), Contains("veteran@varnholt.test"));
    player.Type("TaglineField", "Steady <i>now</i>");
    player.Tap("Change Tagline");
    // The request must carry the tags unchanged, and the next check wants the same characters on
    // screen, not italics.
    EXPECT_THAT(LastBody("/api/auth/updatetagline"), HasSubstr("Steady <i>now</i>"));
    EXPECT_THAT(player.Texts(), Contains("Steady <i>now</i>")) << "drawn as typed";

    // The address comes last because changing it ends the session, and nothing on the profile
    // could be tapped afterwards.
    player.Type("EmailField", "veteran2@varnholt.test");
    player.Tap("Change E-mail");
    player.Advance(std::chrono::seconds(2));
    EXPECT_FALSE(player.InWorld()) << "the changed address signs the player out";
}

}  // namespace

namespace {

// Gives 0 when the shop is not there or has no owned row for the item, so using up the last unit
// reads as 0 whether the row stays with none or disappears.
std::int32_t Owned(const std::string& shopId) {
    const progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    const progression::ShopItemScript* row = shop != nullptr ? shop->OwnedRow(shopId) : nullptr;
    return row != nullptr ? row->itemDataUnit.purchasedQuantity : 0;
}

TEST_F(ProfileJourney, ANewNameAndAvatarCostAnItemEachAndTheNextChatLineCarriesBoth) {
    constexpr const char* kQuill = "shop_herald_s_quill";
    constexpr const char* kPortrait = "shop_portrait_commission";
    player.Login("veteran@varnholt.test", "varnholt");
    // Exactly one of each is required: the later checks for 0 then mean that one unit was spent,
    // and the second avatar change has no portrait left to use.
    ASSERT_EQ(Owned(kQuill), 1);
    ASSERT_EQ(Owned(kPortrait), 1);
    player.Tap("Profile");
    // Every English weekday name ends in "day", so the text matches on whichever day the server
    // gives, as in "Monday, ".
    player.PlayUntil([&] { return Shown("day, "); }, "the server's date");

    player.Type("UsernameField", "Varn the Bold");
    player.Tap("Change Name");
    // The whole body is compared, so the order of the fields and the absence of spaces count too.
    EXPECT_EQ(LastBody("/api/auth/changeusername"),
              R"({"shop_id":"shop_herald_s_quill","username":"Varn the Bold","type":"use"})");
    // Closed only if it is up, since an open popup would stand in the way of the next tap.
    if (Shown("Your name has been changed.")) player.Tap("OK");
    EXPECT_THAT(player.Texts(), Contains("Varn the Bold"));
    EXPECT_EQ(Owned(kQuill), 0) << "one quill used";
    EXPECT_EQ(core::DashboardManager::instance().userName, "Varn the Bold");

    player.Tap("Change Avatar");
    EXPECT_TRUE(Shown("Choose an Avatar"));
    player.Tap("Avatar5");
    EXPECT_EQ(LastBody("/api/auth/changeavatar"), R"({"avatar":"5","type":"local"})");
    if (Shown("Your avatar has been changed.")) player.Tap("OK");
    EXPECT_FALSE(Shown("Choose an Avatar")) << "the picker closes on the change";
    EXPECT_EQ(Owned(kPortrait), 0);
    const messaging::UserProfileManager& profiles = *messaging::UserProfileManager::instance;
    // The number on the picker's button, the string sent to the server and the index into kAvatars
    // are the same: Avatar5 sends "5" and shows kAvatars[5].
    const engine::TextureId avatar = art::Icons::Shared().Get(art::avatars::kAvatars[5].icon).texture;
    EXPECT_EQ(profiles.avatarImage->sprite.texture, avatar);
    // Without an item the offer's gold pays, and the offer's row stays in the shop.
    player.Tap("Change Avatar", "Avatar2");
    if (Shown("Your avatar has been changed.")) player.Tap("OK");
    EXPECT_EQ(profiles.myProfileData.data.avatar, "2");

    // The next line in the chat carries the new name and face.
    player.Tap("Back", "ChatStrip");
    player.Type("ChatField", "A new banner");
    player.Tap("Send");
    const messaging::ChatManager& chat = *messaging::ChatManager::instance;
    const messaging::ChatPrefab* line = nullptr;
    player.PlayUntil(
        [&] {
            // Goes through all rows without stopping, so the last match wins. The pointer is used
            // straight after the wait, with no play in between that could remove the row it points
            // to.
            for (const auto& handle : chat.chatPrefList) {
                const messaging::ChatPrefab* row = handle.TryGet();
                const engine::Label* words = row != nullptr ? row->messageContentText.TryGet() : nullptr;
                if (words != nullptr && words->Text().find("A new banner") != std::string::npos) line = row;
            }
            return line != nullptr;
        },
        "the line by echo");
    // The veteran is in an alliance, so the new name follows a tag; matching from the bracket to
    // the end rules out anything before or after the name.
    EXPECT_THAT(line->playerNameText->Text(), ::testing::EndsWith("] Varn the Bold"));
    // The face must be that of Avatar2, the latest choice, so a chat line still carrying the
    // earlier Avatar5 would fail.
    EXPECT_EQ(line->playerProfileImage->sprite.texture,
              art::Icons::Shared().Get(art::avatars::kAvatars[2].icon).texture);
}

TEST_F(ProfileJourney, TheKingsRewardGrantsOneOfEachItemAndListsThem) {
    player.Login("ally@varnholt.test", "varnholt");
    const std::string body = Control("/control/king-reward", "{}");
    // The reward goes to the strongest lord, and the test is logged in as the ally to see it
    // arrive. If another lord became the strongest, it would stop here and not at the missing item
    // texts.
    ASSERT_EQ(Field(body, "username"), "ally") << "the ally is the strongest lord";
    player.Settle();
    EXPECT_THAT(player.Texts(), Contains("x5"));
    EXPECT_THAT(player.Texts(), Contains("x10"));
}

}  // namespace
