#pragma once
// The hospital's answers, its heal request and its two pushes. A healing's `_id` is also the id of its timer;
// one healing runs on a Hospital plot at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "core/timers/timer_related_items.h"
#include "engine/json/json_fields.h"

namespace army {

using core::HealTroopsData;

// The wounded of one troop kind in one Hospital.
struct HospitalUnitData {
    std::string _id;
    std::string Created_date;
    std::string user_id;
    std::string building_id;
    std::string troop_statistics_id;  // the troop kind
    std::string troop_trained_id;     // the player's trained-troop record of that kind
    std::int32_t troop_count = 0;     // wounded of that kind
};
VH_JSON_FIELDS(HospitalUnitData, _id, Created_date, user_id, building_id, troop_statistics_id, troop_trained_id,
               troop_count)

// The wounded list of one Hospital.
struct HospitalData : core::BaseJsonConvertorClass<HospitalData> {
    bool success = false;
    std::string message;
    std::vector<HospitalUnitData> data;
};
VH_JSON_FIELDS(HospitalData, success, message, data)

// One troop kind of a heal request; the count travels as a number here, and comes back as text in the
// healing's `heal_troops_data`.
struct HealRootUnitObject {
    std::string troop_trained_id;
    std::string troop_statistics_id;
    std::int32_t heal_count = 0;
};
VH_JSON_FIELDS(HealRootUnitObject, troop_trained_id, troop_statistics_id, heal_count)

// The heal request's JSON body, written in this order.
struct HealRootObject {
    std::string building_id;  // the server's record id of the Hospital on the plot
    std::string plot_id;
    std::string type;  // "usual" or "instant"
    std::vector<HealRootUnitObject> healtroopsdata;
};
VH_JSON_FIELDS(HealRootObject, building_id, plot_id, type, healtroopsdata)

struct HealingTimerUnitResponse {
    std::string _id;  // the healing's timer id
    std::string user_id;
    std::int32_t state = 0;
    std::int32_t execution_time = 0;
    std::string building_id;
    std::int32_t total_time = 0;  // seconds
    std::vector<HealTroopsData> heal_troops_data;
    std::string Created_date;
};
VH_JSON_FIELDS(HealingTimerUnitResponse, _id, user_id, state, execution_time, building_id, total_time, heal_troops_data,
               Created_date)

// The answer of a heal request.
struct HealingTimerResponse : core::BaseJsonConvertorClass<HealingTimerResponse> {
    bool success = false;
    std::string message;
    HealingTimerUnitResponse data;
};
VH_JSON_FIELDS(HealingTimerResponse, success, message, data)

// The Hospital a running healing belongs to, as the fetch nests its user-building record.
struct HealingBuildingdata {
    std::string _id;
    std::string building_id;
    std::string plot_id;
};
VH_JSON_FIELDS(HealingBuildingdata, _id, building_id, plot_id)

struct ActiveHealingUnitDataDeux {
    std::string _id;  // timer id
    std::string user_id;
    std::int32_t state = 0;
    std::int32_t execution_time = 0;
    std::string building_id;
    std::int32_t total_time = 0;
    bool is_helped = false;         // alliance help was asked
    std::int32_t helped_count = 0;  // helps received
    std::vector<HealTroopsData> heal_troops_data;
    std::string Created_date;
    HealingBuildingdata userbuildingdata;
};
VH_JSON_FIELDS(ActiveHealingUnitDataDeux, _id, user_id, state, execution_time, building_id, total_time, is_helped,
               helped_count, heal_troops_data, Created_date, userbuildingdata)

// The running healings of the player, fetched at start-up.
struct ActiveHealingDataDeux : core::BaseJsonConvertorClass<ActiveHealingDataDeux> {
    bool success = false;
    std::string message;
    std::vector<ActiveHealingUnitDataDeux> data;
};
VH_JSON_FIELDS(ActiveHealingDataDeux, success, message, data)

// The payload of "aftercompletethehealing".
struct SocketInfoHospital {
    std::string message;
    std::string building_id;
    std::string timer_id;
    std::string plot_id;
};
VH_JSON_FIELDS(SocketInfoHospital, message, building_id, timer_id, plot_id)

namespace OnTroopHospitalized {

// The payload of "ontroophospitalised": new wounded wait in the Hospital on the plot.
struct RootObject {
    std::string user_id;
    std::string plot_id;
    std::string building_id;
    std::int32_t troop_count = 0;
};
VH_JSON_FIELDS(RootObject, user_id, plot_id, building_id, troop_count)

}  // namespace OnTroopHospitalized

// The wounded counted in one Hospital.
struct TotalTroopInHospital {
    std::string hospitalPlot;      // the plot id of the Hospital
    std::string hospitalBuilding;  // its building id
    std::int32_t troopCount = 0;
};

}  // namespace army
