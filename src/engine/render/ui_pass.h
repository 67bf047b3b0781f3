#pragma once
// Hands a UiDrawList to the GPU backend in as few draw calls as it can, in painter's order. Each vertex is
// given its run's texture slot, shading and clip, so runs that differ in those still share a draw; a draw ends
// only when it would need more textures than the backend binds at once. The lists are kept from frame to
// frame, so an unchanged interface costs no allocation.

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
    // The batches of the last Draw, one draw call each.
    std::size_t BatchCount() const { return batches_.size(); }

private:
    void Batch(const UiDrawList& list);

    std::vector<platform::UiVertexData> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<platform::UiBatchData> batches_;
};

}  // namespace engine
