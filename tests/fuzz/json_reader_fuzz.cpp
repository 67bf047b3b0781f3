// Random text into a record with every kind of field. The reader must never crash; text it refuses must leave
// the record exactly as it was; and whatever it accepts must write out as text that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_io.h"

namespace {

// Elite is 7 and not 2, so an entry's value and its place in the list are different numbers and
// cannot stand in for each other.
enum class Tier { Recruit, Veteran, Elite = 7 };
VH_JSON_ENUM(Tier, Recruit, Veteran, Elite)

struct Leaf {
    std::string text;
    std::int64_t amount = 0;
    friend bool operator==(const Leaf&, const Leaf&) = default;
};
VH_JSON_FIELDS(Leaf, text, amount)

struct Tree {
    std::string name;
    std::vector<Tree> children;  // a record that holds itself
    friend bool operator==(const Tree&, const Tree&) = default;
};
VH_JSON_FIELDS(Tree, name, children)

struct Everything {
    bool flag = false;
    std::int32_t small = 0;
    std::int64_t large = 0;
    float single = 0.0f;
    double real = 0.0;
    std::string text;
    Tier tier = Tier::Recruit;
    Leaf leaf;
    std::vector<Leaf> leaves;
    std::vector<std::vector<std::int32_t>> grid;
    std::optional<Leaf> maybeLeaf;
    std::optional<std::string> maybeText;
    std::vector<std::optional<double>> gaps;
    engine::OrderedMap<Leaf> byName;
    engine::OrderedMap<std::vector<std::string>> lists;
    engine::RawJson raw;
    Tree tree;
    // The defaulted comparison covers every member, so a change to any one of them shows in the
    // checks below. A NaN in single, real or gaps would differ even from itself, so the round trip
    // holds only if none gets into the record.
    friend bool operator==(const Everything&, const Everything&) = default;
};
VH_JSON_FIELDS(Everything, flag, small, large, single, real, text, tier, leaf, leaves, grid, maybeLeaf,
               (maybeText, "maybe-text"), gaps, byName, lists, raw, tree)

Everything Known() {
    // Values that differ from the defaults, so that a refused read which cleared or reset one of
    // them would no longer equal a fresh Known().
    Everything known;
    known.flag = true;
    known.small = 7;
    known.large = -99;
    known.text = "kept";
    known.leaves = {{"a", 1}};
    known.maybeLeaf = Leaf{"b", 2};
    known.byName = {{"c", {"c", 3}}};
    known.raw.text = "[1]";
    known.tree.children = {{"child", {}}};
    return known;
}

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Everything record = Known();
    const engine::JsonResult result = engine::ReadJson(text, record);
    if (!result.ok) Require(record == Known());

    // This runs for refused text too, when the record still equals Known(), so each input tests a
    // round trip. Besides ok, skipped must be 0: the reader has to take in all that the writer put
    // out.
    const std::string written = engine::WriteJson(record);
    engine::JsonResult again;
    const Everything back = engine::ParseJson<Everything>(written, &again);
    Require(again.ok && again.skipped == 0 && back == record);

    // One element is there beforehand, so a refused read that had cleared the list or already
    // appended a parsed element would show.
    std::vector<Leaf> list{{"x", 1}};
    if (!engine::ReadJson(text, list)) Require(list == std::vector<Leaf>{{"x", 1}});

    engine::JsonEnvelope envelope{true, "before"};
    if (!engine::ReadJsonEnvelope(text, envelope)) Require(envelope.success && envelope.message == "before");
    return 0;
}
