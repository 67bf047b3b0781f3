/*
 * Projects a point above the building to the screen once per late update and moves the badge
 * there.
 */
#include "city/buildings/level_badge_follower.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ui/effects/castle_camera.h"

namespace city {

void LevelBadgeFollower::LateUpdate() {
    engine::Object* building = target.TryGet();
    engine::Object* shown = badge.TryGet();
    if (building == nullptr) {
        // The building is gone for good, so the follower's own object goes with it.
        engine::Destroy(Owner());
        return;
    }
    if (shown == nullptr) return;
    const engine::Handle<engine::Camera> camera = ui::CastleCamera();
    const engine::Camera* eye = camera.TryGet();
    const engine::Canvas* onto = canvas.TryGet();
    bool visible = eye != nullptr && onto != nullptr && eye->IsActiveAndEnabled() && building->ActiveInHierarchy();
    glm::vec3 screen{0.0f};
    if (visible) {
        // With a height of 4, a building at (10, 0, 5) is projected from (10, 4, 5).
        screen = eye->WorldToScreen(building->WorldPosition() + glm::vec3(0.0f, height, 0.0f));
        // A point behind the camera has no positive depth and would still give screen coordinates.
        // Depth is the sole test here: a roof in front of the camera but past the screen's edge
        // keeps its badge active.
        visible = screen.z > 0.0f;
    }
    if (shown->ActiveSelf() != visible) shown->SetActive(visible);
    if (!visible) return;
    auto* rect = shown->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const glm::vec2 at = onto->PixelToCanvas(glm::vec2(screen));
    // Written on a change only, so a still camera causes no layout writes.
    if (rect->anchoredPosition != at) rect->anchoredPosition = at;
}

}  // namespace city
