/*
 * Turns a camera's object, lens settings and viewport into matrices, and maps points between the
 * world and the screen. PixelRect is the base of it: the aspect ratio, the projection and both
 * screen mappings derive from it. ToScreen and ScreenToRay use the same y-down pixel convention
 * and have to change together. Enabling and disabling enter the camera in the render registry and
 * take it out.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_registry.h"
#include "engine/scene/object.h"

namespace engine {

void Camera::OnEnable() { RenderRegistry::Get().Add(*this); }
void Camera::OnDisable() { RenderRegistry::Get().Remove(*this); }

void Camera::DrawInto(TextureId texture, glm::ivec2 size) {
    target_ = texture;
    targetSize_ = glm::max(size, glm::ivec2(1));
}

glm::ivec4 Camera::PixelRect() const {
    const glm::vec2 size(target_ ? targetSize_ : screenSize_);
    const glm::vec4 clamped = glm::clamp(viewport, 0.0f, 1.0f);
    // Width and height are at least one pixel, which keeps Aspect and ScreenToRay from dividing by
    // zero. A viewport of (0.5, 0, 0.5, 1) on 1920 by 1080 gives (960, 0, 960, 1080).
    return glm::ivec4(glm::round(clamped.x * size.x), glm::round(clamped.y * size.y),
                      glm::max(1.0f, glm::round(clamped.z * size.x)), glm::max(1.0f, glm::round(clamped.w * size.y)));
}

float Camera::Aspect() const {
    const glm::ivec4 rect = PixelRect();
    return float(rect.z) / float(rect.w);
}

glm::mat4 Camera::ViewMatrix() const {
    const Object& owner = Owner();
    const glm::vec3 eye = owner.WorldPosition();
    return glm::lookAt(eye, eye + owner.Forward(), owner.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
    // The near plane is kept above zero and the far plane beyond it, because the projection
    // divides by their difference.
    const float nearest = glm::max(nearPlane, 1e-3f);
    const float farthest = glm::max(farPlane, nearest + 1e-3f);
    if (projection == Projection::Orthographic) {
        // orthographicSize is half the visible height: 5 shows 10 units from top to bottom.
        const float h = orthographicSize, w = h * Aspect();
        return glm::ortho(-w, w, -h, h, nearest, farthest);
    }
    return glm::perspective(glm::radians(glm::clamp(fieldOfView, 0.1f, 179.0f)), Aspect(), nearest, farthest);
}

// Builds the matrices anew on each call. For many points, take one Projector; it is a snapshot and
// does not follow later camera changes.
glm::vec3 Camera::WorldToScreen(const glm::vec3& world) const { return Projector().ToScreen(world); }

Camera::ScreenProjection Camera::Projector() const {
    ScreenProjection projector;
    projector.view = ViewMatrix();
    projector.viewProjection = ProjectionMatrix() * projector.view;
    projector.rect = PixelRect();
    return projector;
}

glm::vec3 Camera::ScreenProjection::ToScreen(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // The third row of the view matrix gives z in eye space, where the camera looks along negative
    // z; negated, points in front have a positive depth. Callers need that sign, since a point
    // behind a perspective camera still gets x and y, mirrored.
    const float depth = -(view[0][2] * world.x + view[1][2] * world.y + view[2][2] * world.z + view[3][2]);
    const float w = glm::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // The y axis is flipped because clip space points up and pixels count down: ndc y of 1 is the
    // top edge of the rectangle, 0 its middle.
    return {rect.x + (ndc.x * 0.5f + 0.5f) * rect.z, rect.y + (0.5f - ndc.y * 0.5f) * rect.w, depth};
}

Ray Camera::ScreenToRay(const glm::vec2& screen) const {
    const glm::ivec4 rect = PixelRect();
    const glm::vec2 ndc((screen.x - rect.x) / rect.z * 2.0f - 1.0f, 1.0f - (screen.y - rect.y) / rect.w * 2.0f);
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // Two points at different depths under the pixel define the ray, which works for perspective
    // and orthographic cameras alike. The ray starts at the first of them, not at the eye, so hit
    // distances count from there.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

}  // namespace engine
