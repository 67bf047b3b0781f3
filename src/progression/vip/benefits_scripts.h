#pragma once
// One benefit row of a VIP level page.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace progression {

class BenefitsScripts final : public engine::Component {
public:
    engine::Handle<engine::Label> benefitsTextUI;
};

}  // namespace progression
