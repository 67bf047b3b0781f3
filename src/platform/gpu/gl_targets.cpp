/*
 * Allocates and frees the framebuffers that a frame is drawn into. Fit compares the wanted size,
 * sample count and shadow size with those it last built and rebuilds only the group that changed,
 * the frame's or the shadow map's. It needs a current GL context, as does the destructor.
 */
#include "platform/gpu/gl_targets.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

GlTargets::~GlTargets() {
    ReleaseFrame();
    ReleaseShadow();
}

void GlTargets::ReleaseFrame() {
    if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
    if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
    GLuint buffers[] = {sceneColor_, sceneDepth_, resolveColor_};
    // GL ignores the name 0 here, so buffers that were not created need no test.
    glDeleteRenderbuffers(3, buffers);
    sceneFbo_ = sceneColor_ = sceneDepth_ = resolveFbo_ = resolveColor_ = 0;
}

void GlTargets::ReleaseShadow() {
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
    shadowFbo_ = shadowTexture_ = 0;
}

void GlTargets::Fit(glm::ivec2 size, int samples, int shadowSize) {
    size = glm::max(size, glm::ivec2(1));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // One sample or fewer becomes 0, which GL takes as ordinary storage, and the rest is capped at
    // the driver's limit: 8 asked with a limit of 4 gives 4. Comparing the capped value below
    // avoids a rebuild on every call.
    samples = std::min(samples <= 1 ? 0 : samples, int(maxSamples));
    if (size != size_ || samples != samples_) {
        ReleaseFrame();
        size_ = size;
        samples_ = samples;
        glGenRenderbuffers(1, &sceneColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &sceneDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &sceneFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the frame's render target is incomplete");
        }
        glGenRenderbuffers(1, &resolveColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
        // The copy has a single sample because neither glReadPixels nor a texture-like use can
        // take multisampled pixels. Its format and size match the scene's, as a resolving blit
        // demands.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    }
    if (shadowSize != shadowSize_) {
        ReleaseShadow();
        shadowSize_ = shadowSize;
        if (shadowSize > 0) {
            glGenTextures(1, &shadowTexture_);
            glBindTexture(GL_TEXTURE_2D, shadowTexture_);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, shadowSize, shadowSize);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // Makes a lookup return the result of comparing depths instead of the depth, as
            // sampler2DShadow requires. With linear filtering it blends the results of
            // neighbouring texels.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            glGenFramebuffers(1, &shadowFbo_);
            glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
            // There is no colour attachment, so drawing to and reading from colour are switched
            // off.
            GLenum none = GL_NONE;
            glDrawBuffers(1, &none);
            glReadBuffer(GL_NONE);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform
