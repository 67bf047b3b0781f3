#pragma once
// One troop type's board in the barracks hall: tapped, it shows that type's four tiers on the tier wall. It
// holds, by tier, the icon and the troop id of the tier's leading kind (filled when the catalogue is built).

#include <string>
#include <vector>

#include "army/troops/troop_enums.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace army {

class TroopReferences final : public engine::Component {
public:
    struct TroopTierInfo {
        EnumData::TroopTierType tierTypeEnum = EnumData::TroopTierType::PEASANTS;
        engine::Sprite troopLeadingIcon;
        std::string leadingTroopID;
    };

    EnumData::TroopType troopType = EnumData::TroopType::INFANTRY;
    std::vector<TroopTierInfo> tierNameInfos;  // by tier value

    // The board's tap: ignored while the camera moves.
    void AlterTheInfoAccordingly();
    bool ContainsStringWithName(EnumData::TroopTierType tier) const;
};

}  // namespace army
