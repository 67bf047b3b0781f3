#include "engine/render/ui_pass.h"

#include <cstddef>

#include "platform/gpu/gpu.h"

namespace engine {

static_assert(sizeof(UiVertex) == sizeof(platform::UiVertexData));
static_assert(offsetof(UiVertex, position) == offsetof(platform::UiVertexData, position));
static_assert(offsetof(UiVertex, uv) == offsetof(platform::UiVertexData, uv));
static_assert(offsetof(UiVertex, color) == offsetof(platform::UiVertexData, color));

void UiPass::Draw(platform::Gpu& gpu, const UiDrawList& list) {
    runs_.clear();
    for (const UiDrawRun& run : list.runs) {
        runs_.push_back({run.texture.value, run.shading == UiShading::Glyph, run.clip, run.firstIndex, run.indexCount});
    }
    // Same layout, checked above: the vertex bytes go to the GPU untouched.
    const auto* vertices = reinterpret_cast<const platform::UiVertexData*>(list.vertices.data());
    gpu.DrawUi({vertices, list.vertices.size()}, list.indices, runs_);
}

}  // namespace engine
