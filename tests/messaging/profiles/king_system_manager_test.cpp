// The king ranking without its screen: page bounds from the total, ranks and ranges, one countdown at a time,
// and avatar numbers that are not the table's.
#include <gtest/gtest.h>

#include <string>

#include "core/support/pipeline_fixture.h"
#include "engine/scene/object.h"
#include "messaging/profiles/king_system_manager.h"

namespace {

using messaging::KingSystemManager;

// A ranking answer without rows. What is left to count is the total time less the execution time:
// 100 of 100 leaves nothing, 30 of 100 leaves 70.
std::string Page(int total, int executionTime, int totalTime) {
    return R"({"success":true,"message":"","data":[],"total_user":)" + std::to_string(total) + R"(,"execution_time":)" +
           std::to_string(executionTime) + R"(,"total_time":)" + std::to_string(totalTime) + "}";
}

TEST(KingRanking, RanksRangesAndAvatarNumbers) {
    // Ranks run on across pages of ten: page 3 starts after 20 players, so its row 0 is 21 and its
    // row 4 is 25.
    EXPECT_EQ(KingSystemManager::RankOf(3, 0), 21);
    EXPECT_EQ(KingSystemManager::RankOf(3, 4), 25);
    EXPECT_EQ(KingSystemManager::PageRange(3), "21-30");
    EXPECT_EQ(KingSystemManager::AvatarIndex("3"), 3u);
    // Empty, not a number, negative, beyond the table, and too large for 64 bits: all give no
    // index instead of a wrong one or an exception.
    for (const char* unusable : {"", "x", "-1", "12", "99999999999999999999"}) {
        EXPECT_EQ(KingSystemManager::AvatarIndex(unusable), std::nullopt) << unusable;
    }
}

class KingSystemManagerTest : public core_test::PipelineTest {
protected:
    KingSystemManagerTest() {
        Pipeline().logInToken = "token";
        engine::Object& root = loop.engine.GetWorld().KeptScene().CreateRoot("Ranking");
        ranking = &root.AddComponent<KingSystemManager>();
        loop.Frame();
    }
    KingSystemManager* ranking = nullptr;
};

TEST_F(KingSystemManagerTest, TheTotalBoundsThePagesAndOneCountdownRunsAtMost) {
    ranking->OnPage(1, Page(25, 100, 100));
    // 25 players at ten a page need three pages, the last one half full.
    EXPECT_EQ(ranking->maxPointer, 3);
    EXPECT_FALSE(ranking->CountdownRunning()) << "no time left to count";
    ranking->OnPage(1, Page(25, 30, 100));
    EXPECT_TRUE(ranking->CountdownRunning());
    ranking->OnPage(2, Page(25, 20, 100));
    EXPECT_TRUE(ranking->CountdownRunning());

    // With nobody ranked the last page is 0, so neither direction has anywhere to go.
    ranking->OnPage(1, Page(0, 30, 100));
    EXPECT_EQ(ranking->maxPointer, 0);
    ranking->getsetDone = true;
    ranking->LoadNextPage();
    // Compares the whole list, so it also proves that the answers above showed no message.
    EXPECT_EQ(shown, std::vector<std::string>{"You are in the last page"});
    ranking->LoadPreviousPage();
    EXPECT_EQ(shown.back(), "You are in the first page");
    // Both presses were refused on the spot, without a request.
    EXPECT_EQ(loop.hub.InFlight(), 0u);
}

}  // namespace
