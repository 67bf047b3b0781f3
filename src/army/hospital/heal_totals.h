#pragma once
// The sums of a healing selection: how many troops, and what healing them costs and takes. Summed in 64 bits,
// since a large selection times a cost runs past the 32-bit range.

#include <cstdint>
#include <string>
#include <vector>

namespace army {

// One row of the wounded list: the troops chosen and the cost of healing one of them.
struct HealSelection {
    std::int64_t selected = 0;
    std::int64_t food = 0, wood = 0, stone = 0, ore = 0, silver = 0, gold = 0, time = 0;
    std::string troopTrainedId;
    std::string troopStatsId;
};

struct HealTotals {
    std::int64_t selected = 0;
    std::int64_t food = 0, wood = 0, stone = 0, ore = 0, silver = 0, gold = 0, time = 0;
};

HealTotals SumHealing(const std::vector<HealSelection>& rows);

}  // namespace army
