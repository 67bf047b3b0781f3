// A monster's patrol: walk to a point, wait, turn to the next, in order or at random, and stand still with
// fewer than two points.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/widget_fixture.h"
#include "world/map_objects/fixed_path_patrol.h"

namespace {

// Sets up a monster with a patrol, lets game time run and compares where it stopped with the
// points it was given. Patrol configures the component while the monster is hidden and then shows
// it, which starts the walk. Walk advances the frames, and each onBeginWait adds the monster's
// position to arrivals, which the tests read afterwards. Two tests also look at vals, the list of
// point indices.
class FixedPathPatrolTest : public testing_support::WidgetTest {
protected:
    world::FixedPathPatrol& Patrol(world::PatrolType type, const std::vector<glm::vec3>& points) {
        monster = &screen->AddChild("Monster");
        monster->SetActive(false);
        auto& patrol = monster->AddComponent<world::FixedPathPatrol>();
        patrol.patrolType = type;
        patrol.moveSpeed = 4.0f;
        patrol.AddPositions(points);
        // The listener goes on before the monster is shown, so that the wait at the first point is
        // recorded as well.
        patrol.onBeginWait.Add([this] { arrivals.push_back(monster->LocalPosition()); });
        monster->SetActive(true);
        return patrol;
    }
    void Walk(double seconds) {
        // Steps of 0.05 seconds make 20 frames a second, so Walk(3.0) runs 60 frames.
        for (int i = 0; i < int(seconds * 20); ++i) Frame(0.05);
    }

    engine::Object* monster = nullptr;
    std::vector<glm::vec3> arrivals;
};

TEST_F(FixedPathPatrolTest, ACyclicPatrolVisitsItsCornersInOrderAndWraps) {
    const std::vector<glm::vec3> corners = {{4, 0, 6}, {4, 0, 9}, {7, 0, 9}, {7, 0, 6}};
    auto& patrol = Patrol(world::PatrolType::Cyclic, corners);
    EXPECT_FLOAT_EQ(patrol.waitDelay, 2.0f) << "set when the object wakes";
    EXPECT_EQ(monster->LocalPosition(), corners[0]) << "shown: put on the first point";
    Walk(20.0);
    // An assertion that stops the test, since the loop below reads six entries. Five waits of 2
    // seconds use 10 of the 20 seconds, and the rest is for walking and turning.
    ASSERT_GE(arrivals.size(), 6u);
    // The first arrival is at its own point; then the next three and round to the first again.
    const std::size_t expected[] = {0, 1, 2, 3, 0, 1};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_LT(glm::distance(arrivals[i], corners[expected[i]]), 0.02f) << "arrival " << i;
    }
    EXPECT_EQ(patrol.vals, (std::vector<std::int32_t>{0, 1, 2, 3}));
}

TEST_F(FixedPathPatrolTest, ARandomPatrolOfTwoPointsGoesBackAndForthAndFacesWhereItGoes) {
    const std::vector<glm::vec3> ends = {{0, 0, 0}, {0, 0, 3}};
    Patrol(world::PatrolType::Randomized, ends);
    Walk(14.0);
    ASSERT_GE(arrivals.size(), 4u);
    // With two points the only one that is not current is the other, so even a random patrol has a
    // fixed order: 0, 1, 0, 1.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_LT(glm::distance(arrivals[i], ends[i % 2]), 0.02f) << i;
    // Squaring the dot product accepts either direction along z, as the monster may be on its way
    // out or back: -1 and 1 both give 1, while facing sideways gives 0.
    EXPECT_GT(glm::dot(monster->Forward(), glm::vec3(0, 0, 1)) * glm::dot(monster->Forward(), glm::vec3(0, 0, 1)),
              0.99f);
}

TEST_F(FixedPathPatrolTest, TheNextRandomPointIsNeverTheCurrentOneAndThePointsStayWhole) {
    auto& patrol = Patrol(world::PatrolType::Randomized, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // Forty rounds try each of the four current points ten times, as one lucky draw would prove
    // little.
    for (int round = 0; round < 40; ++round) {
        const std::int32_t current = round % 4;
        EXPECT_NE(patrol.GetNextRandomValue(current), current);
        EXPECT_EQ(patrol.vals, (std::vector<std::int32_t>{0, 1, 2, 3}));
    }
    EXPECT_EQ(patrol.GetNextRandomValue(9), 0) << "a point that is not there: logged, back to the first";
}

TEST_F(FixedPathPatrolTest, FewerThanTwoPointsStandStillAndShowingAgainStartsFromTheFirst) {
    auto& patrol = Patrol(world::PatrolType::Cyclic, {{2, 0, 2}});
    Walk(3.0);
    EXPECT_EQ(monster->LocalPosition(), glm::vec3(2, 0, 2));
    EXPECT_TRUE(arrivals.empty());

    patrol.AddPositions({{0, 0, 0}, {0, 0, 5}});
    // Hiding and showing is what puts the monster on the first of the new points.
    monster->SetActive(false);
    monster->SetActive(true);
    EXPECT_EQ(monster->LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(patrol.currentWPIndex, 0);
    Walk(3.0);
    EXPECT_GT(monster->LocalPosition().z, 0.5f) << "walking towards the second point after the first wait";
}

}  // namespace
