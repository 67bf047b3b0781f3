// Quests: a finished building reaches a quest level on the server, whose push lights the quest button; the
// claim takes the reward and the daily row goes. The pack offers show their cards with downloaded pictures.
#include <gmock/gmock.h>

#include "city/resources/resource_manager.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/packs/iap_manager.h"
#include "progression/packs/individual_pack_data_populator.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_script.h"
#include "support/journey.h"
#include "support/screen_registry.h"

namespace {

using support::Player;
using support::ScreenClient;

// Registers four screens for the sweep while the binary loads, then plays two journeys against a
// local server. The first journey claims a daily quest and then a quest inside an empire category,
// checking the form sent, the quest data and the stock after the tap. The second waits until a
// pack card holds its pictures. The fixture finds rows by quest id and answers null when no live
// row has it, so the same lookup serves to read a row and to wait for its end.
const bool kQuestScreens = [] {
    const auto veteran = [](Player& player) { player.Login("veteran@varnholt.test", "varnholt"); };
    // The opener holds its own copy of the login lambda, because the sweep runs it long after this
    // initializer has returned and its locals are gone.
    support::RegisterScreen("quests daily", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Quests");
    });
    // Each opener logs in for itself: the sweep gives every case a new player and a new server.
    support::RegisterScreen("quests empire", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Quests", "Empire");
    });
    support::RegisterScreen("quest category", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Quests", "Empire", "TRAINING");
    });
    support::RegisterScreen("pack offers", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("PackOffers");
    });
    // The lambda is called for its registrations; the bool only gives a static something to
    // initialize.
    return true;
}();

class QuestJourney : public support::Journey {
protected:
    progression::QuestManager& Quests() { return *progression::QuestManager::instance; }
    // Walks the manager's list and skips entries whose object is gone, for which TryGet gives
    // null. The pointer is good only while the row lives, so look it up again after a push or a
    // claim.
    progression::QuestScript* DailyRow(const std::string& id) {
        for (auto& row : Quests().dailyQuests) {
            if (auto* shown = row.TryGet(); shown != nullptr && shown->callbackData->_id == id) return shown;
        }
        return nullptr;
    }
    // Searches only below the content of the selected empire category, so that category must have
    // been opened first.
    progression::QuestScript* CategoryRow(const std::string& id) {
        std::vector<progression::QuestScript*> rows;
        Quests().selectedEmpireCategoryContent->GetComponentsInChildren(rows, false);
        for (auto* row : rows) {
            // A row marked for destruction can still hang below the content; counting it would let
            // a claimed row be found after it was dropped.
            if (!row->Owner().PendingDestroy() && row->callbackData->_id == id) return row;
        }
        return nullptr;
    }
    void TapObject(engine::Object& control) { player.TapObject(control); }
};

TEST_F(QuestJourney, AFinishedBuildingLightsTheQuestWhoseClaimPaysAndTakesTheRowAway) {
    player.Login("ally@varnholt.test", "varnholt");
    ASSERT_NE(DailyRow("quest_finish_a_building"), nullptr);
    // The row stands there with its button disabled until the quest level is reached.
    EXPECT_FALSE(DailyRow("quest_finish_a_building")->claimButton->Interactable());
    EXPECT_FALSE(Quests().QuestIconAnimating());

    player.Drag({360.0f, 700.0f}, {360.0f, 550.0f});  // the plot lies behind the chat strip at the first view
    player.Tap("rural_10", "Farm", "Instant");
    player.PlayUntil([&] { return Quests().QuestIconAnimating(); }, "the quest button's animation");
    EXPECT_TRUE(Shown("Quest Complete"));
    // Looked up afresh after the push, as the list may have been filled again since the first
    // lookup.
    auto* row = DailyRow("quest_finish_a_building");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->claimButton->Interactable());

    player.Tap("Quests");
    EXPECT_TRUE(Shown("Quest Renews In: ")) << "the clock starts as the screen opens";
    // Taken before the claim: the row is gone by the time the claimed level and the reward are
    // read below.
    const auto quest = row->callbackData;
    // The stock before the claim, so that the reward is checked as a difference and not as a fixed
    // total.
    const std::int64_t food = city::ResourceManager::instance->foodValue;
    player.Tap("Claim");
    EXPECT_THAT(server.Control().Get("/control/requests?since=0").body,
                testing::HasSubstr(R"("quest_id":"quest_finish_a_building")"));
    player.PlayUntil([&] { return DailyRow("quest_finish_a_building") == nullptr; }, "the claimed row to go");
    EXPECT_EQ(quest->updatedQuestStaticData.claimed_level, 1);
    // At least the reward, not exactly it, since other food may arrive while the journey waits.
    player.PlayUntil(
        [&] { return city::ResourceManager::instance->foodValue >= food + quest->quest_rewards_data.food; },
        "the reward in the stock");

    // An empire category holds the building quests, with their progress; the farm quest claims from there too.
    player.Tap("Empire", "CITY BUILDING");
    EXPECT_TRUE(Shown("BUILD FARMS"));
    EXPECT_TRUE(Shown("0 / 6")) << "claimed of all levels";
    progression::QuestScript* farms = CategoryRow("quest_build_farms");
    ASSERT_NE(farms, nullptr);
    const auto farmQuest = farms->callbackData;
    ASSERT_TRUE(farms->claimButton->Interactable());
    // Taps this row's own button; a tap by caption could land on the Claim of another quest in the
    // category.
    TapObject(farms->claimButton->Owner());
    player.PlayUntil([&] { return CategoryRow("quest_build_farms") == nullptr; }, "the claimed category row to go");
    EXPECT_EQ(farmQuest->updatedQuestStaticData.claimed_level, 1);
    EXPECT_THAT(server.Control().Get("/control/requests?since=0").body,
                testing::HasSubstr(R"("quest_id":"quest_build_farms")"));
    // Leaving the category and opening it again shows the quest once more, now with one of six
    // levels claimed.
    player.Tap("All Categories", "CITY BUILDING");
    EXPECT_TRUE(Shown("1 / 6")) << "the claimed quest comes back with its new progress";
}

TEST_F(QuestJourney, PackCardsShowTheirRowsPriceAndDownloadedPictures) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("PackOffers");
    EXPECT_TRUE(Shown("$  4.99"));
    EXPECT_TRUE(Shown("Granary Cart"));
    auto* packs = progression::IAPManager::instance.TryGet();
    ASSERT_NE(packs, nullptr);
    player.PlayUntil(
        [&] {
            // The cards are gathered anew at each poll, since they may be spawned while waiting,
            // and the empty check must come before front(). Banner and background are both
            // required, as either picture may arrive first.
            std::vector<progression::IndividualPackDataPopulator*> cards;
            packs->IAP_PacksSpawner->GetComponentsInChildren(cards, true);
            return !cards.empty() && cards.front()->packBannerImage->sprite.texture &&
                   cards.front()->packBGImage->sprite.texture;
        },
        "the first card's pictures");
}

}  // namespace
