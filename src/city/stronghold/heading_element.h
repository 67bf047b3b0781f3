#pragma once
// A heading row of the stronghold's lists.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace city {

class HeadingElement final : public engine::Component {
public:
    engine::Handle<engine::Label> headingText;
};

}  // namespace city
