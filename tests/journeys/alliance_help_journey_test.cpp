// Alliance help and gifts by taps: a player asks for help on an upgrade and is helped by another player in a
// client of their own, the player helps a member's request singly and all at once, and a gift is claimed after a
// restart.
#include <gmock/gmock.h>

#include "alliance/help/alliance_help.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "city/buildings/building_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "support/second_client.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const bool kHelpScreens = [] {
    support::RegisterTappedScreen("alliance help", "veteran@varnholt.test", {"Alliance", "Help & Gifts"});
    support::RegisterTappedScreen("alliance gifts", "veteran@varnholt.test", {"Alliance", "Help & Gifts", "Gifts"});
    return true;
}();

class AllianceHelpJourney : public support::Journey {
protected:
    alliance::AllianceManagerDeux& Hub() { return *alliance::AllianceManagerDeux::instance; }
    core::TimeManager& Timers() { return *core::TimeManager::instance; }

    std::shared_ptr<core::TimerDataUnit> TimerOn(const std::string& plot) {
        for (const auto& [id, timer] : Timers().timerDataDic) {
            if (timer->isBuildingTimer && timer->plot_id == plot) return timer;
        }
        return nullptr;
    }

    void TapOption(const engine::Handle<engine::Button>& option) {
        ASSERT_TRUE(option.Alive());
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.object == &option->Owner()) {
                player.TapAt(control.rect.Center());
                return;
            }
        }
        FAIL() << "the option button is not on screen";
    }

    void Control(const std::string& path, const std::string& body) {
        ASSERT_EQ(server.Control().Post(path, body).status, 200) << path;
        player.Settle();
    }

    // The client again, signed in by its saved account.
    void Restart() {
        player.Restart();
        player.PlayUntil([&] { return player.InWorld(); }, "the world, signed in by the saved account");
    }

    std::string Limit() { return std::to_string(city::BuildingManager::instance->HelpLimit()); }
};

// Two players of Oakenshield: the ally asks for help on an upgrade, the veteran helps it from the help list in a
// client of their own, and the ally's request keeps its help across a restart.
TEST_F(AllianceHelpJourney, AnUpgradeAsksForHelpIsHelpedByAnotherPlayerAndKeepsItsHelpAcrossARestart) {
    player.Login("ally@varnholt.test", "varnholt");
    support::SecondClient veteran(server.Url());
    veteran.Login("veteran@varnholt.test");
    player.Tap("rural_1", "Upgrade", "Upgrade");
    const auto timer = TimerOn("rural_1");
    ASSERT_NE(timer, nullptr);
    TapOption(timer->allianceTimerOptions);
    EXPECT_THAT(LastBody("/api/auth/requestintoallianceforhelp"), HasSubstr(timer->timerDicID));
    EXPECT_TRUE(Shown("0/" + Limit()));
    EXPECT_FALSE(timer->allianceTimerOptions->Interactable()) << "help is asked once";
    EXPECT_THAT(Hub().timerLists.toGiveHelpTimerIDsList, Not(Contains(timer->timerDicID)))
        << "the player's own request is no bar to help";

    const std::int64_t left = timer->timeDuration - timer->executedTime;
    veteran.Tap("Alliance", "Help & Gifts");
    EXPECT_TRUE(veteran.Shown("Help ally")) << "the request reached the other member's list";
    veteran.Tap("Help ally");
    EXPECT_FALSE(veteran.Shown("Help ally"));
    player.Settle();
    const auto helped = TimerOn("rural_1");
    ASSERT_NE(helped, nullptr);
    EXPECT_LT(helped->timeDuration - helped->executedTime, left) << "the help shortened the real timer";
    EXPECT_TRUE(Shown("1/" + Limit()));

    Restart();
    const auto restored = TimerOn("rural_1");
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->is_helped);
    EXPECT_EQ(restored->_received_help_count, 1);
    EXPECT_FALSE(restored->allianceTimerOptions->Interactable());
    // The help list names the player's own request: it makes no bar, and its id is not the next load's to delete.
    EXPECT_FALSE(Timers().timerDataDic.at(restored->timerDicID)->isAllianceToGiveHelpTimer);
    Hub().LoadMyAlliance();
    player.Settle();
    EXPECT_NE(TimerOn("rural_1"), nullptr) << "the next help-list load leaves the player's own timer";

    EXPECT_EQ(veteran.Faults(), 0);
}

TEST_F(AllianceHelpJourney, AMembersRequestIsHelpedByItsButtonAndTheRestByHelpAll) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Alliance", "Help & Gifts");
    EXPECT_TRUE(Shown("Help Hilde")) << "a member who asked before the player came";
    EXPECT_TRUE(Shown("Help All"));
    player.Tap("Help Hilde");
    const std::string one = LastBody("/api/auth/givehelptootherinalliance");
    EXPECT_THAT(one, HasSubstr("alliance_help_id"));
    EXPECT_THAT(one, HasSubstr(R"("scalevaluegivenbyuserinper":"50")"));
    // The player's help was the last one Hilde's Stronghold allows: her thanks come as a gift.
    EXPECT_TRUE(Shown("Alliance Gift Available.."));
    player.Tap("OK");
    EXPECT_FALSE(Shown("Help Hilde"));
    EXPECT_TRUE(Shown("No one has asked for help yet"));

    Control("/control/alliance/askhelp", R"({"user":"Osric","seconds":600})");
    Control("/control/alliance/askhelp", R"({"user":"Wenna","seconds":600})");
    EXPECT_TRUE(Shown("Help Osric"));
    player.Tap("Help All");
    EXPECT_THAT(LastBody("/api/auth/givehelptootherinalliance"), Not(HasSubstr("alliance_help_id")));
    EXPECT_FALSE(Shown("Help Osric"));
    EXPECT_FALSE(Shown("Help Wenna"));
    EXPECT_TRUE(Hub().timerLists.toGiveHelpTimerIDsList.empty());
}

// A gift comes when a request has had all its helps: Hilde's has had all but one, so the player's help earns it.
TEST_F(AllianceHelpJourney, AGiftAlertShowsItsBarWhichReturnsAfterARestartAndIsClaimedIntoTheInventory) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Alliance", "Help & Gifts", "Help Hilde");
    EXPECT_TRUE(Shown("Alliance Gift Available.."));
    player.Tap("OK");

    Restart();
    player.Tap("Alliance", "Help & Gifts", "Gifts");
    EXPECT_TRUE(Shown("Alliance Gift")) << "the gift list's own label";
    const progression::ShopManagerDeux& shop = *progression::ShopManagerDeux::instance;
    const auto owned = [&shop] {
        std::int64_t count = 0;
        for (const auto& [id, row] : shop.itemDataDic) {
            if (const progression::ShopItemScript* item = row.TryGet()) count += item->itemDataUnit.purchasedQuantity;
        }
        return count;
    };
    const std::int64_t before = owned();
    player.Tap("Claim");
    EXPECT_THAT(LastBody("/api/auth/claimgift"), HasSubstr("gift_id"));
    EXPECT_GT(owned(), before) << "the gift's items are owned";
    EXPECT_TRUE(Shown("x1")) << "the reward popup lists what came";
    EXPECT_TRUE(Hub().timerLists.toClaimGiftTimerIDsList.empty());
}

TEST_F(AllianceHelpJourney, AGiftFromThePlayerThemselvesBringsNoBarAndNoAlert) {
    player.Login("veteran@varnholt.test", "varnholt");
    Control("/control/alliance/gift", R"({"user":"veteran"})");
    EXPECT_FALSE(Shown("Alliance Gift Available.."));
    EXPECT_TRUE(Hub().timerLists.toClaimGiftTimerIDsList.empty());
}

}  // namespace
