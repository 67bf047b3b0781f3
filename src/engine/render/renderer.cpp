/*
 * Draws a frame from what the registry lists. The engine's Draw hook calls DrawFrame, which sorts
 * the cameras, draws requested target pictures, then screen cameras, then the interface. For each
 * camera, DrawCamera fills a view with camera and light values, Collect culls the mesh renderers
 * and Batch groups them into instanced items, and the quad sources add their triangles before the
 * view goes to the GPU. The candidate, instance, item and quad lists are members refilled for each
 * camera, so their contents hold for one view only.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"
#include "engine/scene/object.h"
#include "platform/gpu/gpu.h"

namespace engine {
namespace {

const Material& DefaultMaterial() {
    static const Material white;
    return white;
}

glm::vec3 ToLinear(const glm::vec3& srgb) {
    const glm::vec3 c = glm::max(srgb, glm::vec3(0.0f));
    // Step picks the curve per channel: below 0.04045 the straight part, otherwise the power, so
    // 0.5 becomes about 0.214. Negative input was raised to 0 because pow is undefined for a
    // negative base.
    return glm::mix(c / 12.92f, glm::pow((c + 0.055f) / 1.055f, glm::vec3(2.4f)), glm::step(glm::vec3(0.04045f), c));
}

bool Shows(const Camera& camera, const Object& object) {
    const int layer = object.Layer();
    // A layer outside 0-31 has no bit in the mask, so each camera shows it; testing that first
    // also keeps the shift in range. Layer 3 tests bit value 8.
    return layer < 0 || layer > 31 || (camera.cullingMask & (1u << layer)) != 0;
}

platform::GpuClear ToGpu(ClearMode mode) {
    switch (mode) {
        case ClearMode::Color:
            return platform::GpuClear::Color;
        case ClearMode::Sky:
            return platform::GpuClear::SkyGradient;
        case ClearMode::DepthOnly:
            return platform::GpuClear::DepthOnly;
        case ClearMode::Nothing:
            break;
    }
    return platform::GpuClear::Nothing;
}

}  // namespace

std::optional<RenderQuality> ParseQuality(std::string_view name) {
    if (name == "low") return RenderQuality::Low;
    if (name == "medium") return RenderQuality::Medium;
    if (name == "high") return RenderQuality::High;
    return std::nullopt;
}

// Meshes hold the residency weakly and reach the GPU through it, so its pointer is set before
// anything can be uploaded. The light is published by address and stays owned by the renderer.
Renderer::Renderer(platform::Gpu& gpu) : gpu_(gpu), residency_(std::make_shared<Mesh::Residency>()) {
    residency_->gpu = &gpu_;
    SetQuality(quality_);
    RenderRegistry::Get().SetLight(&light_);
}

Renderer::~Renderer() {
    // Withdraws the light only if it is still this one, so another renderer's light stays in
    // place.
    if (RenderRegistry::Get().Light() == &light_) RenderRegistry::Get().SetLight(nullptr);
    if (engine_) engine_->RemoveHook(hook_);
    residency_->gpu = nullptr;  // meshes that outlive the renderer no longer release GPU copies
}

void Renderer::AttachTo(Engine& engine) {
    // Dropping the earlier hook keeps a second attachment from drawing twice. The hook captures
    // this, so the destructor has to remove it, and the engine must still exist then.
    if (engine_) engine_->RemoveHook(hook_);
    engine_ = &engine;
    hook_ = engine.AddHook(FrameHook::Draw, [this] { DrawFrame(drawableSize_); });
}

void Renderer::SetDrawableSize(glm::ivec2 size) {
    drawableSize_ = size;
    RenderRegistry::Get().SetScreenSize(size);
}

void Renderer::SetQuality(RenderQuality quality) {
    quality_ = quality;
    const QualitySettings settings = SettingsFor(quality);
    gpu_.SetQuality({settings.shadowMapSize, settings.samples});
}

// Joins this renderer's own counts with the backend's draw counts for its last frame.
RenderStats Renderer::Stats() const {
    RenderStats stats = stats_;
    stats.drawCalls = gpu_.LastFrameStats().drawCalls;
    stats.shadowDrawCalls = gpu_.LastFrameStats().shadowDrawCalls;
    stats.triangles = gpu_.LastFrameStats().triangles;
    return stats;
}

void Renderer::DrawFrame(glm::ivec2 drawableSize) {
    stats_ = {};
    gpu_.BeginFrame(drawableSize);
    RenderRegistry::Get().SetScreenSize(drawableSize);
    // A copy, so sorting leaves the registry's order alone and a camera listed or removed during
    // drawing doesn't disturb the loops.
    cameras_ = RenderRegistry::Get().Cameras();
    // An insertion sort: stable, in place, and there are only a few cameras.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        for (std::size_t j = i; j > 0 && cameras_[j]->order < cameras_[j - 1]->order; --j) {
            std::swap(cameras_[j], cameras_[j - 1]);
        }
    }
    // Pictures first, so that the interface drawn over the frame shows them as they are now.
    for (Camera* camera : cameras_) {
        if (!camera->Target() || !camera->DrawPending()) continue;
        // Cleared before drawing, so a request made while the picture is drawn stays pending for
        // another frame.
        camera->MarkDrawn();
        Guarded("drawing a picture", [&] { DrawCamera(*camera); });
    }
    for (Camera* camera : cameras_) {
        if (camera->Target()) continue;
        Guarded("drawing a camera", [&] { DrawCamera(*camera); });
    }
    if (interface_) uiPass_.Draw(gpu_, *interface_);
    gpu_.EndFrame();
}

glm::mat4 Renderer::ShadowMatrix(const Camera& camera) const {
    // The map covers a square of ground around the point the view looks at, snapped to whole texels so that
    // shadow edges stay still while the camera moves.
    const Object& owner = camera.Owner();
    const glm::vec3 eye = owner.WorldPosition(), forward = owner.Forward();
    // A view that is level or looks up never meets the ground ahead, so a point 60 m along it is
    // used. Looking down, the ray is followed to y = 0: from height 10 with forward.y -0.5 that is
    // 20 m.
    glm::vec3 focus = eye + forward * 60.0f;
    if (forward.y < -1e-3f) focus = eye + forward * (-eye.y / forward.y);
    const glm::vec3 toSun = glm::normalize(light_.toSun);
    // A nearly vertical sun would be parallel to the y axis, and lookAt can't build a basis from
    // parallel directions.
    const glm::vec3 up = glm::abs(toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const float half = light_.shadowDistance * 0.5f;
    const float reach = light_.shadowDistance * 1.5f;
    glm::mat4 view = glm::lookAt(focus + toSun * reach, focus, up);
    // At least 1, because this also runs with shadows off, where a size of 0 would divide by zero
    // below.
    const int size = std::max(1, SettingsFor(quality_).shadowMapSize);
    const float texel = light_.shadowDistance / float(size);
    // Where the world's origin falls in light space. Moving it to a texel corner shifts the whole
    // map with it: with texels of 0.05, x = 1.23 snaps to 1.20, a shift of -0.03. Depth needs no
    // snapping.
    const glm::vec3 lightSpace = glm::vec3(view * glm::vec4(0, 0, 0, 1));
    const glm::vec3 snapped = glm::floor(lightSpace / texel) * texel;
    view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped.x - lightSpace.x, snapped.y - lightSpace.y, 0.0f)) * view;
    // The focus sits at depth reach, midway to the far plane; a shadowDistance of 100 gives a 100
    // m square and a far plane at 300.
    return glm::ortho(-half, half, -half, half, 1.0f, reach * 2.0f) * view;
}

void Renderer::DrawCamera(Camera& camera) {
    platform::GpuView view;
    view.target = camera.Target().value;
    view.viewport = camera.PixelRect();
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.cameraPosition = camera.Owner().WorldPosition();
    view.clear = ToGpu(camera.clear);
    view.clearColor = camera.backgroundColor;
    view.skyTop = camera.skyTop;
    view.skyBottom = camera.skyBottom;
    view.toSun = glm::normalize(light_.toSun);
    view.sunColor = ToLinear(light_.sunColor) * light_.sunStrength;
    view.skyAmbient = ToLinear(light_.skyAmbient) * light_.ambientStrength;
    view.groundAmbient = ToLinear(light_.groundAmbient) * light_.ambientStrength;
    view.fog = light_.fog;
    view.fogColor = light_.fogColor;
    // An empty or reversed range, the default 0, 0 included, falls back to the light's fog.
    const bool ownFog = camera.fogRange.y > camera.fogRange.x;
    view.fogNear = ownFog ? camera.fogRange.x : light_.fogNear;
    view.fogFar = ownFog ? camera.fogRange.y : light_.fogFar;
    view.shadows = camera.shadows && SettingsFor(quality_).shadowMapSize > 0;
    view.shadowViewProjection = ShadowMatrix(camera);
    view.shadowFilterTexels = light_.shadowFilterTexels;
    view.shadowNormalBias = light_.shadowNormalBias;

    const auto started = std::chrono::steady_clock::now();
    Collect(camera, view.projection * view.view, view.shadowViewProjection, view.shadows);
    // Taken only after Collect, which clears and refills these lists.
    view.instances = instances_;
    view.items = items_;
    view.shadowItems = shadowItems_;

    // Rebuilt for each camera, since sources may turn their quads towards it.
    quads_.Clear();
    for (const WorldQuadSource* source : RenderRegistry::Get().QuadSources()) {
        const std::uint32_t layer = source->QuadLayer();
        // A negative layer turned unsigned is far above 31, so it passes here just as it does in
        // Shows.
        if (layer < 32 && (camera.cullingMask & (1u << layer)) == 0) continue;
        source->EmitQuads(quads_, camera);
    }
    view.quadVertices = quads_.vertices;
    view.quadIndices = quads_.indices;
    view.quadRuns = quads_.runs;
    // Summed over the frame's cameras; covers culling, batching, mesh uploads and quads, but not
    // DrawView.
    stats_.prepareMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    gpu_.DrawView(view);
}

void Renderer::Collect(const Camera& camera, const glm::mat4& viewProjection, const glm::mat4& shadowMatrix,
                       bool shadows) {
    // Two separate tests, because something outside the view can still throw a shadow into it.
    const Frustum sight(viewProjection), sunlight(shadowMatrix);
    visible_.clear();
    casters_.clear();
    const auto& renderers = RenderRegistry::Get().Renderers();
    for (std::uint32_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& renderer = *renderers[i];
        if (!renderer.mesh || renderer.mesh->indices.empty() || !Shows(camera, renderer.Owner())) continue;
        const Bounds box = renderer.WorldBounds();
        // Renderers without a material share the default's address, so they batch together.
        const void* material = renderer.material ? renderer.material.get() : &DefaultMaterial();
        if (sight.Sees(box)) {
            // The index i is looked up again in Batch, so the registry's list must not change in
            // between.
            visible_.push_back({renderer.mesh.get(), material, i});
            ++stats_.visibleRenderers;
        } else {
            ++stats_.culledRenderers;
        }
        if (shadows && renderer.castShadows && sunlight.Sees(box))
            casters_.push_back({renderer.mesh.get(), material, i});
    }
    instances_.clear();
    items_.clear();
    shadowItems_.clear();
    // Both calls append to instances_: after 5 visible instances the first shadow item starts at
    // 5. Clearing the list between them would break the visible items.
    Batch(visible_, items_);
    Batch(casters_, shadowItems_);
}

void Renderer::Batch(std::vector<Candidate>& candidates, std::vector<platform::GpuDrawItem>& items) {
    // Sorting by address only brings equal mesh and material pairs together; the order itself
    // means nothing.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.material < b.material;
    });
    const auto& renderers = RenderRegistry::Get().Renderers();
    for (std::size_t i = 0; i < candidates.size();) {
        const MeshRenderer& first = *renderers[candidates[i].renderer];
        const Material& material = first.material ? *first.material : DefaultMaterial();
        platform::GpuDrawItem item;
        // May upload the mesh, if it is new or has changed.
        item.mesh = first.mesh->GpuId(residency_);
        item.texture = material.texture.value;
        item.transparent = material.transparent;
        item.firstInstance = std::uint32_t(instances_.size());
        std::size_t j = i;
        // Extends the run while mesh and material match: A, A, B gives one item of 2 instances and
        // one of 1. The first candidate matches itself, so j ends past i and the outer loop
        // advances.
        for (; j < candidates.size() && candidates[j].mesh == candidates[i].mesh &&
               candidates[j].material == candidates[i].material;
             ++j) {
            const MeshRenderer& renderer = *renderers[candidates[j].renderer];
            // Tint travels with the instance, so renderers of different tints stay in one call.
            instances_.push_back({renderer.Owner().WorldMatrix(), renderer.tint * material.color});
        }
        item.instanceCount = std::uint32_t(j - i);
        items.push_back(item);
        i = j;
    }
}

}  // namespace engine
