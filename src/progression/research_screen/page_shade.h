#pragma once
// The light on a turning page: the page darkens as it rises off the book towards the spine, and is clear again
// lying flat. Only shown pages run it, so a closed book costs nothing.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace progression {

class PageShade final : public engine::Component {
public:
    static constexpr float kStandingShade = 0.45f;  // opacity of the shade with the page on its edge

    PageShade() : engine::Component(engine::kLateUpdatePhase) {}

    engine::Handle<engine::Image> shade;

    void LateUpdate() override;

private:
    float shown_ = -1.0f;
};

}  // namespace progression
