// The kingdom map within its budget: a window of 2,000 elements with a hundred marches draws in at most a
// hundred calls, and travelling from one edge of the kingdom to the other and back leaves the objects and the
// heap where the first trip left them.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/heap_counter.h"
#include "engine/scene/object.h"
#include "support/journey.h"
#include "support/map_crowd.h"
#include "world/cameras/camera_rigs.h"
#include "world/cameras/camera_x.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/kingdom/kingdom_requests.h"
#include "world/placement/kingdom_object_pool.h"

namespace {

class WorldMapBudgetJourney : public support::Journey {
protected:
    void SetUp() override {
        player.Login("veteran@varnholt.test", "varnholt");
        player.Tap("Map");
    }
    void TearDown() override {
        world::KingdomRequests::send = world::KingdomRequests::SendThroughPipeline;
        support::Journey::TearDown();
    }
    world::KingdomObjectHandler& Map() { return *world::KingdomObjectHandler::instance; }
    world::KingdomObjectPool& Pool() { return *world::KingdomObjectPool::instance; }
    void Look(glm::ivec2 cell) {
        engine::Object& boom = *Map().cameraX->cameraBoom;
        boom.SetWorldPosition({cell.x + 0.5f - 3.0f, world::MapStartHeight(), cell.y + 0.5f - 3.0f});
        player.PlayUntil([&] { return Map().viewCell == cell; }, "the view on the cell");
        player.PlayUntil([&] { return Map().isTreesLoaded && Map().isElementsLoaded; }, "the windows around it");
    }
};

TEST_F(WorldMapBudgetJourney, TwoThousandElementsAndAHundredMarchesDrawInAHundredCalls) {
    support::ServeMapCrowd(player);
    ASSERT_EQ(Map().kingdomElementsData->data.size(), 2000u);
    EXPECT_EQ(Pool().UnitOf(world::KingdomObjectType::AttackLines)->activeObjects.size(), 100u);
    player.Advance(std::chrono::seconds(1));
    player.Stats();
    const support::PlayerStats stats = player.Stats();
    EXPECT_LE(stats.drawCalls, 100);
    EXPECT_EQ(stats.faults, 0);
}

TEST_F(WorldMapBudgetJourney, EdgeToEdgeAndBackTwiceLeavesObjectsAndHeapWhereTheFirstTripLeftThem) {
    const glm::ivec2 home = Map().viewCell;
    const auto trip = [&] {
        Look({8, 300});
        Look({591, 300});
        Look({300, 8});
        Look({300, 591});
        Look(home);
    };
    trip();
    player.Advance(std::chrono::seconds(1));
    const std::size_t objects = Pool().ObjectCount();
    const std::int64_t heap = engine::Heap().liveBytes;
    trip();
    trip();
    player.Advance(std::chrono::seconds(1));
    EXPECT_EQ(Pool().ObjectCount(), objects);
    // Answers and labels come and go; the objects are what would grow.
    // Under the sanitizers they own operator new, and the heap is not counted.
    if (engine::HeapCounting()) {
        EXPECT_LE(static_cast<double>(engine::Heap().liveBytes), static_cast<double>(heap) * 1.02);
    }
}

}  // namespace
