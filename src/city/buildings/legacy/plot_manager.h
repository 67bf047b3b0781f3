#pragma once
// The first-generation holder of the plot pictures, reached through its class.

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace city::legacy {

class PlotManager final : public engine::Component {
public:
    static inline engine::Handle<PlotManager> instance;
    std::vector<engine::Handle<engine::Image>> plots;  // scene pictures, not read

    void Awake() override { instance = engine::Handle<PlotManager>(*this); }
};

}  // namespace city::legacy
