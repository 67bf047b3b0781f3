// The map's window rule, its big areas and its lookups by cell.
#include <gtest/gtest.h>

#include "world/kingdom/kingdom_api.h"
#include "world/kingdom/kingdom_map_fixture.h"

namespace {

using testing_support::KingdomMapTest;
using world::PositionRange;

TEST_F(KingdomMapTest, AWindowIsHalfItsSizeEachWayAndClampedToTheKingdomOnlyWhereItCrosses) {
    Kingdom();
    struct Case {
        glm::vec3 centre;
        int rangeX;
        PositionRange expected;  // min_x, max_y, min_y, max_x
    };
    // The centre is floored to a cell and half the size, in whole numbers, goes each way: x 2.5 is
    // cell 2, so size 10 gives -3 to 7, and the minimum is raised to 0. Size 5 halves to 2, hence
    // 48 to 52. The world's z supplies the cell's y: 50.5 gives 45 to 55.
    const Case cases[] = {
        {{2.5f, 0.0f, 50.5f}, 10, {0, 55, 45, 7}},    // clamped on the left only
        {{50.5f, 0.0f, 50.5f}, 5, {48, 55, 45, 52}},  // an odd size is the even one below it
        {{50.5f, 0.0f, 50.5f}, 4, {48, 55, 45, 52}},   {{50.5f, 0.0f, 50.5f}, 1, {50, 55, 45, 50}},  // one column
        {{-40.0f, 0.0f, 50.5f}, 10, {0, 55, 45, -35}},  // far outside: min above max, sent as it is
        {{98.9f, 0.0f, 50.5f}, 10, {93, 55, 45, 99}},
    };
    // The y size stays at 10, so a difference between the cases comes from x alone.
    for (const Case& c : cases) {
        const PositionRange range = handler->ComputeRange(c.centre, c.rangeX, 10);
        EXPECT_EQ(range, c.expected) << c.centre.x << " / " << c.rangeX << ": " << range.ToString();
    }
    EXPECT_EQ(Range(1, 2, 3, 4).ToString(), "1 2 3 4");
}

TEST_F(KingdomMapTest, BeforeTheKingdomIsKnownAWindowHoldsCellZeroOrNothing) {
    // The bounds are still zero here: cell 0 with size 10 spans -5 to 5, and both ends are clamped
    // to 0.
    EXPECT_EQ(handler->ComputeRange({0.5f, 0.0f, 0.5f}, 10, 10), Range(0, 0, 0, 0));
    // Cell 50 spans 45 to 55. The maximum drops to 0 while the minimum, already above the lower
    // bound, stays at 45, so the window is inverted and holds no cell.
    const PositionRange away = handler->ComputeRange({50.5f, 0.0f, 50.5f}, 10, 10);
    EXPECT_GT(away.min_x, away.max_x);
}

TEST_F(KingdomMapTest, TheBigAreasSetTheBoundsTheHalfExtentsTheGroundAndTheMarkers) {
    engine::Object& ground = engine::CreateObject("Ground");
    ground.SetLocalPosition({5.0f, -0.2f, 5.0f});
    engine::Object& volcano = engine::CreateObject("Volcano");
    volcano.SetLocalPosition({0.0f, 0.7f, 0.0f});
    handler->ground = ground;
    handler->volcano = volcano;
    BigAreas(R"({"data":[
        {"element_id":"kingdom","min_x":10,"min_y":10,"max_x":110,"max_y":60},
        {"element_id":"volcanic","min_x":20,"min_y":30,"max_x":41,"max_y":50},
        {"element_id":"desert","min_x":60,"min_y":12,"max_x":70,"max_y":20}]})");
    EXPECT_EQ(handler->kingdom_min_x, 10);
    EXPECT_EQ(handler->kingdom_max_y, 60);
    // (110 - 10) / 2 is 50 and (60 - 10) / 2 is 25. The midpoint of the same row would be (60,
    // 35).
    EXPECT_EQ(handler->kingdomCentre, glm::vec2(50.0f, 25.0f));  // half the extent, not offset by the minimum
    // x and z match the kingdom row's minimums, while the height set above is kept.
    EXPECT_EQ(ground.WorldPosition(), glm::vec3(10.0f, -0.2f, 10.0f));
    // The midpoint is halved in whole numbers and then moved half a cell: (20 + 41) / 2 gives 30,
    // so x is 30.5, and (30 + 50) / 2 gives 40, so z is 40.5.
    EXPECT_EQ(volcano.WorldPosition(), glm::vec3(30.5f, 0.7f, 40.5f));
    const auto& areas = handler->bigAreaData->data;
    EXPECT_EQ(areas[0].customElementName, "Plains");
    EXPECT_EQ(areas[0].objectType, world::KingdomObjectType::Ground);
    EXPECT_EQ(areas[1].customElementName, "Volcanic Region");
    EXPECT_EQ(areas[2].objectType, world::KingdomObjectType::DesertRegion);
    for (const auto& area : areas) EXPECT_TRUE(area.isBigArea);
}

// The rows overlap on purpose, so each lookup shows which list, and which row within a list, takes
// precedence.
TEST_F(KingdomMapTest, ACellGivesItsElementElseItsTreeElseItsRegionElseTheKingdom) {
    BigAreas(R"({"data":[
        {"_id":"volcanic","element_id":"volcanic","min_x":60,"min_y":60,"max_x":80,"max_y":80},
        {"_id":"kingdom","element_id":"kingdom","min_x":0,"min_y":0,"max_x":99,"max_y":99}]})");
    const PositionRange window = Range(0, 0, 20, 20);
    Elements(R"({"data":[
        {"_id":"hill","element_id":"mountains","min_x":4,"min_y":4,"max_x":6,"max_y":6,"center_x":5,"center_y":5},
        {"_id":"under","element_id":"skulls","min_x":6,"min_y":6,"max_x":6,"max_y":6,"center_x":6,"center_y":6},
        {"_id":"far","element_id":"skulls","min_x":40,"min_y":40,"max_x":40,"max_y":40,"center_x":40,"center_y":40}]})",
             window);
    // Two rows, though the answer says three: only the rows there are count.
    Trees(R"({"total":3,"data":[
        {"_id":"wood","element_id":"trees","min_x":8,"min_y":8,"max_x":9,"max_y":9},
        {"_id":"cacti","element_id":"throny_trees","min_x":5,"min_y":5,"max_x":12,"max_y":12}]})",
          window);
    const auto idAt = [&](int x, int y) {
        const world::KingdomElementsDataUnit* row = handler->GetObjectAtPosition({x, y});
        return row != nullptr ? row->_id : std::string("none");
    };
    // The cell is the hill's far corner, so a row's maximums count as covered. The skulls row on
    // the same cell loses because it comes later.
    EXPECT_EQ(idAt(6, 6), "hill");   // the first row that covers the cell
    EXPECT_EQ(idAt(40, 40), "far");  // outside the window it was asked for, still found
    // Both tree rows cover this cell and the earlier one wins; (11, 5) below lies only in the
    // second.
    EXPECT_EQ(idAt(8, 9), "wood");
    EXPECT_EQ(idAt(11, 5), "cacti");
    // The region and the kingdom both cover this cell, and the region is preferred.
    EXPECT_EQ(idAt(70, 61), "volcanic");
    EXPECT_EQ(idAt(30, 30), "kingdom");
    // The kingdom row is the fallback once nothing else matches; its own bounds are not tested
    // against the cell.
    EXPECT_EQ(idAt(-5, 300), "kingdom");  // also outside the kingdom
    EXPECT_EQ(world::KingdomObjectHandler::GetElementNameFromKingdomCoord(handler->GetObjectAtPosition({8, 8})),
              "Forest Tree");
    EXPECT_EQ(world::KingdomObjectHandler::GetElementNameFromKingdomCoord(handler->GetObjectAtPosition({10, 11})),
              "Cactus");
    // A null row is valid input here and reads as plain ground.
    EXPECT_EQ(world::KingdomObjectHandler::GetElementNameFromKingdomCoord(nullptr), "Plains");
    // The JSON has no type field; the type is derived from `element_id`.
    EXPECT_EQ(handler->GetObjectAtPosition({8, 8})->objectType, world::KingdomObjectType::Trees);
}

TEST_F(KingdomMapTest, WithoutAKingdomRowAnUncoveredCellIsNothing) {
    BigAreas(R"({"data":[{"element_id":"desert","min_x":1,"min_y":1,"max_x":2,"max_y":2}]})");
    // The fallback needs a kingdom row, so callers must be ready for null when the big areas hold
    // none.
    EXPECT_EQ(handler->GetObjectAtPosition({50, 50}), nullptr);
    EXPECT_NE(handler->GetObjectAtPosition({1, 2}), nullptr);
}

TEST_F(KingdomMapTest, ATeleportMovesTheOwnCastleAndTheSignedInCellButNotTheCamera) {
    handler->TeleportSuccess({41, 17});
    // The castle stands at the middle of its cell, half a cell in on x and z, at height 1. The
    // signed-in player's record below keeps the whole cell numbers.
    EXPECT_EQ(handler->myCastle, glm::vec3(41.5f, 1.0f, 17.5f));
    EXPECT_EQ(core::DashboardManager::instance().dashBoardInfo.x_axis, 41);
    EXPECT_EQ(core::DashboardManager::instance().dashBoardInfo.y_axis, 17);
}

}  // namespace

namespace {

TEST_F(KingdomMapTest, TheBigAreasAnswerAsksForBothWindowsAroundTheOwnCastle) {
    ASSERT_EQ(sent.size(), 1u);  // the big areas, when the map started
    EXPECT_EQ(sent[0].address, APIConst::GET_KINGDOM_COORDINATES());
    // Set before the answer is delivered, because the two windows are computed from the castle's
    // position when the big areas arrive.
    handler->myCastle = {40.5f, 1.0f, 3.5f};
    sent[0].onAnswer(R"({"success":true,"data":[{"element_id":"kingdom","min_x":0,"min_y":0,"max_x":99,"max_y":99}]})");
    ASSERT_EQ(sent.size(), 3u);
    // The castle is in cell (40, 3) and the fixture's load size is 10: x runs from 35 to 45, y
    // from -2 to 8 with the minimum raised to 0.
    EXPECT_EQ(sent[1].address, APIConst::GET_TREES_API() + "?min_x=35&min_y=0&max_x=45&max_y=8");
    EXPECT_EQ(sent[2].address, APIConst::GET_KINGDOM_ELEMENTS_COORDINATES() + "?min_x=35&min_y=0&max_x=45&max_y=8");
    // Sending the requests is not enough: each flag turns true when its own answer has been
    // handled.
    EXPECT_FALSE(handler->isTreesLoaded);
    EXPECT_FALSE(handler->isElementsLoaded);

    // The elements answer is placed against the window its own request asked for, whenever it comes.
    sent[2].onAnswer(R"({"success":true,"data":[{"element_id":"skulls","min_x":44,"min_y":8,"max_x":44,"max_y":8,
        "center_x":44,"center_y":8}]})");
    // The elements are answered before the trees, so neither load may depend on the other having
    // finished. The skull's cell (44, 8) lies on the window's last row and still gets an object
    // from the pool.
    EXPECT_TRUE(handler->isElementsLoaded);
    EXPECT_EQ(pool->UnitOf(world::KingdomObjectType::Skull)->activeObjects.size(), 1u);
    sent[1].onAnswer(R"({"success":true,"total":0})");  // lists it lacks read as empty
    EXPECT_TRUE(handler->isTreesLoaded);
}

}  // namespace
