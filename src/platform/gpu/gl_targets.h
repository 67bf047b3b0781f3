#pragma once
// The backend's render targets: the frame (multisampled or not) with its depth, the resolved copy that is read
// back and shown, and the shadow map. Rebuilt when the drawable's size or the quality changes.

#include <GLES3/gl3.h>

#include <glm/glm.hpp>

namespace platform {

class GlTargets {
public:
    GlTargets() = default;
    ~GlTargets();
    GlTargets(const GlTargets&) = delete;
    GlTargets& operator=(const GlTargets&) = delete;

    // Makes sure the targets fit; `samples` <= 1 means no multisampling, `shadowSize` 0 no shadow map.
    void Fit(glm::ivec2 size, int samples, int shadowSize);

    GLuint SceneFramebuffer() const { return sceneFbo_; }
    GLuint ResolveFramebuffer() const { return resolveFbo_; }
    GLuint ShadowFramebuffer() const { return shadowFbo_; }
    GLuint ShadowTexture() const { return shadowTexture_; }
    int ShadowSize() const { return shadowSize_; }
    glm::ivec2 Size() const { return size_; }

private:
    void ReleaseFrame();
    void ReleaseShadow();

    glm::ivec2 size_{0};
    int samples_ = -1;
    int shadowSize_ = 0;
    GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
    GLuint shadowFbo_ = 0, shadowTexture_ = 0;
};

}  // namespace platform
