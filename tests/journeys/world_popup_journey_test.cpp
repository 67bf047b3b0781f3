// A tap on the map opens the popup of what covers the cell, with that kind's buttons; a rally from a player in no
// alliance is refused; a drag closes the popup.
#include <gmock/gmock.h>

#include "journeys/world_popup_journey.h"
#include "support/screen_registry.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using world::KingdomObjectType;

class PopupJourney : public world_journey::MapJourney {};

const bool kMapScreens = [] {
    support::RegisterTappedScreen("kingdom map", "veteran@varnholt.test", {"Map"});
    support::RegisterTappedScreen("map bookmarks", "veteran@varnholt.test", {"Map", "Bookmarks"});
    support::RegisterTappedScreen("map go-to", "veteran@varnholt.test", {"Map", "Coordinates"});
    // The tile popup of the own castle, tapped where the map camera shows it.
    support::RegisterScreen("map tile popup", support::ScreenClient::Game, [](support::Player& player) {
        player.Login("veteran@varnholt.test", "varnholt");
        player.Tap("Map");
        player.PlayUntil([] { return world::KingdomInputUI::MapLoaded(); }, "the map's two windows");
        const engine::Camera& camera = *world::CameraManager::instance->mainCamera;
        const glm::vec3 castle = world::KingdomObjectHandler::instance->myCastle;
        player.TapAt(glm::vec2(camera.WorldToScreen({castle.x, 0.0f, castle.z})));
    });
    // The largest tile popup: another player's castle, with its five buttons in two rows; and a castle that no
    // player holds, which has no one to write to.
    for (const bool held : {true, false}) {
        support::RegisterScreen(
            held ? "map castle popup" : "map unclaimed castle popup", support::ScreenClient::Game,
            [held](support::Player& player) {
                player.Login("veteran@varnholt.test", "varnholt");
                player.Tap("Map");
                player.PlayUntil([] { return world::KingdomInputUI::MapLoaded(); }, "the map's two windows");
                const std::string me = core::DashboardManager::instance().logIn_id;
                glm::ivec2 cell{0};
                for (const auto& element : world::KingdomRequests::kingdomElementsData->data) {
                    if (element.objectType == KingdomObjectType::UserCastle && element.userkingdomdata.user_id != me &&
                        element.userkingdomdata.HasLord() == held) {
                        cell = {element.center_x, element.center_y};
                        break;
                    }
                }
                world_journey::GoToCell(player, cell, "the map around the castle");
                const engine::Camera& camera = *world::CameraManager::instance->mainCamera;
                player.TapAt(
                    glm::vec2(camera.WorldToScreen(world::KingdomInputUI::GetCellPositionFromCoordinates(cell, 0.0f))));
            });
    }
    return true;
}();

TEST_F(PopupJourney, EachKindOfElementGetsItsOwnButtons) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const std::string me = core::DashboardManager::instance().logIn_id;

    TapCell(OwnCell());
    EXPECT_THAT(PopupButtons(), ElementsAre("ActivatePeaceShield"));
    EXPECT_THAT(player.Texts(), Contains(HasSubstr(core::DashboardManager::instance().userName)));

    // A castle that no player holds has a name but no one to write to: no mail.
    const auto* unclaimed = Find([&](const auto& element) {
        return element.objectType == KingdomObjectType::UserCastle && !element.userkingdomdata.HasLord();
    });
    ASSERT_NE(unclaimed, nullptr);
    TapCell({unclaimed->center_x, unclaimed->center_y});
    EXPECT_THAT(PopupButtons(), ElementsAre("Attack", "Scout", "Rally", "PlayerProfile"));

    const auto* enemy = Find([&](const auto& element) {
        return element.objectType == KingdomObjectType::UserCastle && element.userkingdomdata.user_id != me &&
               element.userkingdomdata.HasLord();
    });
    ASSERT_NE(enemy, nullptr);
    const glm::ivec2 enemyCell{enemy->center_x, enemy->center_y};
    TapCell(enemyCell);
    EXPECT_THAT(PopupButtons(), ElementsAre("Attack", "Scout", "Rally", "PlayerProfile", "Mail"));
    player.Tap("Rally");
    // The veteran leads an alliance but has no hall of war.
    EXPECT_TRUE(Shown("Build a hall of war first to start rally"));
    player.Tap("OK");
    EXPECT_FALSE(PopupShown()) << "a button closes the popup";

    struct Kind {
        KingdomObjectType type;
        std::vector<std::string> buttons;
    };
    const Kind kinds[] = {
        {KingdomObjectType::Monsters, {"Attack"}},
        {KingdomObjectType::ResourceTile, {"Attack"}},
        {KingdomObjectType::Mountain, {"Teleport (off)", "SetEncampment (off)"}},
    };
    for (const Kind& kind : kinds) {
        const auto* element = FindKind(kind.type);
        ASSERT_NE(element, nullptr) << static_cast<int>(kind.type);
        const std::string name = element->customElementName;
        TapCell({element->min_x, element->min_y});
        EXPECT_EQ(PopupButtons(), kind.buttons) << name;
        EXPECT_THAT(player.Texts(), Contains(name));
    }

    // A drag closes it.
    player.Drag({360.0f, 900.0f}, {360.0f, 700.0f});
    EXPECT_FALSE(PopupShown());
}

TEST_F(PopupJourney, TheCentreIsNotYetToBeFoughtFor) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const glm::ivec2 centre{static_cast<int>(Map().kingdomCentre.x), static_cast<int>(Map().kingdomCentre.y)};
    TapCell(centre);
    const auto* pillar = FindKind(KingdomObjectType::DragonPillarPrefab);
    ASSERT_NE(pillar, nullptr);
    TapCell({pillar->center_x, pillar->center_y});
    EXPECT_THAT(PopupButtons(), ElementsAre("Attack (off)"));
    EXPECT_TRUE(Shown("Centre Battles COMING SOON.."));
}

}  // namespace
