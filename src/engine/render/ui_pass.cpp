/*
 * Turns a draw list into batches and passes them to the GPU together with the rewritten vertices
 * and indices. Batch copies the vertices first, then walks the runs in order, stamping each run's
 * texture slot, flags and clip on the vertices its indices name. Indices are appended in that same
 * order, so painter's order survives the merging. Runs with bad ranges are dropped, and reported
 * once per call.
 */
#include "engine/render/ui_pass.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/base/log.h"
#include "platform/gpu/gpu.h"

namespace engine {
namespace {

// A clip's edges, clamped to what a vertex holds; no clip is the widest rectangle.
glm::i16vec4 ClipEdges(glm::ivec4 clip) {
    constexpr int kLow = std::numeric_limits<std::int16_t>::min();
    constexpr int kHigh = std::numeric_limits<std::int16_t>::max();
    if (clip.z <= 0) return glm::i16vec4(kLow, kLow, kHigh, kHigh);
    const auto edge = [](long long v) { return static_cast<std::int16_t>(std::clamp<long long>(v, kLow, kHigh)); };
    // The far edges are summed in 64 bits, since x + width can pass the int range; x 100 with
    // width 40000 gives 40100, stored as 32767.
    return {edge(clip.x), edge(clip.y), edge(static_cast<long long>(clip.x) + clip.z),
            edge(static_cast<long long>(clip.y) + clip.w)};
}

// The slot of `texture` in the batch, adding it if there is room; -1 when the batch is full.
int SlotOf(platform::UiBatchData& batch, int& used, platform::GpuTexture texture) {
    for (int slot = 0; slot < used; ++slot) {
        if (batch.textures[static_cast<std::size_t>(slot)] == texture) return slot;
    }
    // Tested only after the search, so a full batch still serves the textures it already holds.
    if (used == platform::kUiBatchTextures) return -1;
    batch.textures[static_cast<std::size_t>(used)] = texture;
    return used++;
}

}  // namespace

void UiPass::Batch(const UiDrawList& list) {
    vertices_.resize(list.vertices.size());
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
        const UiVertex& v = list.vertices[i];
        vertices_[i] = {v.position, v.uv, v.color};
    }
    indices_.clear();
    batches_.clear();
    platform::UiBatchData batch;
    int used = 0;
    bool faulty = false;
    for (const UiDrawRun& run : list.runs) {
        if (run.indexCount == 0) continue;
        if (run.clip.z > 0 && run.clip.w <= 0) continue;  // clipped to nothing
        // The sum is made in size_t, so that on a 64-bit build two large 32-bit values cannot wrap
        // to a small one.
        if (static_cast<std::size_t>(run.firstIndex) + run.indexCount > list.indices.size()) {
            faulty = true;
            continue;
        }
        const auto first = list.indices.begin() + run.firstIndex;
        const auto last = first + run.indexCount;
        // Checked before anything is written, because the stamping loop indexes vertices_
        // unchecked; a run is taken whole or not at all.
        if (std::any_of(first, last, [&](std::uint32_t index) { return index >= list.vertices.size(); })) {
            faulty = true;
            continue;
        }
        std::uint8_t flags = run.shading == UiShading::Glyph ? platform::kUiGlyph : 0;
        int slot = 0;
        // A plain run takes no slot, so it never ends a batch.
        if (!run.texture) {
            flags = platform::kUiPlain;
        } else {
            slot = SlotOf(batch, used, run.texture.value);
        }
        if (run.texture && slot < 0) {  // a ninth texture: this batch is full
            // If this batch began at index 120 and 300 are written, it closes with 180 and the
            // next begins at 300. The run's own indices are not yet appended, so they all fall in
            // the new batch.
            batch.indexCount = static_cast<std::uint32_t>(indices_.size()) - batch.firstIndex;
            batches_.push_back(batch);
            batch = {};
            batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
            used = 0;
            slot = SlotOf(batch, used, run.texture.value);
        }
        const glm::i16vec4 clip = ClipEdges(run.clip);
        for (auto index = first; index != last; ++index) {
            platform::UiVertexData& v = vertices_[*index];
            v.texture = static_cast<std::uint8_t>(slot);
            v.flags = flags;
            v.clip = clip;
            indices_.push_back(*index);
        }
    }
    // The last batch is still open after the loop; a list with nothing to draw leaves it empty,
    // and it is not pushed.
    batch.indexCount = static_cast<std::uint32_t>(indices_.size()) - batch.firstIndex;
    if (batch.indexCount > 0) batches_.push_back(batch);
    if (faulty) ReportFault("ui pass: a run points past the draw list's indices or vertices");
}

void UiPass::Draw(platform::Gpu& gpu, const UiDrawList& list) {
    Batch(list);
    gpu.DrawUi(vertices_, indices_, batches_);
}

}  // namespace engine
