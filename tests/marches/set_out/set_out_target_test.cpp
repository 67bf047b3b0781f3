// Which march a map target makes, and what stops the troops from going.
#include <gtest/gtest.h>

#include "marches/set_out/set_out_target.h"

namespace {

using marches::SetOutTarget;
using marches::SetOutTroop;
using world::ActionType;
using world::KingdomObjectType;

// For a castle the action type alone decides the march. For the other objects the kind decides,
// and each row pairs it with an action that would give something else if it were read.
TEST(SetOutTargetTest, ACastleByItsActionTypeAndEveryOtherTargetByItsOwnKind) {
    struct Case {
        KingdomObjectType target;
        ActionType action;
        SetOutTarget march;
    };
    const Case cases[] = {
        {KingdomObjectType::UserCastle, ActionType::CastleAttack, SetOutTarget::CastleAttack},
        {KingdomObjectType::UserCastle, ActionType::CastleRally, SetOutTarget::CastleRally},
        {KingdomObjectType::UserCastle, ActionType::JoinRally, SetOutTarget::JoinRally},
        // A rally screen before leaves its action type behind; these targets don't read it.
        {KingdomObjectType::Monsters, ActionType::CastleRally, SetOutTarget::Monster},
        {KingdomObjectType::ResourceTile, ActionType::JoinRally, SetOutTarget::ResourceTile},
        {KingdomObjectType::Encampment, ActionType::CastleRally, SetOutTarget::Encampment},
        {KingdomObjectType::Trees, ActionType::CastleAttack, SetOutTarget::None},
    };
    // Trees with CastleAttack shows the default: an object no march goes to gives None, whatever
    // the action says.
    for (const Case& c : cases) {
        EXPECT_EQ(marches::TargetOf(c.target, c.action), c.march)
            << static_cast<int>(c.target) << " " << static_cast<int>(c.action);
    }
}

TEST(SetOutTargetTest, NoTroopsAKindWithoutIdOrATileRowOfOneSendsNothing) {
    struct Case {
        const char* what;
        SetOutTarget target;
        std::vector<SetOutTroop> rows;
        // Empty when the troops may go. The texts are compared letter by letter, and the attack's
        // "Unavailable" has a capital that the others lack.
        std::string refusal;
        // The number of rows that go, not of soldiers: one and many make 2, not 41. With a refusal
        // it is 0, so no partial list comes back.
        std::size_t going;
    };
    const SetOutTroop none{"infantry_peasants", "tt_1", 0};
    const SetOutTroop one{"calvary_peasants", "tt_2", 1};
    const SetOutTroop many{"ranged_knights", "tt_3", 40};
    // Five troops with an empty kind id, so the count alone would let them go.
    const SetOutTroop nameless{"", "tt_4", 5};
    // On a tile each selected row needs more than one troop: 40 beside a lone 1 is refused
    // although the sum is 41. A row of 0 counts as not selected, so 40 beside 0 goes as one row. A
    // nameless kind on a tile gets the same words as a lone troop, while for a monster it gives
    // "Troops unavailable".
    const Case cases[] = {
        {"an attack without troops", SetOutTarget::CastleAttack, {none}, "Troops Unavailable", 0},
        {"a rally without troops", SetOutTarget::CastleRally, {}, "Troops unavailable", 0},
        {"a monster with a kind the catalogue has no id for",
         SetOutTarget::Monster,
         {many, nameless},
         "Troops unavailable",
         0},
        {"unselected rows stay home", SetOutTarget::Encampment, {none, one, many}, "", 2},
        {"a tile takes no lone troop", SetOutTarget::ResourceTile, {many, one}, "Select more then 1 troop.", 0},
        {"a tile takes no nameless kind", SetOutTarget::ResourceTile, {nameless}, "Select more then 1 troop.", 0},
        {"a tile without troops", SetOutTarget::ResourceTile, {none}, "Troops unavailable", 0},
        {"a tile with two and more", SetOutTarget::ResourceTile, {many, none}, "", 1},
    };
    for (const Case& c : cases) {
        const marches::CollectedTroops collected = marches::CollectTroops(c.rows, c.target);
        EXPECT_EQ(collected.refusal, c.refusal) << c.what;
        EXPECT_EQ(collected.troops.size(), c.going) << c.what;
    }
}

}  // namespace
