// The gameplay screen's timer panels as authored: every holder and list node in place, and a timer's panel
// opening with its first row and closing with its last.
#include <gtest/gtest.h>

#include "core/timers/time_header.h"
#include "core/timers/timer_fixture.h"

namespace {

using core_test::TimerTest;

// Builds the timer panels under the canvas and checks the handles and templates that
// BuildTimerPanels fills in on the timer manager. The first test only looks at what is there after
// the build. The second runs two timers through one of those panels, from the closed state to open
// and back, so the build has to come before any handle is read.
class TimerPanelsTest : public TimerTest {};

TEST_F(TimerPanelsTest, EveryHolderAndListNodeIsAuthored) {
    core::BuildTimerPanels(canvas->Owner(), *timers);
    // Pointers to members let one loop check each handle on the same manager; a holder added to
    // the manager needs its own entry here to be covered.
    const engine::Handle<engine::Object> core::TimeManager::* holders[] = {
        &core::TimeManager::buildingParentTimerHolder,
        &core::TimeManager::researchParentTimerHolder,
        &core::TimeManager::troopParentTimerHolder,
        &core::TimeManager::forgeParentTimerHolder,
        &core::TimeManager::trapParentTimerHolder,
        &core::TimeManager::healingParentTimerHolder,
        &core::TimeManager::treasuryParentTimerHolder,
        &core::TimeManager::resourceDonationParentTimerHolder,
        &core::TimeManager::troopDonationParentTimerHolder,
        &core::TimeManager::allianceTimerHelpParentTimerHolder,
        &core::TimeManager::allianceGiftParentTimerHolder,
        &core::TimeManager::scoutingParentTimerHolder,
        &core::TimeManager::attackParentTimerHolder,
        &core::TimeManager::rallyParentTimerHolder,
        &core::TimeManager::peaceShieldParentTimerHolder,
        &core::TimeManager::altarBuildingTimerHolder,
        &core::TimeManager::prisonBuildingTimerHolder,
        &core::TimeManager::forgeBuildingTimerHolder,
        &core::TimeManager::warScreenRallyTimerHolder,
        &core::TimeManager::TRBparentTimer,
        &core::TimeManager::KingdomAttackTimerParent,
        &core::TimeManager::AllianceHelpParent,
        &core::TimeManager::AllianceWarParent,
    };
    // A failed check does not stop the loop, so one run reports each missing holder.
    for (auto holder : holders) EXPECT_TRUE((timers->*holder).Alive());
    const engine::Handle<engine::Object> core::TimeManager::* nodes[] = {
        &core::TimeManager::buildingParentTimerUINode, &core::TimeManager::researchParentTimerUINode,
        &core::TimeManager::troopParentTimerUINode,    &core::TimeManager::forgeParentTimerUINode,
        &core::TimeManager::trapParentTimerUINode,     &core::TimeManager::healingParentTimerUINode,
        &core::TimeManager::treasuryParentTimerUINode, &core::TimeManager::resourceDonationParentTimerUINode,
        &core::TimeManager::scoutingParentTimerUINode, &core::TimeManager::attackParentTimerUINode,
        &core::TimeManager::rallyParentTimerUINode,    &core::TimeManager::troopDonationParentTimerUINode,
    };
    for (auto node : nodes) {
        // Stops the test when the node is missing, because the next line goes through the handle.
        ASSERT_TRUE((timers->*node).Alive());
        EXPECT_NE((timers->*node)->GetComponent<core::TimeHeader>(), nullptr);
    }
    EXPECT_TRUE(timers->timerXNode && timers->timerX2Node && timers->closeUINode);
    EXPECT_TRUE(timers->ProgressBar && timers->buildingScreenTimer && timers->AllianceHelpTimerProgressBar);
    // Only the presence of an icon name is checked, not which icon a button gets.
    for (const std::string& icon :
         {timers->pardonButtonSprite, timers->executeButtonSprite, timers->speedUpButtonSprite,
          timers->freeButtonSprite, timers->helpButtonSprite, timers->cancelButtonSprite, timers->joinRallyButtonSprite,
          timers->claimButtonSprite, timers->recallButtonSprite}) {
        EXPECT_FALSE(icon.empty());
    }
}

TEST_F(TimerPanelsTest, ATimersPanelOpensWithItsFirstRowAndClosesWithItsLast) {
    core::BuildTimerPanels(canvas->Owner(), *timers);
    engine::Object& node = *timers->buildingParentTimerUINode;
    // The panel has to start closed, or the check after the adds would prove nothing.
    EXPECT_FALSE(node.ActiveInHierarchy());
    for (const char* id : {"b1", "b2"}) {
        auto timer = Base(id, 100, 0);
        // ProgressBar is called as a template that makes a row under the holder. The timer must
        // have its row and its panel before it is added, since adding is what opens the panel.
        timer->timerToDestroy = timers->ProgressBar(*timers->buildingParentTimerHolder);
        timer->nodeToExpand = node;
        timers->AddTimerMaster(timer);
    }
    EXPECT_TRUE(node.ActiveInHierarchy());
    EXPECT_TRUE(timers->timerX2Node->ActiveSelf());
    timers->ClearTimerMaster("b1");
    // Lets the removed row leave before the panel is checked again with one of its two rows left.
    Frame();
    EXPECT_TRUE(node.ActiveInHierarchy()) << "a row is left";
    timers->ClearTimerMaster("b2");
    // No frame runs between the last removal and this check, so the panel has to close inside
    // ClearTimerMaster, even if the row object itself goes later.
    EXPECT_FALSE(node.ActiveInHierarchy());
    EXPECT_FALSE(timers->timerXNode->ActiveSelf());
    EXPECT_FALSE(timers->timerX2Node->ActiveSelf());
}

}  // namespace
