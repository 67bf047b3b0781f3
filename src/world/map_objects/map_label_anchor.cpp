/*
 * Each late update projects the object's place through the castle camera and moves its label to
 * that point on the canvas, or hides it when there is nothing to show. Disabling the object hides
 * the label and destroying it destroys the label, since the label lives under the canvas and not
 * under the object.
 */
#include "world/map_objects/map_label_anchor.h"

#include <cstdint>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ui/effects/castle_camera.h"

namespace world {
namespace {

// The camera's projection, worked out once a frame and shared by every label that frame.
const engine::Camera::ScreenProjection& ProjectionOf(const engine::Camera& camera) {
    static struct {
        std::int64_t frame = -1;
        const engine::Camera* camera = nullptr;
        engine::Camera::ScreenProjection projection;
    } shared;
    const std::int64_t frame = engine::Time().frameCount;
    // The camera is compared too, so a switch of camera within a frame does not reuse the old
    // projection.
    if (shared.frame != frame || shared.camera != &camera) {
        shared.frame = frame;
        shared.camera = &camera;
        shared.projection = camera.Projector();
    }
    return shared.projection;
}

}  // namespace

void MapLabelAnchor::OnEnable() {
    // Placed in the next late pass, once the camera has moved for this frame.
}

void MapLabelAnchor::OnDisable() {
    if (engine::Object* shown = label.TryGet(); shown != nullptr && shown->ActiveSelf()) shown->SetActive(false);
}

void MapLabelAnchor::OnDestroy() {
    // The label may already be gone, for instance with its canvas, hence the test.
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
        const engine::Camera::ScreenProjection& projection = ProjectionOf(*eye);
        screen = projection.ToScreen(Owner().WorldPosition() + offset);
        const glm::vec2 size = glm::vec2(projection.rect.z, projection.rect.w);
        // A point behind the camera is dropped. The quarter-screen margin keeps a label whose
        // anchor has just left the view: at 1000 pixels wide, x may run from -250 to 1250.
        visible = screen.z > 0.0f && screen.x > -size.x * 0.25f && screen.x < size.x * 1.25f &&
                  screen.y > -size.y * 0.25f && screen.y < size.y * 1.25f;
    }
    if (shown->ActiveSelf() != visible) shown->SetActive(visible);
    if (!visible) return;
    auto* rect = shown->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const glm::vec2 at = onto->PixelToCanvas(glm::vec2(screen));
    // LabelRow anchors the holder at its parent's (0, 0) corner, so the canvas point serves
    // directly as its position.
    if (rect->anchoredPosition != at) rect->anchoredPosition = at;
}

}  // namespace world
