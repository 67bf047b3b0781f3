/*
 * Holds the one registry, built on first use, and keeps screen sizes in step: a camera gets the
 * current one on joining and later changes as they come.
 */
#include "engine/render/render_registry.h"

#include "engine/render/camera.h"

namespace engine {

RenderRegistry& RenderRegistry::Get() {
    static RenderRegistry registry;
    return registry;
}

void RenderRegistry::Add(Camera& camera) {
    Enlist(cameras_, &camera);
    camera.SetScreenSize(screenSize_);
}

void RenderRegistry::SetScreenSize(glm::ivec2 size) {
    screenSize_ = size;
    for (Camera* camera : cameras_) camera->SetScreenSize(size);
}

}  // namespace engine
