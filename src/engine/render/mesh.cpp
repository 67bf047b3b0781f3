/*
 * Keeps a mesh's bounds, version and GPU copy in step: Changed raises the version, and GpuId
 * uploads when that version or the residency differs from the last upload.
 */
#include "engine/render/mesh.h"

#include "platform/gpu/gpu.h"

namespace engine {

Mesh::~Mesh() {
    // Released only while the residency lives and still names a GPU.
    if (auto residency = residency_.lock(); residency && residency->gpu && gpuId_) residency->gpu->ReleaseMesh(gpuId_);
}

void Mesh::Changed() {
    bounds_ = {};
    for (const Vertex& vertex : vertices) bounds_.Grow(vertex.position);
    ++version_;
}

platform::GpuMesh Mesh::GpuId(const std::shared_ptr<Residency>& residency) {
    if (uploadedVersion_ == version_ && gpuId_ && residency_.lock() == residency) return gpuId_;
    if (auto old = residency_.lock(); old && old->gpu && gpuId_) old->gpu->ReleaseMesh(gpuId_);
    // Must precede recording the uploaded version, since Changed raises it.
    if (bounds_.Empty() && !vertices.empty()) Changed();
    gpuId_ = residency->gpu->UploadMesh(vertices, indices);
    residency_ = residency;
    uploadedVersion_ = version_;
    return gpuId_;
}

std::uint32_t PackColor(const glm::vec4& color) {
    // Adding 0.5 rounds to nearest: 0.5 becomes 128.
    const glm::uvec4 c(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return c.r | c.g << 8 | c.b << 16 | c.a << 24;
}

}  // namespace engine
