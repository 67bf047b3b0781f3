#pragma once
// The hanger rows of the barracks scene, one per troop type, and the type the tier wall shows now.

#include <vector>

#include "army/troops/troop_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace army {

class HangerArranger;

// On each hanger row: the object that carries the row's arranger.
class HangerGetter final : public engine::Component {
public:
    engine::Handle<engine::Object> myHanger;
};

// On every model copy in a row: the kind it shows and the inner part that turns.
class CharacterIDTransformGetter final : public engine::Component {
public:
    std::string _id;
    engine::Handle<engine::Object> myTransformModel;
};

class TroopLine final : public engine::Component {
public:
    struct TroopTypeInfo {
        engine::Handle<engine::Object> parentHanger;
        EnumData::TroopType troopTypeEnum = EnumData::TroopType::INFANTRY;
    };

    EnumData::TroopType currentTroopTypeEnum = EnumData::TroopType::INFANTRY;
    std::vector<TroopTypeInfo> troopTypes;
};

}  // namespace army
