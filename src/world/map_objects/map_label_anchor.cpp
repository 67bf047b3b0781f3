#include "world/map_objects/map_label_anchor.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ui/effects/castle_camera.h"

namespace world {

void MapLabelAnchor::OnEnable() {
    // Placed in the next late pass, once the camera has moved for this frame.
}

void MapLabelAnchor::OnDisable() {
    if (engine::Object* shown = label.TryGet(); shown != nullptr && shown->ActiveSelf()) shown->SetActive(false);
}

void MapLabelAnchor::OnDestroy() {
    if (engine::Object* shown = label.TryGet()) shown->GetWorld().Destroy(*shown);
}

void MapLabelAnchor::LateUpdate() {
    engine::Object* shown = label.TryGet();
    if (shown == nullptr) return;
    const engine::Handle<engine::Camera> camera = ui::CastleCamera();
    const engine::Camera* eye = camera.TryGet();
    const engine::Canvas* onto = canvas.TryGet();
    bool visible = eye != nullptr && onto != nullptr && eye->IsActiveAndEnabled();
    glm::vec3 screen{0.0f};
    if (visible) {
        screen = eye->WorldToScreen(Owner().WorldPosition() + offset);
        const glm::vec2 size = glm::vec2(eye->PixelRect().z, eye->PixelRect().w);
        visible = screen.z > 0.0f && screen.x > -size.x * 0.25f && screen.x < size.x * 1.25f &&
                  screen.y > -size.y * 0.25f && screen.y < size.y * 1.25f;
    }
    if (shown->ActiveSelf() != visible) shown->SetActive(visible);
    if (!visible) return;
    auto* rect = shown->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const glm::vec2 at = onto->PixelToCanvas(glm::vec2(screen));
    if (rect->anchoredPosition != at) rect->anchoredPosition = at;
}

}  // namespace world
