// The march factory: a kind's label, line, hooks and bar list; the line's place and turn on the map and the
// marker walking it; the king's colour; the heroes and the prison wagon; no second march under a running id;
// nothing left behind when a march is removed.
#include <gtest/gtest.h>

#include "engine/render/world_sprite.h"
#include "marches/march_fixture.h"

namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using marches_test::MarchTest;

// The fixture adds nothing of its own; the timers and the factory the tests below use come from
// MarchTest.
class FactoryTest : public MarchTest {};

// Each row makes one march and checks the timer, its bar and its marker together, so a kind whose
// settings disagree with one another fails under its own trace.
TEST_F(FactoryTest, EachKindTakesItsLabelLineHooksAndListFromTheTable) {
    struct Case {
        MarchTimerTypes kind;
        MarchMasterTypes family;
        std::string label;
        // False for ResourceTileCapturing and ScheduledRally, whose marker must then be null. They
        // still name a template, because the pool element name is compared in each row, line or no
        // line.
        bool line;
        // The hooks are set independently of each other: RallyMembersReturning has a speed-up but
        // no recall, and JoinedOwnerRally has the update hook alone.
        bool speedUp, recall, update;
        // A pointer to member, so a row can name the list its bar belongs in; `timers->*c.list`
        // reads that list from the live manager.
        engine::Handle<engine::Object> core::TimeManager::* list;
        std::string templateName;
    };
    const Case cases[] = {
        {MarchTimerTypes::ScoutingTimerForAttacker, MarchMasterTypes::Scout, "Scouting Torvald", true, true, true, true,
         &core::TimeManager::scoutingParentTimerHolder, "ScoutingCrow"},
        {MarchTimerTypes::AttackTimerForAttacker, MarchMasterTypes::Attack, "Attacking Torvald", true, true, true, true,
         &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::ReturnAttackTimerForDefender, MarchMasterTypes::Attack, "Got attacked from Torvald", true,
         false, false, false, &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::ResourceTileCapturing, MarchMasterTypes::Attack, "Gathering tile Torvald", false, true, true,
         true, &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::ResourceTileWithdraw, MarchMasterTypes::Attack, "", true, false, false, false,
         &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::ResourceDonationTimerForAcceptor, MarchMasterTypes::ResourceDonation, "Getting Torvald", true,
         false, false, true, &core::TimeManager::resourceDonationParentTimerHolder, "SingleTroopMarch"},
        {MarchTimerTypes::TroopDonationTimerForDonater, MarchMasterTypes::TroopDonation, "Donating Torvald", true, true,
         true, true, &core::TimeManager::troopDonationParentTimerHolder, "SingleTroopMarch"},
        {MarchTimerTypes::ScheduledRally, MarchMasterTypes::Attack, "Scheduled Rally on Torvald", false, false, false,
         false, &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::RallyTowardsMe, MarchMasterTypes::Attack, "", true, false, false, false,
         &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::RallyStarted, MarchMasterTypes::Attack, "Running rally on Torvald", true, false, false, false,
         &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::RallyCompleted, MarchMasterTypes::Attack, "Troops coming back after rally Torvald", true,
         false, false, false, &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::RallyMembersReturning, MarchMasterTypes::Attack, "Rally member returning Torvald", true, true,
         false, true, &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::JoinRally, MarchMasterTypes::Attack, "Sending troops for rally started by Torvald", true,
         true, true, true, &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::JoinedOwnerRally, MarchMasterTypes::Attack, "Rally joined by Torvald", true, false, false,
         true, &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
        {MarchTimerTypes::heroPardon, MarchMasterTypes::hero, "hero Returning", true, false, false, false,
         &core::TimeManager::attackParentTimerHolder, "AttackBattalion"},
    };
    // Gives the rows the ids k1, k2 and so on. A shared id would let one row's march get in the
    // way of the next.
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::NameOf(c.kind));
        // Counted anew in each round, because the loop removes no march and many kinds share
        // attackParentTimerHolder. Only the growth by one says anything about this row.
        const std::size_t rows = RowsIn(timers->*c.list);
        auto timer = Make(c.kind, c.family, "k" + std::to_string(++id));
        // A fatal check, because the lines below follow the pointer. A null here ends the whole
        // test, not just this row.
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->uiData, c.label);
        EXPECT_EQ(timer->masterTimerTypes, EnumData::MasterTimerTypes::KingdomViewTimers);
        // Only the presence of a hook is compared here; none of them is called.
        EXPECT_EQ(static_cast<bool>(timer->onUseSeedUp), c.speedUp);
        EXPECT_EQ(static_cast<bool>(timer->onRecall), c.recall);
        EXPECT_EQ(static_cast<bool>(timer->onTimerUpdated), c.update);
        EXPECT_EQ(RowsIn(timers->*c.list), rows + 1) << "its bar stands in its family's list";
        EXPECT_EQ(timer->guideLinePoolElementName, c.templateName);
        marches::AttackScoutNotificationUnit* marker = Marker(*timer);
        // Checked in both directions: a missing line fails, and so does a line on a kind that
        // should have none. The null test below then keeps the lineless kinds from being
        // dereferenced.
        EXPECT_EQ(marker != nullptr, c.line);
        if (marker != nullptr) {
            EXPECT_EQ(marker->Owner().Name(), c.templateName);
            EXPECT_FALSE(marker->prison->ActiveSelf()) << "the wagon starts hidden";
        }
    }
}

// The expected numbers follow from a march from cell (0, 0) to cell (10, 20) and the two factory
// sizes set first.
TEST_F(FactoryTest, TheLineLiesBetweenTheCellsAndItsMarkerWalksFromTheFirstToTheSecond) {
    // Both sizes must be set before Make. The height comes back as the 0.04 in the expected y of
    // 1.04, the tile size as the line's width of 0.3.
    factory->troopHeight = 0.04f;
    factory->notifierTileSize = 0.3f;
    auto timer = Make(MarchTimerTypes::AttackTimerForAttacker, MarchMasterTypes::Attack, "m1", {0, 0}, {10, 20});
    marches::AttackScoutNotificationUnit& marker = *Marker(*timer);
    // The distance between the cells: 10 squared plus 20 squared is 500, so the line is about
    // 22.36 long.
    const float length = std::sqrt(500.0f);
    EXPECT_FLOAT_EQ(marker.baap->size.x, length);
    EXPECT_FLOAT_EQ(marker.baap->size.y, 0.3f);
    EXPECT_EQ(marker.baap->color, glm::vec4(1, 0, 0, 1));
    const engine::Object& line = marker.Owner();
    // The line's origin is its middle. Halfway between the cells is (5, 10), and half a cell on
    // each axis moves that to the cell centres, giving 5.5 and 10.5.
    EXPECT_NEAR(glm::distance(line.WorldPosition(), glm::vec3(5.5f, 1.04f, 10.5f)), 0.0f, 1e-4f);
    // Local +x points to the start.
    const glm::vec3 towardStart = glm::normalize(glm::vec3(line.WorldMatrix()[0]));
    // Start minus end is (-10, 0, -20). The dot product of two unit vectors is 1 only when they
    // point the same way, so a line turned round would give -1.
    EXPECT_NEAR(glm::dot(towardStart, glm::normalize(glm::vec3(-10, 0, -20))), 1.0f, 1e-4f);

    const engine::Object& army = *marker.armies;
    // Fraction 0 must put the army on the centre of the first cell and fraction 1 on the centre of
    // the second. A reversed walk fails at both ends.
    for (const auto& [f, at] :
         {std::pair{0.0f, glm::vec3(0.5f, 1.04f, 0.5f)}, std::pair{1.0f, glm::vec3(10.5f, 1.04f, 20.5f)}}) {
        marker.SetArmyPosition(f);
        EXPECT_NEAR(glm::distance(army.WorldPosition(), at), 0.0f, 1e-3f) << f;
    }
    // Local x runs from plus half the length at the start to minus half at the end. A quarter of
    // the way along it is length/2 - length/4 = length/4, about 5.59 and still positive.
    marker.SetArmyPosition(0.25f);
    EXPECT_NEAR(army.LocalPosition().x, length / 4.0f, 1e-4f);
    // This position is in cells, without the half-cell shift of the world position: halfway is (5,
    // 10), not (5.5, 10.5).
    marker.SetArmyPosition(0.5f);
    EXPECT_EQ(marker.currentPositionOfTroops, glm::vec2(5.0f, 10.0f));
    // The figures stand up and face the way the march goes.
    const glm::mat4 figures = army.WorldMatrix();
    // Column 1 of the world matrix is the figures' up axis and column 2 their forward axis.
    // Forward must match end minus start, the opposite of the line's own +x.
    EXPECT_NEAR(glm::normalize(glm::vec3(figures[1])).y, 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(figures[2])), glm::normalize(glm::vec3(10, 0, 20))), 1.0f, 1e-4f);

    // The countdown moves it: registered a quarter of the way in, it stands a quarter of the way along.
    auto later =
        Make(MarchTimerTypes::AttackTimerForAttacker, MarchMasterTypes::Attack, "m2", {0, 0}, {0, 40}, 100, 25);
    // The march is registered and one frame run before the position is read. With 25 of 100
    // seconds gone on a 40-cell road it stands at 40 x 0.25 = 10.
    timers->AddTimerMaster(later);
    Frame();
    // The march covers 0.4 cells a second, so the tolerance of 0.1 leaves room for a quarter of a
    // second passing during the test.
    EXPECT_NEAR(Marker(*later)->currentPositionOfTroops.y, 10.0f, 0.1f);
}

TEST_F(FactoryTest, EveryMarchOfAKingTakesTheKingsColour) {
    // Set before the marches are made, since the colour is checked straight after Make with no
    // frame in between.
    core::DashboardManager::instance().isKing = true;
    for (const auto family : {MarchMasterTypes::Attack, MarchMasterTypes::Scout, MarchMasterTypes::ResourceDonation,
                              MarchMasterTypes::TroopDonation, MarchMasterTypes::hero}) {
        // The kind stays the same and only the family changes, so the king's colour has to win in
        // each family. An ordinary attack line is red in the test above.
        auto timer = Make(MarchTimerTypes::AttackTimerForAttacker, family, "k" + std::string(engine::NameOf(family)));
        // The colour is kept on the timer and also on the marker's sprite, and the two must agree.
        EXPECT_EQ(timer->lineColor, factory->kingMarchColor);
        EXPECT_EQ(Marker(*timer)->baap->color, factory->kingMarchColor);
    }
}

TEST_F(FactoryTest, TheMarkerShowsTheHeroesItIsGivenAndAHeroAloneWalksWithoutTheArmy) {
    using Keys = std::vector<std::string>;
    struct Case {
        // No list at all and an empty list are separate rows, and both must leave the marker
        // without a hero.
        std::optional<Keys> keys;
        bool runner, captive;
    };
    // The place in the list decides the figure: the first key gives the runner under `attacker`,
    // the second the captive under `defender`. The same hero in both places therefore yields two
    // different figures, while the unknown key "nobody" yields none and does no harm.
    const Case cases[] = {{std::nullopt, false, false},
                          {Keys{}, false, false},
                          {Keys{"hero_aldric"}, true, false},
                          {Keys{"hero_aldric", "hero_aldric"}, true, true},
                          {Keys{"nobody", "nobody"}, false, false}};
    int id = 0;
    for (const Case& c : cases) {
        auto timer = Make(MarchTimerTypes::ReturnAttackTimerForAttacker, MarchMasterTypes::Attack,
                          "h" + std::to_string(++id), {0, 0}, {3, 4}, 100, 0, c.keys);
        marches::AttackScoutNotificationUnit& marker = *Marker(*timer);
        EXPECT_EQ(marker.attacker->ChildCount(), c.runner ? 1u : 0u) << id;
        EXPECT_EQ(marker.defender->ChildCount(), c.captive ? 1u : 0u) << id;
        // The child is read only where one is expected, since Child(0) needs a child to be there.
        if (c.runner) EXPECT_EQ(marker.attacker->Child(0).Name(), "hero_aldric_run");
        if (c.captive) EXPECT_EQ(marker.defender->Child(0).Name(), "hero_aldric_captured");
        EXPECT_TRUE(marker.armiesgo->ActiveSelf());
    }
    // The same single hero as in the third row, but in the hero family: the runner stays and the
    // army is switched off.
    auto alone = Make(MarchTimerTypes::heroReturning, MarchMasterTypes::hero, "alone", {0, 0}, {3, 4}, 100, 0,
                      Keys{"hero_aldric"});
    EXPECT_EQ(alone->uiData, "hero Returning");
    EXPECT_FALSE(Marker(*alone)->armiesgo->ActiveSelf());
    EXPECT_EQ(Marker(*alone)->attacker->ChildCount(), 1u);
}

TEST_F(FactoryTest, AnIdThatRunsGetsNoSecondMarchAndARemovedMarchLeavesNoBarOrLine) {
    auto first = Make(MarchTimerTypes::AttackTimerForDefender, MarchMasterTypes::Attack, "a1");
    // Registering the march is what makes the id a1 count as running for the second Make below.
    timers->AddTimerMaster(first);
    // Both counts are taken while a1 stands, so they include its bar and line and serve as the
    // mark for the refusal and for the removals.
    const std::size_t rows = RowsIn(timers->attackParentTimerHolder);
    const std::size_t shown = LinesShown();
    // The refusal must come before anything is built: a null result with an extra bar or line
    // would fail the two counts that follow.
    EXPECT_EQ(Make(MarchTimerTypes::AttackTimerForDefender, MarchMasterTypes::Attack, "a1"), nullptr);
    EXPECT_EQ(RowsIn(timers->attackParentTimerHolder), rows);
    EXPECT_EQ(LinesShown(), shown);

    // Both removals take the line with the bar: the full one and the short one.
    timers->DeleteTimerWithID("a1");
    auto second = Make(MarchTimerTypes::AttackTimerForDefender, MarchMasterTypes::Attack, "a2");
    timers->AddTimerMaster(second);
    timers->ClearBaseParentTimers("a2");
    Frame();
    // One less than with a1 standing: a1 went, a2 came and went. If either removal left its bar
    // behind, the count would be `rows` again, and with both left it would be rows + 1.
    EXPECT_EQ(RowsIn(timers->attackParentTimerHolder), rows - 1);
    EXPECT_EQ(LinesShown(), shown - 1);
    EXPECT_FALSE(timers->ContainsTimerID("a1"));
    EXPECT_FALSE(timers->ContainsTimerID("a2"));
}

}  // namespace
