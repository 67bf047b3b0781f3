// From a rival's castle to the set-out screen: the troops listed, the march filled automatically with the hero,
// the player's own peace shield warned of, and the attack as it leaves.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "army/troops/troop_data_unit.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "journeys/world_popup_journey.h"
#include "marches/set_out/troop_attack_set_out.h"
#include "support/screen_registry.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace {

using world::KingdomObjectType;

// The first castle of another player in the map's elements window.
const world::KingdomElementsDataUnit* RivalCastle() {
    // Null until the map has its first answer. The pointer returned leads into that answer's own
    // rows, so callers copy the cell or the id out of it before the map moves and new rows take
    // their place.
    const auto& answer = world::KingdomRequests::kingdomElementsData;
    if (!answer) return nullptr;
    const std::string me = core::DashboardManager::instance().logIn_id;
    for (const auto& element : answer->data) {
        if (element.objectType == KingdomObjectType::UserCastle && element.userkingdomdata.user_id != me) {
            return &element;
        }
    }
    return nullptr;
}

// Usable only once the running client has created the set-out screen, since the instance is
// dereferenced as it is.
marches::TroopAttackSetOut& SetOut() { return *marches::TroopAttackSetOut::instance; }

// The lambda runs while the program's globals are initialised, which puts the screen in the
// registry before main. The constant exists to give that call a place to run.
const bool kSetOutScreen = [] {
    // The set-out screen for an attack on another player's castle, with its troops listed.
    support::RegisterScreen("march set-out", support::ScreenClient::Game, [](support::Player& player) {
        player.Login("veteran@varnholt.test", "varnholt");
        player.Tap("Map");
        player.PlayUntil([] { return world::KingdomInputUI::MapLoaded(); }, "the map's two windows");
        const auto* rival = RivalCastle();
        if (rival == nullptr) throw support::DriverError("no rival castle near the player");
        // A copy, because the jump below may bring a new answer and with it new rows.
        const glm::ivec2 cell{rival->center_x, rival->center_y};
        player.Tap("Coordinates");
        player.Type("GoToX", std::to_string(cell.x));
        player.Type("GoToY", std::to_string(cell.y));
        player.Tap("Go");
        // The map already counted as loaded before the jump, so without this second the wait below
        // could pass at once on the old window.
        player.Advance(std::chrono::seconds(1));
        player.PlayUntil([] { return world::KingdomInputUI::MapLoaded(); }, "the map around the castle");
        const engine::Camera& camera = *world::CameraManager::instance->mainCamera;
        // The cell is turned into a world position and then into a screen point. That works only
        // after the jump, when the camera stands where the tap will be made.
        player.TapAt(
            glm::vec2(camera.WorldToScreen(world::KingdomInputUI::GetCellPositionFromCoordinates(cell, 0.0f))));
        player.Tap("Attack");
        player.PlayUntil([] { return !SetOut().attackObjects.empty(); }, "the troops to choose from");
    });
    return true;
}();

class SetOutJourney : public world_journey::MapJourney {
protected:
    static bool ScreenShown() { return SetOut().attackScreen->ActiveInHierarchy(); }

    // Leaves the set-out screen open with its troops listed and rivalId filled in. It returns void
    // because ASSERT_NE needs that.
    void OpenOnRival() {
        const auto* rival = RivalCastle();
        ASSERT_NE(rival, nullptr);
        // Kept for the request body checked at the end, long after the row it comes from may have
        // been replaced.
        rivalId = rival->userkingdomdata.user_id;
        TapCell({rival->center_x, rival->center_y});
        player.Tap("Attack");
        player.PlayUntil([] { return !SetOut().attackObjects.empty(); }, "the troops to choose from");
    }

    std::string rivalId;
};

TEST_F(SetOutJourney, AnAttackWithEveryTroopAndTheHeroAsksBeforeItBreaksTheOwnShield) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    // The player's own castle offers the shield. It has to be up before the attack, or there would
    // be nothing to warn of.
    TapCell(OwnCell());
    player.Tap("ActivatePeaceShield");
    player.Tap("Use Peace Shield (5 minutes)");
    ASSERT_TRUE(world::PeaceShieldManager::OwnShieldUp());

    OpenOnRival();
    EXPECT_TRUE(ScreenShown());
    EXPECT_TRUE(Shown("0%"));
    player.Tap("Select all");
    player.Tap("Send hero");
    EXPECT_GT(SetOut().totalTroopsSelected(), 0);
    EXPECT_TRUE(Shown("100%")) << "the veteran's army fits in one march";

    player.Tap("Attack");
    EXPECT_TRUE(Shown("!!Peace Shield is On!! If you continue to attack Peace Shield will BREAK OFF.."));
    player.Tap("Cancel");
    EXPECT_TRUE(ScreenShown()) << "Cancel sends nothing and keeps the choice";
    // An empty body stands for a request that was never sent, which tells a held-back attack from
    // one sent with other contents.
    EXPECT_EQ(LastBody("/api/auth/scheduleforattacktonotheruser"), "");

    // What leaves: every chosen kind, and the hero by its record and key.
    const army::Hero& hero = *army::HeroManager::instance->selectedHero;
    // Built from the rows on the screen before the attack is sent, while the selection still
    // stands. Two chosen kinds give {...},{...}: the comma is put in front of an entry only when
    // the string already holds one. The doubled braces are fmt's way of writing a single brace.
    std::string troops;
    for (const auto& row : SetOut().attackObjects) {
        // Kinds with nothing selected are left out, as the request lists only troops that march.
        if (row->mTroopCountSelected <= 0) continue;
        troops +=
            (troops.empty() ? "" : ",") + fmt::format(R"({{"troop_statistics_id":"{}","troop_trained_id":"{}",)"
                                                      R"("troops_count":{}}})",
                                                      row->troopDataUnit->troopID, row->troopDataUnit->trainedTroopsID,
                                                      row->mTroopCountSelected);
    }
    player.Tap("Attack");
    player.Tap("Continue");
    // The whole body is compared as text, so the order of the keys, the spacing and the order of
    // the troop rows all count. A change to how the client writes the request has to be matched
    // here.
    EXPECT_EQ(LastBody("/api/auth/scheduleforattacktonotheruser"),
              fmt::format(R"({{"other_user_id":"{}","user_hero_id":"{}","hero_stat_key":"{}","attackresources":[{}]}})",
                          rivalId, hero.currentData->data._id, hero.currentData->data.herostatdata.stats_key, troops));
    EXPECT_FALSE(ScreenShown()) << "the march has started: back to the map";
    EXPECT_TRUE(world::KingdomInputUI::instance->kingdomViewScreen->ActiveInHierarchy());
    // The reference was bound before the attack, so this reads the same hero even if the manager
    // has since selected another.
    EXPECT_FALSE(hero.isAvailable);
    EXPECT_FALSE(world::PeaceShieldManager::OwnShieldUp()) << "attacking breaks the shield";
}

TEST_F(SetOutJourney, TheBackButtonLeadsToTheMap) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    OpenOnRival();
    player.Tap("Back");
    // Both halves are checked: the set-out screen has to close and the map has to be the active
    // view again.
    EXPECT_FALSE(ScreenShown());
    EXPECT_TRUE(world::KingdomInputUI::instance->kingdomViewScreen->ActiveInHierarchy());
}

}  // namespace
