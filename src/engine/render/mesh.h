#pragma once
// Triangles with normals, vertex colours, an unlit flag per vertex and optional texture coordinates. Shared by
// every renderer and collider that shows it; the renderer uploads it when first drawn and again after Changed().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bounds.h"
#include "platform/gpu/gpu_types.h"

namespace platform {
class Gpu;
}

namespace engine {

class Mesh {
public:
    using Vertex = platform::MeshVertex;

    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return name_; }
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Call after editing the lists: recomputes the bounds and uploads again before the next draw.
    void Changed();
    const Bounds& LocalBounds() const { return bounds_; }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // The renderer's bookkeeping of the GPU copy.
    struct Residency {
        platform::Gpu* gpu = nullptr;
    };
    platform::GpuMesh GpuId(const std::shared_ptr<Residency>& residency);

private:
    std::string name_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    std::uint64_t uploadedVersion_ = 0;
    platform::GpuMesh gpuId_ = 0;
    std::weak_ptr<Residency> residency_;
};

// An RGBA8 colour from 0-1 floats, as the vertex formats hold it.
std::uint32_t PackColor(const glm::vec4& color);

}  // namespace engine
