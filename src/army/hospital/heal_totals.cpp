/*
 * Totals a healing selection by adding each row's figures times its selected count: 3 selected at
 * 20 food add 60.
 */
#include "army/hospital/heal_totals.h"

namespace army {

HealTotals SumHealing(const std::vector<HealSelection>& rows) {
    HealTotals sum;
    for (const HealSelection& row : rows) {
        // Widened first, so products with integer figures are computed in 64 bits.
        const std::int64_t c = row.selected;
        sum.selected += c;
        sum.food += c * row.food;
        sum.wood += c * row.wood;
        sum.stone += c * row.stone;
        sum.ore += c * row.ore;
        sum.silver += c * row.silver;
        sum.gold += c * row.gold;
        sum.time += c * row.time;
    }
    return sum;
}

}  // namespace army
