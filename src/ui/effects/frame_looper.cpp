/*
 * Adds up frame time in tempTime and, once it reaches timeBetweenFrames, steps currentLooper and
 * puts that material on the mesh.
 */
#include "ui/effects/frame_looper.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace ui {

void FrameLooper::ShowCurrent() {
    if (currentLooper < 0 || static_cast<std::size_t>(currentLooper) >= matList.size()) {
        engine::LogWarning("flip-book on '{}' has no frame {}", Owner().Path(), currentLooper);
        return;
    }
    if (engine::MeshRenderer* renderer = mesh.TryGet()) {
        renderer->material = matList[static_cast<std::size_t>(currentLooper)];
    }
}

void FrameLooper::OnEnable() { ShowCurrent(); }

void FrameLooper::Update() {
    if (tempTime >= timeBetweenFrames) {
        tempTime = 0.0f;
        // Wraps after the last entry: three materials give 0, 1, 2, 0. An empty list gives 0,
        // which ShowCurrent logs and refuses.
        currentLooper = currentLooper + 1 >= static_cast<int>(matList.size()) ? 0 : currentLooper + 1;
        ShowCurrent();
    } else {
        tempTime += engine::Time().deltaTime;
    }
}

}  // namespace ui
