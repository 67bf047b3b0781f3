#pragma once
// Records with every kind of field, shared by the JSON reader's and writer's tests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace jsontest {

enum class TroopTier { Recruit = 1, Veteran = 2, Elite = 5, Legend = 9 };
VH_JSON_ENUM(TroopTier, Recruit, Veteran, Elite)  // Legend has no name on purpose

struct CostData {
    std::string resource;
    std::int64_t amount = 0;
    friend bool operator==(const CostData&, const CostData&) = default;
};
VH_JSON_FIELDS(CostData, resource, amount)

struct HelpData {
    std::string text;
    std::int32_t step = 0;
    friend bool operator==(const HelpData&, const HelpData&) = default;
};
VH_JSON_FIELDS(HelpData, text, step)

struct TroopData {
    std::string name;
    std::int32_t level = 0;
    std::int64_t count = 0;
    double speed = 0.0;
    float scale = 1.0f;
    bool elite = false;
    TroopTier tier = TroopTier::Recruit;
    std::vector<CostData> costs;
    std::optional<HelpData> help;
    std::optional<std::int32_t> rank;
    engine::OrderedMap<std::int64_t> stock;
    engine::RawJson extra;
    std::vector<std::string> tags;
    std::string statsId;
    CostData upkeep;
    std::vector<std::optional<std::int64_t>> slots;
    friend bool operator==(const TroopData&, const TroopData&) = default;
};
VH_JSON_FIELDS(TroopData, name, level, count, speed, scale, elite, tier, costs, help, rank, stock, extra, tags,
               (statsId, "troop-stats-id"), upkeep, slots)

// A record as an earlier answer left it, for the tests that read into an existing one.
inline TroopData Veteran() {
    TroopData troop;
    troop.name = "Pikeman";
    troop.level = 4;
    troop.count = 120;
    troop.speed = 1.5;
    troop.scale = 0.75f;
    troop.elite = true;
    troop.tier = TroopTier::Veteran;
    troop.costs = {{"food", 30}, {"ore", 5}};
    troop.help = HelpData{"Train more", 2};
    troop.stock = {{"spear", 3}, {"shield", 1}};
    troop.extra.text = R"({"kind":1})";
    troop.tags = {"infantry"};
    troop.statsId = "t-7";
    troop.upkeep = {"food", 2};
    return troop;
}

}  // namespace jsontest
