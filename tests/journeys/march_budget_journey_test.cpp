// The map within its budget with a hundred marches under way on top of a crowded window: their lines, figures and
// heroes draw in batches, so the whole view still takes at most a hundred calls.
#include <gtest/gtest.h>

#include "journeys/march_journey.h"
#include "marches/march_timers/troop_attack_manager.h"
#include "support/map_crowd.h"
#include "world/kingdom/kingdom_requests.h"

namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;

class MarchBudgetJourney : public march_journey::MarchJourney {
protected:
    void TearDown() override {
        world::KingdomRequests::send = world::KingdomRequests::SendThroughPipeline;
        MarchJourney::TearDown();
    }
};

TEST_F(MarchBudgetJourney, AHundredMarchesOverTwoThousandElementsDrawInAHundredCalls) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    const glm::ivec2 at = Map().viewCell;
    support::ServeMapCrowd(player);

    // Attacks, scouts and donations in view, coming from all round, half with a hero, a few with a captive.
    struct Kind {
        MarchTimerTypes kind;
        MarchMasterTypes family;
    };
    const Kind kinds[] = {{MarchTimerTypes::AttackTimerForDefender, MarchMasterTypes::Attack},
                          {MarchTimerTypes::ScoutingTimerForDefender, MarchMasterTypes::Scout},
                          {MarchTimerTypes::ResourceDonationTimerForAcceptor, MarchMasterTypes::ResourceDonation},
                          {MarchTimerTypes::ReturnAttackTimerForAttacker, MarchMasterTypes::Attack}};
    auto& factory = *marches::TroopAttackManager::instance;
    for (int i = 0; i < 100; ++i) {
        const Kind& kind = kinds[i % 4];
        const glm::ivec2 from = at + glm::ivec2((i * 7) % 21 - 10, (i * 13) % 17 - 8);
        std::optional<std::vector<std::string>> heroes;
        if (i % 2 == 0) heroes = std::vector<std::string>{"hero_aldric"};
        if (i % 10 == 0) heroes = std::vector<std::string>{"hero_aldric", "hero_brenna"};
        auto march = factory.GetKingdomViewTimer(from, at, "rival", 600, i, "budget_" + std::to_string(i), kind.kind,
                                                 kind.family, heroes);
        ASSERT_NE(march, nullptr);
        core::TimeManager::instance->AddTimerMaster(march);
    }
    EXPECT_EQ(Lines().size(), 100u);
    player.Advance(std::chrono::seconds(1));
    player.Stats();
    const support::PlayerStats stats = player.Stats();
    EXPECT_LE(stats.drawCalls, 100);
    EXPECT_EQ(stats.faults, 0);
}

}  // namespace
