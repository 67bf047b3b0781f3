// The JSON reader: what a text fills, what it leaves alone and what it refuses.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/json/json_io.h"
#include "engine/json/json_test_records.h"

namespace {

using jsontest::CostData;
using jsontest::HelpData;
using jsontest::TroopData;
using jsontest::TroopTier;

// Fills every field from one text in which no value is unusable, so skipped must be 0.
TEST(JsonReader, FillsEveryKindOfField) {
    const char* text = R"({"name":"Archer","level":3,"count":9223372036854775807,"speed":2.25,"scale":0.5,
        "elite":true,"tier":"Elite","costs":[{"resource":"wood","amount":40},{"resource":"gold","amount":-2}],
        "help":{"text":"Aim","step":1},"rank":7,"stock":{"bow":2,"arrow":50},"extra":{"any":[1,"two"]},
        "tags":["ranged","light"],"troop-stats-id":"t-2","upkeep":{"resource":"food","amount":1},"slots":[4,null]})";
    engine::JsonResult result;
    const TroopData troop = engine::ParseJson<TroopData>(text, &result);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.skipped, 0);
    EXPECT_EQ(troop.name, "Archer");
    EXPECT_EQ(troop.level, 3);
    // The largest 64-bit integer. A double would round it up, so it has to be read as an integer
    // throughout.
    EXPECT_EQ(troop.count, 9223372036854775807);
    EXPECT_EQ(troop.speed, 2.25);
    EXPECT_EQ(troop.scale, 0.5f);
    EXPECT_TRUE(troop.elite);
    EXPECT_EQ(troop.tier, TroopTier::Elite);
    EXPECT_EQ(troop.costs, (std::vector<CostData>{{"wood", 40}, {"gold", -2}}));
    EXPECT_EQ(troop.help, (HelpData{"Aim", 1}));
    EXPECT_EQ(troop.rank, 7);
    ASSERT_EQ(troop.stock.size(), 2u);
    // The map keeps the order of the text: "bow" comes first although "arrow" sorts before it.
    EXPECT_EQ(troop.stock.begin()->first, "bow");
    EXPECT_EQ(troop.stock.at("arrow"), 50);
    // This field takes any value and keeps its JSON text as it was written.
    EXPECT_EQ(troop.extra.text, R"({"any":[1,"two"]})");
    EXPECT_EQ(troop.tags, (std::vector<std::string>{"ranged", "light"}));
    EXPECT_EQ(troop.statsId, "t-2");
    EXPECT_EQ(troop.upkeep, (CostData{"food", 1}));
    // In a list of optionals a null is an element of its own, while a list of plain values drops
    // it.
    EXPECT_EQ(troop.slots, (std::vector<std::optional<std::int64_t>>{4, std::nullopt}));
}

TEST(JsonReader, ConvertsNumbersAndTheirText) {
    struct Case {
        const char* text;
        void (*check)(const TroopData&);
    };
    // 9007199254740993 is 2^53 + 1, which no double holds, so even quoted digits must be read as
    // an integer. 12.0 fits an integer field because it has no fraction. A tier is accepted by its
    // number as well as its name, and that number may be quoted too.
    const Case cases[] = {
        {R"({"level":"12"})", [](const TroopData& t) { EXPECT_EQ(t.level, 12); }},
        {R"({"level":12.0})", [](const TroopData& t) { EXPECT_EQ(t.level, 12); }},
        {R"({"count":"9007199254740993"})", [](const TroopData& t) { EXPECT_EQ(t.count, 9007199254740993); }},
        {R"({"speed":"2.5"})", [](const TroopData& t) { EXPECT_EQ(t.speed, 2.5); }},
        {R"({"name":12})", [](const TroopData& t) { EXPECT_EQ(t.name, "12"); }},
        {R"({"name":-9223372036854775808})", [](const TroopData& t) { EXPECT_EQ(t.name, "-9223372036854775808"); }},
        {R"({"name":0.1})", [](const TroopData& t) { EXPECT_EQ(t.name, "0.1"); }},
        {R"({"name":false})", [](const TroopData& t) { EXPECT_EQ(t.name, "false"); }},
        {R"({"elite":"false"})", [](const TroopData& t) { EXPECT_FALSE(t.elite); }},
        {R"({"elite":0})", [](const TroopData& t) { EXPECT_FALSE(t.elite); }},
        {R"({"tier":5})", [](const TroopData& t) { EXPECT_EQ(t.tier, TroopTier::Elite); }},
        {R"({"tier":"1"})", [](const TroopData& t) { EXPECT_EQ(t.tier, TroopTier::Recruit); }},
        {R"({"rank":"3"})", [](const TroopData& t) { EXPECT_EQ(t.rank, 3); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a filled record, so a value that was skipped would show as the
        // veteran's own.
        TroopData troop = jsontest::Veteran();
        const engine::JsonResult result = engine::ReadJson(c.text, troop);
        EXPECT_TRUE(result.ok && result.skipped == 0) << c.text;
        c.check(troop);
    }
}

// Every decimal reads as the nearest double, bit for bit as the standard library reads it, whether the reader's
// quick exact path takes it or not.
TEST(JsonReader, ReadsEachDecimalAsTheNearestDouble) {
    // The fixed texts sit at the edges: 1e22 is the largest power of ten a double holds exactly
    // and 1e23 the first it does not, 9007199254740993.0 lies halfway between two doubles, and
    // others are the smallest subnormal, the smallest normal and the largest finite value.
    std::vector<std::string> texts = {"0.1",
                                      "-0.0",
                                      "48213.5",
                                      "1e22",
                                      "1e23",
                                      "9007199254740993.0",
                                      "4.9e-324",
                                      "1.7976931348623157e308",
                                      "0.000001234",
                                      "123456789012345678.5",
                                      "2.2250738585072014e-308",
                                      "0.30000000000000004",
                                      "9007199254740992e-22",
                                      "-7.5E+3",
                                      "1E-22",
                                      "12345678901234567890.5"};
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        // The modulus is a power of two from 2^1 to 2^60, so short numbers come up as well as long
        // ones.
        const std::uint64_t digits = random() % (std::uint64_t{1} << (random() % 60 + 1));
        const int point = static_cast<int>(random() % 20);
        const int exponent = static_cast<int>(random() % 60) - 30;
        std::string text = std::to_string(digits);
        // The point goes in only where at least one digit stays in front of it, since JSON allows
        // no number that starts with a point.
        if (point > 0 && point < static_cast<int>(text.size())) text.insert(text.size() - point, ".");
        if (i % 3 == 0) text += "e" + std::to_string(exponent);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        std::vector<double> read;
        ASSERT_TRUE(engine::ReadJson("[" + text + "]", read)) << text;
        ASSERT_EQ(read.size(), 1u);
        std::uint64_t seen = 0;
        std::uint64_t wanted = 0;
        // Compares the bits because == holds 0.0 and -0.0 to be equal, and a lost sign would pass.
        std::memcpy(&seen, read.data(), sizeof seen);
        std::memcpy(&wanted, &expected, sizeof wanted);
        EXPECT_EQ(seen, wanted) << text;
    }
}

// Each text holds one value that its field cannot take: the record stays exactly as it was.
TEST(JsonReader, AnUnusableValueLeavesItsFieldAlone) {
    // The reasons differ: 3.5 has a fraction, 5000000000 is too large for level, "12 " has a
    // trailing space, 1e300 fits neither count nor scale, 3 and 9 are no tier's number, and the
    // last one overflows a double. Others have the wrong shape, such as an object where a list
    // belongs.
    const char* texts[] = {
        R"({"level":"abc"})", R"({"level":3.5})",       R"({"level":5000000000})", R"({"level":"12 "})",
        R"({"count":"9x"})",  R"({"count":1e300})",     R"({"count":[1]})",        R"({"scale":1e300})",
        R"({"speed":"nan"})", R"({"elite":"yes"})",     R"({"elite":2})",          R"({"tier":"Dragon"})",
        R"({"tier":3})",      R"({"tier":9})",          R"({"name":{}})",          R"({"name":["a"]})",
        R"({"costs":{}})",    R"({"costs":"none"})",    R"({"upkeep":[]})",        R"({"help":"x"})",
        R"({"stock":[1,2]})", R"({"tags":"infantry"})", R"({"rank":"first"})",     R"({"speed":-1e9999999999})",
    };
    for (const char* text : texts) {
        TroopData troop = jsontest::Veteran();
        const engine::JsonResult result = engine::ReadJson(text, troop);
        // The text itself is valid JSON, so the read succeeds; the value that did not fit shows
        // only in skipped.
        EXPECT_TRUE(result.ok) << text;
        EXPECT_EQ(result.skipped, 1) << text;
        EXPECT_TRUE(troop == jsontest::Veteran()) << text;
    }
}

TEST(JsonReader, AbsentKeysAndNullsKeepWhatTheRecordHeld) {
    TroopData troop = jsontest::Veteran();
    const auto result =
        engine::ReadJson(R"({"level":5,"name":null,"help":null,"costs":null,"unknown":{"a":[1]}})", troop);
    ASSERT_TRUE(result.ok);
    TroopData expected = jsontest::Veteran();
    expected.level = 5;
    EXPECT_TRUE(troop == expected);

    // ParseJson fills a new record, so an absent key leaves the field's default and not an older
    // value.
    const TroopData fresh = engine::ParseJson<TroopData>(R"({"name":"Scout"})");
    EXPECT_TRUE(fresh.costs.empty());
    EXPECT_FALSE(fresh.help.has_value());
    EXPECT_FALSE(fresh.rank.has_value());
}

TEST(JsonReader, ListsAndMapsAreReplacedAndRecordsFilledInPlace) {
    TroopData troop = jsontest::Veteran();
    ASSERT_TRUE(engine::ReadJson(R"({"costs":[{"resource":"iron","amount":"8"}],"stock":{"axe":1},
        "help":{"step":5},"upkeep":{"amount":9}})",
                                 troop));
    EXPECT_EQ(troop.costs, (std::vector<CostData>{{"iron", 8}}));  // not appended to the old list
    ASSERT_EQ(troop.stock.size(), 1u);
    EXPECT_EQ(troop.stock.at("axe"), 1);
    // The text named only step, so "Train more" is still the veteran's: a record already present
    // is filled in place, inside an optional too. upkeep keeps "food" in the same way.
    EXPECT_EQ(troop.help, (HelpData{"Train more", 5}));
    EXPECT_EQ(troop.upkeep, (CostData{"food", 9}));
}

TEST(JsonReader, DropsTheElementsThatCannotFillAList) {
    TroopData troop;
    const auto result = engine::ReadJson(
        R"({"costs":[{"resource":"gold","amount":5},7,null,{"amount":"x"}],"tags":["a",1,null,{}],
            "stock":{"z":1,"bad":"many","a":2,"m":null}})",
        troop);
    ASSERT_TRUE(result.ok);
    // The last element stays, with default values, because it is an object and only its amount was
    // unusable. 7 and null cannot become a record at all, so they are dropped.
    EXPECT_EQ(troop.costs, (std::vector<CostData>{{"gold", 5}, {"", 0}}));
    EXPECT_EQ(troop.tags, (std::vector<std::string>{"a", "1"}));
    std::vector<std::string> keys;
    for (const auto& [key, value] : troop.stock) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a"}));  // insertion order, the unusable ones gone
    EXPECT_EQ(result.skipped, 7);                           // 7, null, "x"; null, {}; "many", null
}

TEST(JsonReader, TextThatIsRefusedChangesNothing) {
    // The brackets are balanced, so the nesting depth is the only reason to refuse this text.
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    // Several texts start with a usable name and go wrong only later, so an unchanged record shows
    // that a refused text leaves none of its fields behind. "[1,2]", "\"Archer\"" and "null" are
    // valid JSON but no object, and the byte 0xff is not valid UTF-8.
    const std::string texts[] = {"",
                                 "{",
                                 R"({"name":"a",})",
                                 R"({"name":"a"} {"name":"b"})",
                                 R"({"name":"a","level":1)",
                                 "[1,2]",
                                 "\"Archer\"",
                                 "null",
                                 "{\"name\":\"\xff\"}",
                                 R"({"name":"x","tags":)" + deep + "}"};
    for (const std::string& text : texts) {
        TroopData troop = jsontest::Veteran();
        const engine::JsonResult result = engine::ReadJson(text, troop);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(troop == jsontest::Veteran()) << text;
    }
}

TEST(JsonReader, ReadsATopLevelArrayIntoAListOfRecords) {
    std::vector<CostData> costs{{"old", 1}};
    ASSERT_TRUE(engine::ReadJson(R"([{"resource":"stone","amount":3},{"resource":"ore"}])", costs));
    // The old element is gone, and the second new one has the default amount of 0 because its text
    // gives none.
    EXPECT_EQ(costs, (std::vector<CostData>{{"stone", 3}, {"ore", 0}}));
    // An object cannot fill a list, so the read is refused and the two elements from before
    // remain.
    EXPECT_FALSE(engine::ReadJson(R"({"resource":"stone"})", costs));
    EXPECT_EQ(costs.size(), 2u);
}

TEST(JsonReader, TheEnvelopeReadsOnlyTheTopLevelFields) {
    struct Case {
        const char* text;
        bool ok;
        bool success;
        const char* message;
    };
    // The first case has another success and message inside data, ahead of the real ones, and they
    // must not be taken. In the third the message is an object and cannot be text, so it is left
    // alone while the read still succeeds. The cut text and the one with trailing words both hold
    // a true success that must not come through.
    const Case cases[] = {
        {R"({"data":[{"success":false,"message":"inner"}],"success":true,"message":"Built"})", true, true, "Built"},
        {R"({"success":"true","message":12})", true, true, "12"},
        {R"({"message":{"text":"no"},"success":false})", true, false, "before"},
        {R"({"success":true,"message":"cut)", false, false, "before"},
        {R"([{"success":true}])", false, false, "before"},
        {R"({"success":true} trailing)", false, false, "before"},
    };
    for (const Case& c : cases) {
        // Starts with values that show whether a field was written: "before" in the result means
        // the message was left alone.
        engine::JsonEnvelope envelope{false, "before"};
        const engine::JsonResult result = engine::ReadJsonEnvelope(c.text, envelope);
        EXPECT_EQ(result.ok, c.ok) << c.text;
        EXPECT_EQ(envelope.success, c.success) << c.text;
        EXPECT_EQ(envelope.message, c.message) << c.text;
    }
}

}  // namespace
