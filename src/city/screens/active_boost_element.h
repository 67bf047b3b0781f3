#pragma once
// A text row of the stronghold's list of boosts.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace city {

class ActiveBoostElement final : public engine::Component {
public:
    engine::Handle<engine::Label> activeBoostText;
};

}  // namespace city
