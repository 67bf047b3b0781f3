#pragma once
// Hands a UiDrawList to the GPU backend. The vertices go as they are; the runs are copied into a list that is
// kept from frame to frame, so an unchanged interface costs no allocation.

#include <vector>

#include "engine/render/ui_draw_list.h"
#include "platform/gpu/gpu_types.h"

namespace platform {
class Gpu;
}

namespace engine {

class UiPass {
public:
    void Draw(platform::Gpu& gpu, const UiDrawList& list);

private:
    std::vector<platform::UiRunData> runs_;
};

}  // namespace engine
