#pragma once
// The troop records: the static troop table ("troopstat.json"), and the player's trained-troop inventory as
// "api/auth/gettrainedtroops" answers it. Ints are 32-bit as the server sends them; counts are 64-bit.

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace army {

// What the static table and the server's nested copies say of one troop kind. The two records below add their
// own few fields and keep their own key order on the wire.
struct TroopStatFields {
    std::string _id;                // the troop id of every request and answer
    std::int32_t order_number = 0;  // 1-based place of the kind within its type and tier
    std::int32_t troop_tier = 0;    // 1..4
    std::string troop_tier_name;    // an EnumData::TroopTierType name
    std::string troop_name;
    std::string troop_type;  // an EnumData::TroopType name
    std::string counter_troop_type;
    std::string weakness_troop_type;
    std::int32_t troop_might = 0;
    std::int32_t troop_upkeep = 0;
    std::int32_t troop_load = 0;
    std::int32_t attack_power = 0;
    std::int32_t defense_power = 0;
    std::int32_t health = 0;
    std::int32_t speed = 0;
    std::int32_t training_food_cost = 0;
    std::int32_t training_wood_cost = 0;
    std::int32_t training_stone_cost = 0;
    std::int32_t training_ore_cost = 0;
    std::int32_t training_silver_cost = 0;
    std::int32_t training_gold_cost = 0;
    std::int32_t training_time = 0;
    std::int32_t healing_food_cost = 0;
    std::int32_t healing_wood_cost = 0;
    std::int32_t healing_stone_cost = 0;
    std::int32_t healing_ore_cost = 0;
    std::int32_t healing_silver_cost = 0;
    std::int32_t healing_gold_cost = 0;
    std::int32_t healing_time = 0;
    std::string Created_date;
};

// One troop kind of the static table.
struct TroopData : TroopStatFields {
    std::int32_t gathering_speed = 0;
    std::int32_t xp = 0;
    std::string troop_stat_key;
};
VH_JSON_FIELDS(TroopData, gathering_speed, Created_date, _id, troop_tier, troop_tier_name, troop_name, troop_type,
               counter_troop_type, weakness_troop_type, troop_might, troop_upkeep, troop_load, attack_power,
               defense_power, health, speed, training_food_cost, training_wood_cost, training_stone_cost,
               training_ore_cost, training_silver_cost, training_gold_cost, training_time, healing_food_cost,
               healing_wood_cost, healing_stone_cost, healing_ore_cost, healing_silver_cost, healing_gold_cost,
               healing_time, xp, troop_stat_key, order_number)

// The cached troop table, filled by the static tables' reader before the gameplay scene wakes.
struct TroopDefaultStats : core::BaseJsonConvertorClass<TroopDefaultStats> {
    std::vector<TroopData> data;

    // The table of the run.
    static TroopDefaultStats& Shared();
};
VH_JSON_FIELDS(TroopDefaultStats, data)

// A troop's static row as the server nests it in trained-troop, training and hospital records.
struct Troopstatisticsdata : TroopStatFields {
    std::int32_t train_time = 0;
};
VH_JSON_FIELDS(Troopstatisticsdata, _id, order_number, troop_tier, troop_tier_name, troop_name, troop_type,
               counter_troop_type, weakness_troop_type, troop_might, troop_upkeep, troop_load, attack_power,
               defense_power, health, speed, training_food_cost, training_wood_cost, training_stone_cost,
               training_ore_cost, training_silver_cost, training_gold_cost, training_time, healing_food_cost,
               healing_wood_cost, healing_stone_cost, healing_ore_cost, healing_silver_cost, healing_gold_cost,
               healing_time, train_time, Created_date)

// One kind the player owns. `_id` is the player's trained-troop record id.
struct TrainedTroopsData {
    std::string _id;
    std::int64_t total_trained_troops_count = 0;
    std::int32_t flag_value = 0;
    std::string user_id;
    std::string troop_statistics_id;
    std::int32_t state = 0;
    std::string Created_date;
    Troopstatisticsdata troopstatisticsdata;
};
VH_JSON_FIELDS(TrainedTroopsData, _id, total_trained_troops_count, flag_value, user_id, troop_statistics_id, state,
               Created_date, troopstatisticsdata)

struct AllTrainedTroopsData : core::BaseJsonConvertorClass<AllTrainedTroopsData> {
    bool success = false;
    std::string message;
    std::vector<TrainedTroopsData> data;
};
VH_JSON_FIELDS(AllTrainedTroopsData, success, message, data)

// Kept empty by the request pipeline's object; no troop operation fills it.
struct UpgradeTroopData {
    bool success = false;
    std::string message;
    std::string trained_troop_id;
};
VH_JSON_FIELDS(UpgradeTroopData, success, message, trained_troop_id)

// The level block of a defending hero in a scouting report; the report reads `level`.
struct LevelSpecifics {
    std::string _id;
    std::int32_t level = 0;
    std::int32_t health_power = 0;
    std::int32_t defence_power = 0;
    std::int32_t xp_required = 0;
    std::int32_t march_speed_boost = 0;
    std::int32_t resource_boost = 0;
    std::int32_t research_boost = 0;
    std::int32_t construction_boost = 0;
    std::int32_t troop_capacity_boost = 0;
    std::int32_t overall_troop_boost = 0;
    std::int32_t prison_time = 0;
    std::int32_t speed = 0;
    std::int32_t attack_power = 0;
    std::int32_t troop_load = 0;
    std::int32_t gathering_speed = 0;
};
VH_JSON_FIELDS(LevelSpecifics, _id, level, health_power, defence_power, xp_required, march_speed_boost, resource_boost,
               research_boost, construction_boost, troop_capacity_boost, overall_troop_boost, prison_time, speed,
               attack_power, troop_load, gathering_speed)

}  // namespace army
