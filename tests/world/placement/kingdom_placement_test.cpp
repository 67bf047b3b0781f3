// The placement of the window answers with pooled objects, and the march lines.
#include <gtest/gtest.h>

#include <set>

#include "world/kingdom/kingdom_map_fixture.h"
#include "world/map_objects/attack_line.h"
#include "world/placement/map_object_setup.h"

namespace {

using testing_support::KingdomMapTest;
using world::KingdomObjectType;

// Collects the cells of the unit's active objects and checks on the way that each one is shown.
// Two objects on one cell fold into one entry, so a set as large as the expected number also
// proves that no cell is doubled.
std::set<std::pair<int, int>> CellsInUse(world::KingdomObjectPool& pool, world::KingdomObjectPool::PoolUnit& unit) {
    std::set<std::pair<int, int>> cells;
    for (const auto& handle : unit.activeObjects) {
        const glm::ivec2 cell = pool.CellOf(unit.type, *handle);
        cells.insert({cell.x, cell.y});
        EXPECT_TRUE(handle->ActiveSelf());
    }
    return cells;
}

// Writes one element row as JSON. Both corners belong to the rectangle, and the centre is rounded
// down by integer division: 10 to 14 by 10 to 11 has its centre at (12, 10). The extra text goes
// in just before the closing brace, so it must start with its own comma.
std::string Rect(const char* kind, int minX, int minY, int maxX, int maxY, const std::string& more = "") {
    return std::string(R"({"element_id":")") + kind + R"(","min_x":)" + std::to_string(minX) + R"(,"min_y":)" +
           std::to_string(minY) + R"(,"max_x":)" + std::to_string(maxX) + R"(,"max_y":)" + std::to_string(maxY) +
           R"(,"center_x":)" + std::to_string(minX + (maxX - minX) / 2) + R"(,"center_y":)" +
           std::to_string(minY + (maxY - minY) / 2) + more + "}";
}

// Wraps rows that the caller has already joined with commas. The total is written as 1 however
// many rows there are, so the expectations go by the rows in the data list.
std::string Answer(const std::string& rows) {
    return R"({"total":)" + std::to_string(1) + R"(,"data":[)" + rows + "]}";
}

TEST_F(KingdomMapTest, TreesFillTheirRectanglesAndFollowTheWindowWithTheSameObjects) {
    Kingdom();
    auto& forest = Unit(KingdomObjectType::ForestTree);
    // Columns 10 to 14 and rows 10 to 11, corners included, are 5 x 2 = 10 cells, one tree for
    // each.
    const std::string answer = Answer(Rect("trees", 10, 10, 14, 11));
    Trees(answer, Range(10, 10, 19, 19));
    EXPECT_EQ(CellsInUse(*pool, forest).size(), 10u);
    EXPECT_EQ(forest.count, 10);  // two made at the start, eight more as the rectangle needed them
    std::vector<engine::Object*> first;
    first.reserve(forest.activeObjects.size());
    for (const auto& handle : forest.activeObjects) first.push_back(handle.TryGet());

    // The same window again: every tree stays where it is.
    Trees(answer, Range(10, 10, 19, 19));
    // The pointers are compared in list order, which is stricter than comparing cells: trees that
    // had been swapped among the same ten cells would fail here.
    std::vector<engine::Object*> again;
    again.reserve(forest.activeObjects.size());
    for (const auto& handle : forest.activeObjects) again.push_back(handle.TryGet());
    EXPECT_EQ(again, first);

    // One column on: the column that left is hidden and its trees stand in the column that came in.
    Trees(Answer(Rect("trees", 11, 10, 15, 11)), Range(11, 10, 20, 19));
    // The rectangle now covers columns 11 to 15. Two trees leave column 10 and two are needed in
    // column 15, so the ten existing objects are enough and the count must not rise.
    const auto cells = CellsInUse(*pool, forest);
    EXPECT_EQ(cells.size(), 10u);
    EXPECT_FALSE(cells.contains({10, 10}));
    EXPECT_TRUE(cells.contains({15, 11}));
    EXPECT_EQ(forest.count, 10);
    // Active and spare objects together must still make ten, so a tree taken out of one list has
    // to turn up in the other.
    EXPECT_EQ(forest.activeObjects.size() + forest.inactiveObjects.size(), 10u);
    for (const auto& spare : forest.inactiveObjects) EXPECT_FALSE(spare->ActiveSelf());
    EXPECT_TRUE(handler->isTreesLoaded);
}

TEST_F(KingdomMapTest, EachElementGetsItsObjectNameAndKind) {
    Kingdom();
    // The order of these rows matters: the expected names and kinds further down are matched to
    // them by index.
    const std::string rows[] = {
        Rect("lakes", 1, 1, 4, 3),
        Rect("lakes", 6, 1, 9, 4),
        Rect("lakes", 1, 6, 6, 10),
        Rect("lakes", 8, 6, 9, 7),
        Rect("mountains", 12, 1, 14, 3),
        Rect("center", 16, 1, 16, 1),
        Rect("user", 12, 6, 12, 6,
             R"(,"userkingdomdata":{"user_id":"u2","userdetail":{"username":"Maren","alliance_tag":"OAK"}})"),
        Rect("user", 14, 6, 14, 6,
             R"(,"userkingdomdata":{"user_id":"u3","userdetail":{"username":"Edda","alliance_tag":""}})"),
        Rect("resource_tiles", 16, 6, 16, 6, R"(,"resourcetilekingdomsdata":{"resource_tile_name":"gold","level":4})"),
        Rect("resource_tiles", 17, 6, 17, 6,
             R"(,"resourcetilekingdomsdata":{"resource_tile_name":"mithril","level":4})"),
        Rect("dragons", 18, 6, 18, 6),
    };
    std::string all;
    for (const std::string& row : rows) all += (all.empty() ? "" : ",") + row;
    Elements(Answer(all), Range(0, 0, 19, 19));
    const auto& placed = handler->kingdomElementsData->data;
    // The sizes in the remarks are the maximum less the minimum, not the number of cells: the
    // first lake runs from x 1 to 4 and y 1 to 3, which gives (3, 2).
    const std::pair<std::string, KingdomObjectType> expected[] = {
        {"Pond", KingdomObjectType::Lake},    // (3, 2): the small size of this scene
        {"Lake", KingdomObjectType::Lake},    // (3, 3)
        {"Lagoon", KingdomObjectType::Lake},  // (5, 4)
        {"Lake", KingdomObjectType::Lake},    // (1, 1) matches none: shown as a medium lake
        {"Mountain", KingdomObjectType::Mountain},
        {"CENTRE, FIGHT FOR KING!", KingdomObjectType::DragonPillarPrefab},
        {"[OAK] Maren", KingdomObjectType::UserCastle},
        {"Edda", KingdomObjectType::UserCastle},
        {"Gold (Level: 4)", KingdomObjectType::ResourceTile},
        {"", KingdomObjectType::ForestTree},  // an unknown resource: no object, no name, no kind
        {"", KingdomObjectType::ForestTree},  // an unknown element: nothing
    };
    // This has to stop the test when the sizes differ, because the loop below reads both lists
    // with the same index.
    ASSERT_EQ(placed.size(), std::size(expected));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].customElementName, expected[i].first) << i;
        EXPECT_EQ(placed[i].objectType, expected[i].second) << i;
    }
    const auto& lakes = Unit(KingdomObjectType::Lake);
    ASSERT_EQ(lakes.activeObjects.size(), 4u);
    // The lake's extents become its x and y scale while z stays 1. The mountain, 2 by 2 in extent,
    // is scaled by 2 on all three axes.
    EXPECT_EQ(lakes.activeObjects[0]->LocalScale(), glm::vec3(3.0f, 2.0f, 1.0f));
    EXPECT_EQ(Unit(KingdomObjectType::Mountain).activeObjects[0]->LocalScale(), glm::vec3(2.0f));
    // The row's kind is the general ResourceTile, but its object comes from the unit of the
    // resource it names, here Gold.
    EXPECT_EQ(Unit(KingdomObjectType::Gold).activeObjects.size(), 1u);
    EXPECT_EQ(Unit(KingdomObjectType::UserCastle).activeObjects.size(), 2u);
    EXPECT_TRUE(handler->isElementsLoaded);
}

TEST_F(KingdomMapTest, AMonsterStandsOnItsFirstCornerAndWalksItsRectangle) {
    Kingdom();
    // The level is fixed at 3 and the name is sent as it stands. Underscores in it must come out
    // as blanks in the shown name, as "Angel_of_Death" does below.
    const auto monster = [](const char* kind, int minX, int minY, int maxX, int maxY, const char* name) {
        return Rect(kind, minX, minY, maxX, maxY,
                    std::string(R"(,"monsterkingdomsdata":{"monster_name":")") + name + R"(","level":3})");
    };
    Elements(Answer(monster("monsters", 4, 6, 7, 9, "Titan") + "," +
                    monster("desertmonsters", 12, 2, 14, 4, "Angel_of_Death") + "," +
                    monster("volcanicmonsters", 12, 12, 14, 14, "Kraken")),
             Range(0, 0, 19, 19));
    const auto& rows = handler->kingdomElementsData->data;
    EXPECT_EQ(rows[0].customElementName, "Titan (Level : 3)");
    EXPECT_EQ(rows[1].customElementName, "Angel of Death (Level : 3)");
    EXPECT_EQ(rows[2].objectType, KingdomObjectType::Monsters);  // set for every name, known or not
    EXPECT_EQ(rows[2].customElementName, "");
    auto& minotaurs = Unit(KingdomObjectType::Minotaur);
    ASSERT_EQ(minotaurs.activeObjects.size(), 1u);
    EXPECT_TRUE(minotaurs.activeObjects[0]->ActiveSelf());
    // The centre of this rectangle is (5, 7), so finding the object on (4, 6) shows that the first
    // corner was used and not the centre.
    EXPECT_EQ(pool->CellOf(KingdomObjectType::Minotaur, *minotaurs.activeObjects[0]), glm::ivec2(4, 6));
    // The handler's handle is on the last monster that got an object. The Kraken row comes later
    // in the answer but must not move it, as its name is unknown.
    EXPECT_EQ(handler->mon.TryGet(), Unit(KingdomObjectType::AngelOfDeath).activeObjects[0].TryGet());

    // Fetched again, the monster keeps its object; the one no longer reported goes back.
    engine::Object* walker = minotaurs.activeObjects[0].TryGet();
    // The second answer leaves out the Angel of Death, although its cells are still inside the
    // window: being absent from the answer is enough to send an object back.
    Elements(Answer(monster("monsters", 4, 6, 7, 9, "Titan")), Range(0, 0, 19, 19));
    EXPECT_EQ(minotaurs.activeObjects[0].TryGet(), walker);
    EXPECT_TRUE(Unit(KingdomObjectType::AngelOfDeath).activeObjects.empty());
}

TEST_F(KingdomMapTest, ObjectsWhoseElementIsGoneOrOutsideTheWindowGoBackToTheirPool) {
    Kingdom();
    const auto skull = [](int x, int y) { return Rect("skulls", x, y, x, y); };
    auto& unit = Unit(KingdomObjectType::Skull);
    Elements(Answer(skull(1, 1) + "," + skull(2, 2) + "," + skull(3, 3)), Range(0, 0, 9, 9));
    // The expected set stands in its own parentheses because the preprocessor would otherwise take
    // the commas between the braces as separators of macro arguments.
    EXPECT_EQ(CellsInUse(*pool, unit), (std::set<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(unit.count, 3);
    Elements(Answer(skull(2, 2)), Range(0, 0, 9, 9));
    EXPECT_EQ(CellsInUse(*pool, unit), (std::set<std::pair<int, int>>{{2, 2}}));
    // The window moves off (2, 2) altogether. The skull there goes back and one of the three
    // existing objects serves (12, 12), which leaves one in use and two spare.
    Elements(Answer(skull(12, 12)), Range(10, 10, 19, 19));
    EXPECT_EQ(CellsInUse(*pool, unit), (std::set<std::pair<int, int>>{{12, 12}}));
    EXPECT_EQ(unit.count, 3);  // reused, none made
    EXPECT_EQ(unit.inactiveObjects.size(), 2u);
}

// An element on (x, y) carrying one march list.
std::string Marching(int x, int y, const char* list, const char* end, int state, int toX, int toY) {
    // The list and the key for its other end are passed separately because they go in pairs:
    // "attackingto" names its target under "defenderinfo", "attackingby" its sender under
    // "attackerinfo". The element is a single cell, and only the centre of the far end is given.
    return Rect("skulls", x, y, x, y,
                std::string(R"(,")") + list + R"(":[{"state":)" + std::to_string(state) + R"(,")" + end +
                    R"(":{"center_x":)" + std::to_string(toX) + R"(,"center_y":)" + std::to_string(toY) + "}}]");
}

TEST_F(KingdomMapTest, AMarchListedOnBothEndsIsOneLineThatTurnsCyanHomeAndGoesWithItsMarch) {
    Kingdom();
    // The own castle is put far outside the window, so neither end of the march is taken for it
    // and the line is drawn. World points lie at the middle of a cell: cell (2, 2) is (2.5, 1,
    // 2.5).
    handler->myCastle = {50.5f, 1.0f, 50.5f};
    auto& lines = Unit(KingdomObjectType::AttackLines);
    // One march from (2, 2) to (6, 6), reported by both of its ends in the same answer. Only the
    // state differs between passes, so any change in the line comes from the state.
    const auto pass = [&](int state) {
        Elements(Answer(Marching(2, 2, "attackingto", "defenderinfo", state, 6, 6) + "," +
                        Marching(6, 6, "attackingby", "attackerinfo", state, 2, 2)),
                 Range(0, 0, 9, 9));
    };
    // The answer holds two march entries, and exactly one line may come of them.
    pass(1);
    ASSERT_EQ(lines.activeObjects.size(), 1u);
    engine::Object& line = *lines.activeObjects[0];
    EXPECT_TRUE(line.ActiveSelf());
    EXPECT_TRUE(world::setup::LineJoins(line, {2.5f, 1.0f, 2.5f}, {6.5f, 1.0f, 6.5f}));
    pass(1);  // the same march again: the same line stays
    ASSERT_EQ(lines.activeObjects.size(), 1u);
    EXPECT_EQ(lines.activeObjects[0].TryGet(), &line);

    // Turned home, the line stays and is set again for its new state: cyan, from the far end back.
    const world::AttackLine& drawn = *line.GetComponent<world::AttackLine>();
    // The reference stays on the same component through the next pass, so reading it again after
    // that pass shows whether the line in place was set anew.
    EXPECT_EQ(drawn.startPoint, glm::vec3(2.5f, 1.0f, 2.5f));
    pass(3);
    ASSERT_EQ(lines.activeObjects.size(), 1u);
    EXPECT_EQ(lines.activeObjects[0].TryGet(), &line);
    EXPECT_EQ(drawn.startPoint, glm::vec3(6.5f, 1.0f, 6.5f));
    // The pool is asked with the ends in the order of the way home, from the far end to the near
    // one, to match the start point just checked.
    EXPECT_TRUE(pool->AttackLineExists({6.5f, 1.0f, 6.5f}, {2.5f, 1.0f, 2.5f}));

    // Gathering at the far end shows no line, even where one stood.
    pass(5);
    EXPECT_TRUE(lines.activeObjects.empty());
    // The line can still be read after it has left the active list: it went back to the pool
    // switched off and was not destroyed.
    EXPECT_FALSE(line.ActiveSelf());
}

TEST_F(KingdomMapTest, TheOwnCastlesMarchesDrawNoLineAndATakenBackLineLetsTheNextBeChecked) {
    Kingdom();
    // The castle stands on cell (2, 2), where the first of the three marches below starts. That
    // one is left out, and the monster march and the rally make the two lines.
    handler->myCastle = {2.5f, 1.0f, 2.5f};
    auto& lines = Unit(KingdomObjectType::AttackLines);
    Elements(Answer(Marching(2, 2, "attackingto", "defenderinfo", 1, 6, 6) + "," +
                    Marching(3, 3, "attackingtomonster", "monsterinfo", 4, 7, 7) + "," +
                    Marching(4, 4, "rallyattackingto", "defenderinfo", 1, 8, 8)),
             Range(0, 0, 9, 9));
    EXPECT_EQ(lines.activeObjects.size(), 2u);
    // No march here touches cell (0, 0), so a yes to this question can come only from the castle's
    // end of the pair.
    EXPECT_TRUE(pool->AttackLineExists({2.5f, 1.0f, 2.5f}, {0.5f, 1.0f, 0.5f}));  // the own castle counts as drawn
    // The first of the two goes; the one after it is still looked at and kept.
    Elements(Answer(Marching(4, 4, "rallyattackingto", "defenderinfo", 1, 8, 8)), Range(0, 0, 9, 9));
    ASSERT_EQ(lines.activeObjects.size(), 1u);
    // The line that stays is told by its ends, cells (4, 4) and (8, 8). Keeping the wrong one of
    // the two would also leave one line, but would fail here.
    EXPECT_TRUE(world::setup::LineJoins(*lines.activeObjects[0], {4.5f, 1.0f, 4.5f}, {8.5f, 1.0f, 8.5f}));
}

TEST_F(KingdomMapTest, OnlyTheSignedInPlayersCastleIsTheOwnCastleObject) {
    Kingdom();
    // The handler tells the own castle by this id, which has to be set before the rows come in.
    // The castle of "other" must leave the handle empty.
    core::DashboardManager::instance().logIn_id = "me";
    const auto castle = [](int x, const char* user) {
        return Rect("user", x, 3, x, 3,
                    std::string(R"(,"userkingdomdata":{"user_id":")") + user + R"(","userdetail":{"username":"A"}})");
    };
    Elements(Answer(castle(3, "other")), Range(0, 0, 9, 9));
    EXPECT_FALSE(handler->myCastleGameObject.Alive());
    Elements(Answer(castle(5, "me")), Range(0, 0, 9, 9));
    ASSERT_TRUE(handler->myCastleGameObject.Alive());
    EXPECT_EQ(pool->CellOf(KingdomObjectType::UserCastle, *handler->myCastleGameObject), glm::ivec2(5, 3));
    // The manager is one instance that outlives the test, so the id is cleared for the tests that
    // run after it.
    core::DashboardManager::instance().logIn_id.clear();
}

}  // namespace
