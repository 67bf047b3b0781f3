#pragma once
// A view into the scene. A camera looks along its object's Forward (+z) with its Up on top; since the world is
// right-handed (x right, y up, z towards the viewer), the picture's right is the camera's -Right.
// Cameras draw in ascending order; each fills its viewport (a share of the drawable, from the top left).
// A camera given a target texture draws into it instead, only when asked to: a picture drawn once and then shown
// by a widget for as long as it likes, at no cost per frame.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/ray.h"
#include "engine/render/texture_store.h"
#include "engine/scene/component.h"

namespace engine {

enum class Projection : std::uint8_t { Perspective, Orthographic };
enum class ClearMode : std::uint8_t { Color, Sky, DepthOnly, Nothing };

class Camera final : public CloneableComponent<Camera> {
public:
    Projection projection = Projection::Perspective;
    float fieldOfView = 26.0f;       // vertical, degrees
    float orthographicSize = 10.0f;  // half the view's height, metres
    float nearPlane = 1.0f;
    float farPlane = 600.0f;
    ClearMode clear = ClearMode::Sky;
    glm::vec3 backgroundColor{0.749f, 0.867f, 0.878f};  // sRGB
    glm::vec3 skyTop{0.435f, 0.690f, 0.894f};
    glm::vec3 skyBottom{0.749f, 0.867f, 0.878f};
    int order = 0;
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as shares of the drawable, y down
    std::uint32_t cullingMask = ~0u;             // the layers it shows (bit n: layer n)
    bool shadows = true;
    // Fog from `fogRange.x` to `.y` metres in place of the scene light's (a close view of one thing); 0, 0: the
    // light's own.
    glm::vec2 fogRange{0.0f};

    // Draws into `texture` (of `size` pixels, made by TextureStore::CreateTarget) instead of the screen, once
    // for each RequestDraw; a null texture turns it back into a screen camera.
    void DrawInto(TextureId texture, glm::ivec2 size);
    TextureId Target() const { return target_; }
    void RequestDraw() { drawPending_ = true; }
    // True from RequestDraw until the renderer has drawn the picture.
    bool DrawPending() const { return drawPending_; }
    // The renderer's call once it drew into the target.
    void MarkDrawn() { drawPending_ = false; }

    // The drawable's size in pixels: kept current by the renderer while the camera is shown, drawn or not.
    void SetScreenSize(glm::ivec2 size) { screenSize_ = glm::max(size, glm::ivec2(1)); }
    glm::ivec2 ScreenSize() const { return screenSize_; }
    // The viewport in pixels: x, y (from the top), width, height.
    glm::ivec4 PixelRect() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    // Screen pixels (y down) and the distance in front of the camera; z < 0 means behind it.
    glm::vec3 WorldToScreen(const glm::vec3& world) const;
    // WorldToScreen for many points while the camera stands still: its matrices worked out once.
    struct ScreenProjection {
        glm::mat4 view{1.0f};
        glm::mat4 viewProjection{1.0f};
        glm::ivec4 rect{0, 0, 1, 1};
        glm::vec3 ToScreen(const glm::vec3& world) const;
    };
    ScreenProjection Projector() const;
    // The ray from the camera through a screen pixel (y down).
    Ray ScreenToRay(const glm::vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::ivec2 screenSize_{720, 1280};
    TextureId target_;
    glm::ivec2 targetSize_{1};
    bool drawPending_ = false;
};

}  // namespace engine
