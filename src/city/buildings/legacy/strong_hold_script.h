#pragma once
// The first-generation Stronghold's tap, which does nothing.

#include "engine/scene/component.h"

namespace city::legacy {

class StrongHoldScript final : public engine::Component {
public:
    void OnStrongholdClick() {}
};

}  // namespace city::legacy
