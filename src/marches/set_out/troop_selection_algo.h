#pragma once
// The set-out screen's automatic fill: the march is filled with the strongest troops the player has, cavalry
// first, then ranged, infantry and siege, each from the highest tier down; a tier is taken whole or up to the
// room left. The screen builds one of these for every fill, puts each row's count into its tier, picks, and
// reads back what each tier has left.

#include <cstdint>
#include <string>
#include <vector>

namespace marches {

class TroopSelectionAlgo {
public:
    struct TroopTier {
        std::string mtroopTierName;     // an EnumData::TroopTierType name
        std::int64_t mtroopsCount = 0;  // troops still available in the tier
    };

    struct TroopType {
        std::string mTroopTypeName;  // an EnumData::TroopType name
        std::vector<TroopTier> mtroopTiers;

        TroopTier& addTier(std::string name, std::int64_t count = 0);
        // The first tier of that name, or null.
        TroopTier* getTier(std::string_view name);
    };

    std::int64_t marchSize = 1523;  // always set before a pick
    std::int64_t totalSelected = 0;
    std::vector<TroopType> mtroopType;

    // The set-out screen's order: CALVARY, RANGED, INFANTRY, SEIGE, each KNIGHTS, MERCENARIES, COMMONERS,
    // PEASANTS, every count 0.
    static TroopSelectionAlgo InStrengthOrder();

    TroopType& addTroopType(std::string name);
    // The first type of that name, or null.
    TroopType* getTroopType(std::string_view name);
    // The tier of a type, or null when either is not listed.
    TroopTier* Find(std::string_view type, std::string_view tier);

    // Takes troops in list order until the march is full; each tier keeps what was not taken.
    void pickTroops();
};

}  // namespace marches
