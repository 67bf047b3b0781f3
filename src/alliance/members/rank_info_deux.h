#pragma once
// One rank's header in the member list ("Rank - V" down to "Rank - I").

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace alliance {

class RankInfoDeux final : public engine::Component {
public:
    using engine::Component::Component;
    engine::Handle<engine::Label> rankText;
};

}  // namespace alliance
