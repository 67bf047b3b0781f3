// The static troop row and the server's nested copy share their fields: each still reads every key into the
// shared part and writes its own keys in its own order.
#include <gtest/gtest.h>

#include "army/troops/troop_records.h"
#include "engine/json/json_io.h"

namespace {

// Reads a JSON text into each row type, checks a few fields by name, then writes the row out and
// compares the whole text. The round trip covers every key and its position, while the named
// checks catch a value that is read into the wrong field and written back from there. Both texts
// must therefore be in exactly the writer's form, without spaces between keys.
TEST(TroopRecords, BothRowsReadAndWriteTheSharedFieldsUnderTheirOwnKeyOrder) {
    // Adjacent literals join into one string. No value is zero or empty, so a key left unread
    // would not come back with its value.
    const std::string table =
        R"({"gathering_speed":3,"Created_date":"2026-01-01T00:00:00.000Z","_id":"ranged_knights","troop_tier":4,)"
        R"("troop_tier_name":"KNIGHTS","troop_name":"Longbow Master","troop_type":"RANGED",)"
        R"("counter_troop_type":"INFANTRY","weakness_troop_type":"CALVARY","troop_might":40,"troop_upkeep":6,)"
        R"("troop_load":12,"attack_power":90,"defense_power":50,"health":70,"speed":30,"training_food_cost":1,)"
        R"("training_wood_cost":2,"training_stone_cost":3,"training_ore_cost":4,"training_silver_cost":5,)"
        R"("training_gold_cost":6,"training_time":7,"healing_food_cost":8,"healing_wood_cost":9,)"
        R"("healing_stone_cost":10,"healing_ore_cost":11,"healing_silver_cost":12,"healing_gold_cost":13,)"
        R"("healing_time":14,"xp":15,"troop_stat_key":"rk","order_number":1})";
    army::TroopData row;
    // A failed read stops the test here, since checks on a partly filled row would say little.
    ASSERT_TRUE(engine::ReadJson(table, row));
    EXPECT_EQ(row._id, "ranged_knights");
    EXPECT_EQ(row.healing_time, 14);
    EXPECT_EQ(row.order_number, 1);
    EXPECT_EQ(row.Created_date, "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(engine::WriteJson(row), table);

    // Here order_number comes second and Created_date last, the reverse of their places in the
    // table row, and train_time exists beside training_time. The costs and times all differ, so a
    // mix-up between them shows.
    const std::string nested =
        R"({"_id":"seige_commoners","order_number":2,"troop_tier":2,"troop_tier_name":"COMMONERS",)"
        R"("troop_name":"Catapult","troop_type":"SEIGE","counter_troop_type":"TRAPS",)"
        R"("weakness_troop_type":"INFANTRY","troop_might":1,"troop_upkeep":2,"troop_load":3,"attack_power":4,)"
        R"("defense_power":5,"health":6,"speed":7,"training_food_cost":8,"training_wood_cost":9,)"
        R"("training_stone_cost":10,"training_ore_cost":11,"training_silver_cost":12,"training_gold_cost":13,)"
        R"("training_time":14,"healing_food_cost":15,"healing_wood_cost":16,"healing_stone_cost":17,)"
        R"("healing_ore_cost":18,"healing_silver_cost":19,"healing_gold_cost":20,"healing_time":21,)"
        R"("train_time":22,"Created_date":"2026-02-02T00:00:00.000Z"})";
    army::Troopstatisticsdata copy;
    ASSERT_TRUE(engine::ReadJson(nested, copy));
    EXPECT_EQ(copy.troop_name, "Catapult");
    EXPECT_EQ(copy.train_time, 22);
    EXPECT_EQ(copy.healing_gold_cost, 20);
    EXPECT_EQ(engine::WriteJson(copy), nested);
}

}  // namespace
