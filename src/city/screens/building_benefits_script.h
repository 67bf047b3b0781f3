#pragma once
// A row of a building's table of benefits by level.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace city {

class BuildingBenefitsScript final : public engine::Component {
public:
    engine::Handle<engine::Label> levelText;
    engine::Handle<engine::Label> benefitsText;

    void PopulateFields(const std::string& level, const std::string& benefit);
};

}  // namespace city
