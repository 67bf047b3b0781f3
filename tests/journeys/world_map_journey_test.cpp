// The kingdom map by the bar's Map button: it opens on the own castle with both windows fetched again, follows a
// long drag with new windows and the same pooled objects, stops zooming at its limits, goes to a cell and home,
// and hands back to the city, whose camera still answers the finger.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/requests/dashboard_manager.h"
#include "engine/scene/object.h"
#include "support/journey.h"
#include "world/cameras/camera_control_mod0.h"
#include "world/cameras/camera_manager.h"
#include "world/cameras/camera_rigs.h"
#include "world/cameras/camera_x.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/placement/kingdom_object_pool.h"

namespace {

using testing::HasSubstr;

class WorldMapJourney : public support::Journey {
protected:
    world::KingdomObjectHandler& Map() { return *world::KingdomObjectHandler::instance; }
    world::KingdomObjectPool& Pool() { return *world::KingdomObjectPool::instance; }
    engine::Object& Boom() { return *Map().cameraX->cameraBoom; }
    bool Loaded() { return Map().isTreesLoaded && Map().isElementsLoaded; }
    // The server's requests since the last call.
    std::string NewRequests() {
        const std::string body = server.Control().Get("/control/requests?since=" + std::to_string(seen_)).body;
        const auto at = body.rfind("\"last\":");
        if (at != std::string::npos) seen_ = std::stoll(body.substr(at + 7));
        return body;
    }
    // What the go-to does: the boom 3 short of the cell's centre, its height kept; at the starting height the
    // middle of the view is then on the cell.
    void GoTo(glm::ivec2 cell) {
        Boom().SetWorldPosition({cell.x + 0.5f - 3.0f, world::MapStartHeight(), cell.y + 0.5f - 3.0f});
        player.PlayUntil([&] { return Map().viewCell == cell; }, "the view on the cell");
        player.PlayUntil([&] { return Loaded(); }, "the windows around the cell");
    }

    long long seen_ = 0;
};

TEST_F(WorldMapJourney, TheMapOpensOnTheCastleFollowsTheFingerAndHandsBackToTheCity) {
    player.Login("veteran@varnholt.test", "varnholt");
    const core::DashboardInfo& info = core::DashboardManager::instance().dashBoardInfo;
    const glm::ivec2 castle{info.x_axis, info.y_axis};
    // The map woke with the scene: its windows came during the start, around the castle.
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(Map().rangeObj.min_x, castle.x - 20);
    NewRequests();

    player.Tap("Map");
    const std::string opened = NewRequests();
    EXPECT_THAT(opened, HasSubstr("getthetreesfrombigareas"));
    EXPECT_THAT(opened, HasSubstr("gettheallelementsfromkingdomview"));
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(Map().viewCell, castle);
    EXPECT_THAT(player.Texts(), testing::Contains("Welcome to VARNHOLT"));
    EXPECT_THAT(player.Texts(),
                testing::Contains("X : " + std::to_string(castle.x) + ", Y : " + std::to_string(castle.y)));
    ASSERT_TRUE(Map().myCastleGameObject.Alive());
    EXPECT_TRUE(Map().myCastleGameObject->ActiveInHierarchy());
    const std::size_t objects = Pool().ObjectCount();

    // A long drag up the screen: the map follows, new windows come, and the objects are reused.
    const world::PositionRange before = Map().rangeObj;
    for (int i = 0; i < 6; ++i) player.Drag({360.0f, 1000.0f}, {360.0f, 250.0f});
    player.PlayUntil([&] { return Loaded() && !(Map().rangeObj == before); }, "a window further on");
    EXPECT_THAT(NewRequests(), HasSubstr("gettheallelementsfromkingdomview"));
    EXPECT_NE(Map().viewCell, castle);

    // The go-to entry and the home button, at the camera's starting height.
    player.Tap("Coordinates");
    player.Type("GoToX", "480");
    player.Type("GoToY", "120");
    player.Tap("Go");
    player.PlayUntil([&] { return Map().viewCell == glm::ivec2(480, 120) && Loaded(); }, "the view on the cell typed");
    EXPECT_THAT(player.Texts(), testing::Contains("X : 480, Y : 120"));
    player.Tap("Home");
    player.PlayUntil([&] { return Map().viewCell == castle && Loaded(); }, "the view home");

    // Pinched in and out as far as it goes, the camera stays inside its heights.
    const world::CameraX& camera = *Map().cameraX;
    for (int i = 0; i < 12; ++i) player.Pinch({360.0f, 640.0f}, 1.1f);
    const float low = Boom().WorldPosition().y;
    EXPECT_GT(low, camera.minZoom);
    EXPECT_LT(low, camera.minZoom + 2.0f);
    for (int i = 0; i < 24; ++i) player.Pinch({360.0f, 640.0f}, 1.0f / 1.1f);
    const float high = Boom().WorldPosition().y;
    EXPECT_LT(high, camera.maxZoom);
    EXPECT_GT(high, camera.maxZoom - 2.0f);

    // Far away and home again: the view's cell follows the camera. A second trip needs no new objects.
    GoTo({480, 120});
    GoTo(castle);
    const std::size_t travelled = Pool().ObjectCount();
    GoTo({480, 120});
    GoTo(castle);
    EXPECT_EQ(Pool().ObjectCount(), travelled);
    EXPECT_GE(travelled, objects);

    // Back to the city: its camera takes the finger again.
    player.Tap("City");
    const world::CameraControlMod0* city =
        world::CameraManager::instance->castleCameraParent->GetComponent<world::CameraControlMod0>();
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(city->IsActiveAndEnabled());
    const glm::vec3 from = city->Owner().WorldPosition();
    player.Drag({300.0f, 700.0f}, {450.0f, 700.0f});
    EXPECT_NE(city->Owner().WorldPosition(), from);
    EXPECT_FALSE(Map().myCastleGameObject->ActiveInHierarchy());
}

}  // namespace

namespace {

TEST_F(WorldMapJourney, AMarchStartedElsewhereIsDrawnFromThePushAndTheMapComesBackAfterARestart) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Map");
    // Brand's castle and Maren's, a few cells from the own castle.
    GoTo({251, 324});
    const glm::vec3 brand{254.5f, 1.0f, 327.5f}, maren{248.5f, 1.0f, 321.5f};
    EXPECT_FALSE(Pool().AttackLineExists(brand, maren));
    const support::ControlAnswer started =
        server.Control().Post("/control/kingdom/march", R"({"from":"Brand","to":"Maren"})");
    ASSERT_EQ(started.status, 200) << started.body;
    player.PlayUntil([&] { return Loaded() && Pool().AttackLineExists(brand, maren); }, "the new march's line");

    player.Restart();
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    player.Tap("Map");
    const core::DashboardInfo& info = core::DashboardManager::instance().dashBoardInfo;
    EXPECT_EQ(Map().viewCell, glm::ivec2(info.x_axis, info.y_axis));
    EXPECT_TRUE(Loaded());
}

}  // namespace
