#pragma once
// A plain count row: a kind's name, its type and a count in whole digits (no short notation), for the lists that
// show exact numbers.

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace army {

class TroopCountInfoHolder final : public engine::Component {
public:
    using engine::Component::Component;

    engine::Handle<engine::Label> troopCountText;
    engine::Handle<engine::Label> troopNameText;
    engine::Handle<engine::Label> troopTypeText;
    std::string troopStatsID;

    void SetTroopName(const std::string& name);
    void SetTroopType(const std::string& type);
    void UpdateTroopCount(std::int64_t count);
};

}  // namespace army
