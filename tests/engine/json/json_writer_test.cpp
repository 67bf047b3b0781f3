// The JSON writer: order, optionals, exact numbers and text that always reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/json/json_io.h"
#include "engine/json/json_test_records.h"

namespace {

using jsontest::TroopData;

// Pins the exact text WriteJson produces, then feeds other output to ParseJson to show that
// ordinary values survive and values JSON can't hold turn into valid text. The exact comparisons
// guard key order and number format; the round trips check the parse result first, since the
// record means little if parsing failed.
TEST(JsonWriter, KeepsFieldOrderAndWritesOptionalsOnlyWhenSet) {
    TroopData troop;
    troop.name = "Scout";
    troop.count = -9223372036854775807 - 1;
    troop.tier = jsontest::TroopTier::Legend;  // no name: travels as its number
    troop.stock = {{"z", 1}, {"a", 2}};
    // The unset help and rank leave no key at all, while the empty extra keeps its key and becomes
    // null. stock keeps insertion order, z before a.
    EXPECT_EQ(engine::WriteJson(troop),
              R"({"name":"Scout","level":0,"count":-9223372036854775808,"speed":0,"scale":1,"elite":false,)"
              R"("tier":9,"costs":[],"stock":{"z":1,"a":2},"extra":null,"tags":[],"troop-stats-id":"",)"
              R"("upkeep":{"resource":"","amount":0},"slots":[]})");
    troop.help = jsontest::HelpData{"Go", 1};
    // Zero is still a set value: presence decides whether rank is written.
    troop.rank = 0;
    const std::string text = engine::WriteJson(troop);
    EXPECT_NE(text.find(R"("costs":[],"help":{"text":"Go","step":1},"rank":0,"stock")"), std::string::npos) << text;
}

TEST(JsonWriter, WhatItWritesReadsBackTheSame) {
    TroopData troop = jsontest::Veteran();
    troop.name = "Quote \" slash \\ tab \t bell \x07 \xc3\xa9";
    // The largest int64 has no exact double, so this passes only if integers stay integers both
    // ways.
    troop.count = 9223372036854775807;
    troop.speed = 0.1;
    troop.scale = 0.3f;
    troop.slots = {1, std::nullopt, -3};
    troop.rank = -1;
    engine::JsonResult result;
    const TroopData back = engine::ParseJson<TroopData>(engine::WriteJson(troop), &result);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.skipped, 0);
    EXPECT_TRUE(back == troop) << engine::WriteJson(back);
}

TEST(JsonWriter, TextThatIsNotJsonBecomesSomethingThatIs) {
    TroopData troop;
    troop.name = "bad \xff\xfe bytes \xed\xa0\x80";
    troop.speed = std::numeric_limits<double>::infinity();
    troop.scale = std::nanf("");
    troop.extra.text = "{not json";
    const std::string text = engine::WriteJson(troop);
    engine::JsonResult result;
    const TroopData back = engine::ParseJson<TroopData>(text, &result);
    ASSERT_TRUE(result.ok) << text;
    // Each undecodable byte gets its own U+FFFD: two for ff fe, three for ed a0 80.
    EXPECT_EQ(back.name, "bad \xef\xbf\xbd\xef\xbf\xbd bytes \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_NE(text.find(R"("speed":null,"scale":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("extra":null)"), std::string::npos) << text;
}

}  // namespace
