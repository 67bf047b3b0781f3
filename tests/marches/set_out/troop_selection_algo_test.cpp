// The automatic fill: the strongest first, each tier whole or up to the room left.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "marches/set_out/troop_selection_algo.h"

namespace {

using Counts = std::map<std::string, std::int64_t>;  // "TYPE/TIER" -> troops

// What each listed tier gives to a march of `size`.
Counts Picked(std::int64_t size, const Counts& army) {
    // Fills a fresh list from the `TYPE/TIER` keys, lets it pick, then looks the same tiers up
    // again. Both look-ups use the result of `Find` unchecked, so a key has to name a type and
    // tier the list knows.
    marches::TroopSelectionAlgo algo = marches::TroopSelectionAlgo::InStrengthOrder();
    algo.marchSize = size;
    for (const auto& [kind, count] : army) {
        const std::size_t slash = kind.find('/');
        algo.Find(kind.substr(0, slash), kind.substr(slash + 1))->mtroopsCount = count;
    }
    algo.pickTroops();
    Counts taken;
    for (const auto& [kind, count] : army) {
        const std::size_t slash = kind.find('/');
        // `pickTroops` lowers the counts in place, so what a tier gave is the difference: 500
        // before and 400 after means 100 taken.
        taken[kind] = count - algo.Find(kind.substr(0, slash), kind.substr(slash + 1))->mtroopsCount;
    }
    return taken;
}

TEST(TroopSelectionAlgoTest, CavalryFirstThenRangedInfantryAndSiegeEachFromTheTopTier) {
    struct Case {
        const char* what;
        std::int64_t size;
        Counts army;
        Counts taken;
    };
    // In the first case 600 and 300 cavalry leave 100 of the 1000, which the ranged knights take
    // from their 500. `Counts` is sorted by key and so has infantry before ranged; that ranged
    // goes first is the algorithm's own order.
    const Case cases[] = {
        {"the march is filled from the top",
         1000,
         {{"CALVARY/KNIGHTS", 600},
          {"CALVARY/MERCENARIES", 300},
          {"RANGED/KNIGHTS", 500},
          {"INFANTRY/KNIGHTS", 50},
          {"SEIGE/PEASANTS", 80}},
         {{"CALVARY/KNIGHTS", 600},
          {"CALVARY/MERCENARIES", 300},
          {"RANGED/KNIGHTS", 100},
          {"INFANTRY/KNIGHTS", 0},
          {"SEIGE/PEASANTS", 0}}},
        {"a small army goes whole",
         5000,
         {{"INFANTRY/PEASANTS", 400}, {"CALVARY/PEASANTS", 300}, {"SEIGE/COMMONERS", 20}},
         {{"INFANTRY/PEASANTS", 400}, {"CALVARY/PEASANTS", 300}, {"SEIGE/COMMONERS", 20}}},
        {"a lower tier of the first type before the next type",
         350,
         {{"CALVARY/PEASANTS", 300}, {"RANGED/KNIGHTS", 500}},
         {{"CALVARY/PEASANTS", 300}, {"RANGED/KNIGHTS", 50}}},
        {"an exact fit leaves the rest home",
         300,
         {{"CALVARY/PEASANTS", 300}, {"INFANTRY/KNIGHTS", 10}},
         {{"CALVARY/PEASANTS", 300}, {"INFANTRY/KNIGHTS", 0}}},
        {"no room takes nothing", 0, {{"CALVARY/KNIGHTS", 10}}, {{"CALVARY/KNIGHTS", 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Picked(c.size, c.army), c.taken) << c.what;
}

TEST(TroopSelectionAlgoTest, LooksUpByNameAndKnowsNothingElse) {
    marches::TroopSelectionAlgo algo = marches::TroopSelectionAlgo::InStrengthOrder();
    // Stops the test before `front` is used on a list that might be empty.
    ASSERT_EQ(algo.mtroopType.size(), 4u);
    EXPECT_EQ(algo.mtroopType.front().mTroopTypeName, "CALVARY");
    EXPECT_EQ(algo.mtroopType.front().mtroopTiers.front().mtroopTierName, "KNIGHTS");
    EXPECT_EQ(algo.getTroopType("TRAPS"), nullptr);
    // A known type with an unknown tier gives null, just as an unknown type does.
    EXPECT_EQ(algo.Find("RANGED", "LORDS"), nullptr);
    EXPECT_NE(algo.Find("SEIGE", "PEASANTS"), nullptr);
}

}  // namespace
