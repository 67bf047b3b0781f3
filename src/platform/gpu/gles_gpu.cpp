/*
 * Draws the frame through OpenGL ES 3 and keeps textures and meshes in maps under ids of its own.
 * A frame runs BeginFrame, then DrawView for the views, then DrawUi, then EndFrame, which resolves
 * the samples and copies the picture to the window's framebuffer. DrawView refills one shared
 * instance buffer, runs the shadow pass if wanted, then draws opaque items, transparent items and
 * world quads in that order. GL state carries over from one call to the next, so each pass sets
 * what it depends on. All of it needs a current GL context.
 */
#include "platform/gpu/gles_gpu.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace platform {
namespace {

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }  // NOLINT(performance-no-int-to-ptr)

// Points attributes 0.. at a buffer of records; each entry is (size, type, normalised, offset).
struct Attribute {
    GLint size;
    GLenum type;
    // GL_TRUE scales integers to 0..1, so a colour byte of 255 reaches the shader as 1.0.
    GLboolean normalized;
    std::size_t offset;
};
// Locations follow the order of the list, so the list must match the shader's layout numbers. The
// target vertex array and the GL_ARRAY_BUFFER must be bound first, because GL records both with
// each pointer.
void PointAttributes(std::initializer_list<Attribute> attributes, GLsizei stride) {
    GLuint location = 0;
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, a.size, a.type, a.normalized, stride, Offset(a.offset));
        ++location;
    }
}

// Mipmaps only apply when a texture is shrunk, and GL rejects a mipmap filter for magnification,
// so that side gets plain linear.
GLint GlFilter(GpuFilter filter, bool minifying) {
    switch (filter) {
        case GpuFilter::Nearest:
            return GL_NEAREST;
        case GpuFilter::LinearMipmapped:
            return minifying ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        case GpuFilter::Linear:
            break;
    }
    return GL_LINEAR;
}

}  // namespace

std::unique_ptr<Gpu> CreateGlesGpu() { return std::make_unique<GlesGpu>(); }

GlesGpu::GlesGpu()
    : meshProgram_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      shadowProgram_("shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      skyProgram_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      quadProgram_("world quad", shaders::kQuadVertex, shaders::kQuadFragment),
      uiProgram_("interface", shaders::kUiVertex, shaders::kUiFragment) {
    // Stands in wherever a draw has no texture. Multiplying by white changes nothing, so the
    // shaders need no separate untextured path.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // GL's default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &instanceBuffer_);

    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    glGenBuffers(1, &quadVertices_);
    glGenBuffers(1, &quadIndices_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices_);
    // The index buffer binding is stored in the bound vertex array, so binding quadVao_ later
    // brings quadIndices_ back with it. The GL_ARRAY_BUFFER binding is not stored that way, which
    // is why DrawQuads binds the vertices again before filling them.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
    PointAttributes({{3, GL_FLOAT, GL_FALSE, offsetof(WorldQuadVertex, position)},
                     {2, GL_FLOAT, GL_FALSE, offsetof(WorldQuadVertex, uv)},
                     {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(WorldQuadVertex, color)}},
                    sizeof(WorldQuadVertex));

    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiVertices_);
    glGenBuffers(1, &uiIndices_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);
    PointAttributes({{2, GL_FLOAT, GL_FALSE, offsetof(UiVertexData, position)},
                     {2, GL_FLOAT, GL_FALSE, offsetof(UiVertexData, uv)},
                     {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertexData, color)}},
                    sizeof(UiVertexData));
    // Slot and flags, and the clip's edges, are read as integers.
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 2, GL_UNSIGNED_BYTE, sizeof(UiVertexData), Offset(offsetof(UiVertexData, texture)));
    glEnableVertexAttribArray(4);
    glVertexAttribIPointer(4, 4, GL_SHORT, sizeof(UiVertexData), Offset(offsetof(UiVertexData, clip)));
    // Has no attributes enabled; the sky triangle is drawn with it.
    glGenVertexArrays(1, &emptyVao_);
    glBindVertexArray(0);
}

GlesGpu::~GlesGpu() {
    for (auto& [id, texture] : textures_) DeleteTexture(texture);
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    glDeleteTextures(1, &white_);
    GLuint buffers[] = {instanceBuffer_, quadVertices_, quadIndices_, uiVertices_, uiIndices_};
    glDeleteBuffers(5, buffers);
    GLuint arrays[] = {quadVao_, uiVao_, emptyVao_};
    glDeleteVertexArrays(3, arrays);
}

GpuTexture GlesGpu::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, GpuFilter filter) {
    // Four bytes a pixel: 64 by 32 needs at least 8192 bytes. Extra bytes are allowed and ignored.
    // Checking first keeps GL from reading past the span.
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4) {
        throw std::invalid_argument("a texture's pixels do not fill its size");
    }
    Texture texture;
    texture.size = {width, height};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GlFilter(filter, true));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GlFilter(filter, false));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The smaller levels are computed from level 0, so this has to follow the upload.
    if (filter == GpuFilter::LinearMipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    // Ids come from a counter instead of GL's names, which the driver may hand out again after a
    // delete. DrawView and DrawItems take the id 0 to mean none.
    const GpuTexture id = nextTexture_++;
    textures_[id] = texture;
    return id;
}

void GlesGpu::UpdateTexture(GpuTexture id, int x, int y, int width, int height, std::span<const std::uint8_t> rgba) {
    const auto found = textures_.find(id);
    if (found == textures_.end()) throw std::out_of_range("no texture of that id");
    const Texture& texture = found->second;
    // The rectangle must lie wholly inside: in a texture 64 wide, x 60 with width 8 reaches 68 and
    // throws. An empty rectangle throws as well.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > texture.size.x || y + height > texture.size.y ||
        rgba.size() < std::size_t(width) * height * 4) {
        throw std::out_of_range("a texture update lies outside its texture");
    }
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    GLint minFilter = 0;
    // Only the base level was changed, so a texture with mipmaps must have them rebuilt or it
    // would show the old picture from afar. The filter is asked back from GL to tell which
    // textures those are.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    if (minFilter == GL_LINEAR_MIPMAP_LINEAR) glGenerateMipmap(GL_TEXTURE_2D);
}

// Makes a texture that views can draw into and later draws can sample. readFbo wraps the texture
// itself, while drawFbo is what DrawView renders to. With multisampling they differ, and DrawView
// resolves one into the other; without it they are the same framebuffer.
GpuTexture GlesGpu::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a render target needs a size");
    Texture texture;
    texture.size = {width, height};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &texture.readFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.readFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The same rule as in GlTargets::Fit. The count is taken from the quality in force at creation
    // and kept with the texture.
    texture.samples = std::min(quality_.samples <= 1 ? 0 : quality_.samples, int(maxSamples));
    if (texture.samples > 1) {
        glGenRenderbuffers(1, &texture.color);
        glBindRenderbuffer(GL_RENDERBUFFER, texture.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, texture.samples, GL_RGBA8, width, height);
        glGenFramebuffers(1, &texture.drawFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, texture.drawFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, texture.color);
    } else {
        texture.drawFbo = texture.readFbo;
    }
    glGenRenderbuffers(1, &texture.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, texture.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, texture.samples, GL_DEPTH_COMPONENT24, width, height);
    // Goes to whichever framebuffer was bound last, and that is drawFbo in both branches: the new
    // one with multisampling, readFbo without. Its sample count must equal the colour buffer's for
    // the framebuffer to be complete.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, texture.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // The record is not in the map yet, so this is the last chance to free what was made.
        DeleteTexture(texture);
        throw std::runtime_error("a render target is incomplete");
    }
    const GpuTexture id = nextTexture_++;
    textures_[id] = texture;
    return id;
}

void GlesGpu::DeleteTexture(Texture& texture) {
    // Both fields may hold the same framebuffer, which must then be deleted once only, by the next
    // line. For a plain texture both are 0.
    if (texture.drawFbo && texture.drawFbo != texture.readFbo) glDeleteFramebuffers(1, &texture.drawFbo);
    if (texture.readFbo) glDeleteFramebuffers(1, &texture.readFbo);
    GLuint buffers[] = {texture.color, texture.depth};
    glDeleteRenderbuffers(2, buffers);
    glDeleteTextures(1, &texture.id);
    // Clears the names so that the record no longer refers to freed objects.
    texture = {};
}

// An unknown or already released id is ignored, so releasing twice does no harm.
void GlesGpu::ReleaseTexture(GpuTexture id) {
    const auto found = textures_.find(id);
    if (found == textures_.end()) return;
    DeleteTexture(found->second);
    textures_.erase(found);
}

glm::ivec2 GlesGpu::TextureSize(GpuTexture id) const {
    const auto found = textures_.find(id);
    return found == textures_.end() ? glm::ivec2(0) : found->second.size;
}

// An unknown or released id gives the white pixel, so the draw still shows its plain colour.
GLuint GlesGpu::TextureOrWhite(GpuTexture id) const {
    const auto found = textures_.find(id);
    return found == textures_.end() ? white_ : found->second.id;
}

GpuMesh GlesGpu::UploadMesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) {
    // GL does not promise to catch an index beyond the vertex buffer, so each one is checked here
    // before anything is created. Draws can then rely on every stored mesh.
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size()) throw std::out_of_range("a mesh index points past its vertices");
    }
    Mesh mesh;
    mesh.indexCount = GLsizei(indices.size());
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STATIC_DRAW);
    PointAttributes({{3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, position)},
                     {3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, normal)},
                     {2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, uv)},
                     {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, color)},
                     {1, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, unlit)}},
                    sizeof(MeshVertex));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The four columns of the model matrix and the tint. A divisor of 1 moves them on once per
    // instance instead of once per vertex. Their offsets are left to PointInstances, since they
    // differ from draw to draw.
    for (GLuint location = 5; location <= 9; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    // Unbinding keeps a later index buffer binding from replacing this mesh's own.
    glBindVertexArray(0);
    const GpuMesh id = nextMesh_++;
    meshes_[id] = mesh;
    return id;
}

void GlesGpu::ReleaseMesh(GpuMesh id) {
    const auto found = meshes_.find(id);
    if (found == meshes_.end()) return;
    glDeleteVertexArrays(1, &found->second.vao);
    glDeleteBuffers(1, &found->second.vertices);
    glDeleteBuffers(1, &found->second.indices);
    meshes_.erase(found);
}

// ES 3.0 has no draw call that takes a first instance, so the attribute pointers are moved to that
// record instead. They are stored in the bound vertex array, so the mesh's array must be bound
// before this call. Each matrix column lies 16 bytes after the last, so column 2 starts 32 bytes
// into the model.
void GlesGpu::PointInstances(std::uint32_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t base = std::size_t(firstInstance) * sizeof(GpuInstance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(5 + column, 4, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                              Offset(base + offsetof(GpuInstance, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(GpuInstance), Offset(base + offsetof(GpuInstance, tint)));
}

// A shadow draw counts in both call totals, and its triangles join the common sum.
void GlesGpu::CountDraw(std::int64_t triangles, bool shadow) {
    ++stats_.drawCalls;
    if (shadow) ++stats_.shadowDrawCalls;
    stats_.triangles += triangles;
}

void GlesGpu::BeginFrame(glm::ivec2 drawableSize) {
    // A minimised window can report a size of 0, which would give targets without pixels.
    frameSize_ = glm::max(drawableSize, glm::ivec2(1));
    targets_.Fit(frameSize_, quality_.samples, quality_.shadowMapSize);
    stats_ = {};
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.SceneFramebuffer());
    glViewport(0, 0, frameSize_.x, frameSize_.y);
    // Clearing obeys the scissor and the depth mask, so settings left from earlier drawing would
    // leave part of the old frame or its depth in place.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Fills the shadow map with depth as seen through shadowViewProjection. DrawView must have
// uploaded the instances already, since the items here index the same buffer. It leaves its own
// framebuffer and viewport bound, which the caller then replaces.
void GlesGpu::DrawShadowPass(const GpuView& view) {
    const int size = targets_.ShadowSize();
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.ShadowFramebuffer());
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, more so on steep slopes, so that lit
    // surfaces do not shade themselves in stripes.
    glPolygonOffset(1.1f, 2.0f);
    glUseProgram(shadowProgram_.Id());
    glUniformMatrix4fv(shadowProgram_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.shadowViewProjection));
    for (const GpuDrawItem& item : view.shadowItems) {
        const auto found = meshes_.find(item.mesh);
        if (found == meshes_.end() || item.instanceCount == 0) continue;
        glBindVertexArray(found->second.vao);
        PointInstances(item.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, found->second.indexCount, GL_UNSIGNED_INT, nullptr,
                                GLsizei(item.instanceCount));
        // A mesh of 36 indices drawn 10 times counts as 120 triangles.
        CountDraw(std::int64_t(found->second.indexCount / 3) * item.instanceCount, true);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws one view into the frame or into a render target. The order matters: instances first, then
// the shadow map, then the clear, and then the items and quads that read both.
void GlesGpu::DrawView(const GpuView& view) {
    const Texture* target = nullptr;
    if (view.target != 0) {
        const auto found = textures_.find(view.target);
        // Ordinary textures exist in the map too, but have no drawFbo and cannot be drawn into.
        if (found == textures_.end() || found->second.drawFbo == 0) {
            throw std::out_of_range("a view's target is not a render target");
        }
        target = &found->second;
    }
    const GLuint framebuffer = target ? target->drawFbo : targets_.SceneFramebuffer();
    const glm::ivec2 area = target ? target->size : frameSize_;

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // New storage for every view. Draws already issued for an earlier view keep the data they were
    // given.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(view.instances.size_bytes()), view.instances.data(), GL_STREAM_DRAW);
    const bool shadows = view.shadows && targets_.ShadowSize() > 0;
    // Comes before the target is bound because it switches both framebuffer and viewport.
    if (shadows) DrawShadowPass(view);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // A width of 0 or less in the viewport means the whole target.
    const glm::ivec4 rect = view.viewport.z > 0 ? view.viewport : glm::ivec4(0, 0, area.x, area.y);
    // Views measure y from the top and GL from the bottom. In an area 720 high, a rectangle at y
    // 10 with height 100 starts at 610 for GL.
    const GLint glY = area.y - rect.y - rect.w;
    glViewport(rect.x, glY, rect.z, rect.w);
    glScissor(rect.x, glY, rect.z, rect.w);
    // The viewport does not limit glClear, so the scissor keeps the clear inside this view's
    // rectangle.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (view.clear) {
        case GpuClear::Color:
            glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case GpuClear::SkyGradient:
            // Colour needs no clear, as the sky triangle covers the whole viewport. With the depth
            // test off it writes no depth either, so everything drawn later lies in front of it.
            glClear(GL_DEPTH_BUFFER_BIT);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            glUseProgram(skyProgram_.Id());
            glUniform3fv(skyProgram_.Uniform("uTop"), 1, glm::value_ptr(view.skyTop));
            glUniform3fv(skyProgram_.Uniform("uBottom"), 1, glm::value_ptr(view.skyBottom));
            glBindVertexArray(emptyVao_);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            CountDraw(1);
            break;
        case GpuClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case GpuClear::Nothing:
            break;
    }

    glUseProgram(meshProgram_.Id());
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(meshProgram_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(meshProgram_.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(view.shadowViewProjection));
    glUniform1f(meshProgram_.Uniform("uNormalBias"), view.shadowNormalBias);
    glUniform3fv(meshProgram_.Uniform("uToSun"), 1, glm::value_ptr(view.toSun));
    glUniform3fv(meshProgram_.Uniform("uSunColor"), 1, glm::value_ptr(view.sunColor));
    glUniform3fv(meshProgram_.Uniform("uSky"), 1, glm::value_ptr(view.skyAmbient));
    glUniform3fv(meshProgram_.Uniform("uGround"), 1, glm::value_ptr(view.groundAmbient));
    glUniform1i(meshProgram_.Uniform("uShadows"), shadows ? 1 : 0);
    glUniform1f(meshProgram_.Uniform("uShadowRadius"), view.shadowFilterTexels);
    glUniform1i(meshProgram_.Uniform("uFog"), view.fog ? 1 : 0);
    glUniform3fv(meshProgram_.Uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
    // Keeps the far end beyond the near end, because the shader divides by their difference.
    glUniform2f(meshProgram_.Uniform("uFogRange"), view.fogNear, glm::max(view.fogFar, view.fogNear + 0.01f));
    glUniform3fv(meshProgram_.Uniform("uCamera"), 1, glm::value_ptr(view.cameraPosition));
    glUniform1i(meshProgram_.Uniform("uTexture"), 0);
    // The shadow map gets a unit of its own even when shadows are off: GL refuses to draw when two
    // samplers of different types share one unit.
    glUniform1i(meshProgram_.Uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? targets_.ShadowTexture() : 0);
    // DrawItems and DrawQuads bind their textures without choosing a unit, so unit 0 must be
    // active from here on.
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // Opaque items go first and write depth, so that they hide the blended ones behind them.
    DrawItems(view, false);
    glEnable(GL_BLEND);
    // Colour is weighted by alpha, but alpha itself adds up as coverage: 0.5 over 0.5 gives 0.75.
    // Weighting alpha as well would give 0.5 and leave a render target too transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are tested against depth but do not write it, so one does not cut out
    // another drawn after it. They blend in list order, with no sorting here.
    glDepthMask(GL_FALSE);
    DrawItems(view, true);
    DrawQuads(view);
    // Turned on again because a depth clear has no effect while the mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // A multisampled target cannot be sampled directly, so its samples are averaged into the
    // texture. The rectangles are equal because ES allows no scaling or shifting in such a blit.
    if (target && target->drawFbo != target->readFbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target->drawFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target->readFbo);
        glBlitFramebuffer(0, 0, area.x, area.y, 0, 0, area.x, area.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (target) glBindFramebuffer(GL_FRAMEBUFFER, targets_.SceneFramebuffer());
}

// Draws the items of one kind, opaque or transparent, in list order. The mesh program must be in
// use and the blend and depth state set. Items with no instances or an unknown mesh are skipped.
void GlesGpu::DrawItems(const GpuView& view, bool transparent) {
    const GLint textured = meshProgram_.Uniform("uTextured");
    for (const GpuDrawItem& item : view.items) {
        if (item.transparent != transparent || item.instanceCount == 0) continue;
        const auto found = meshes_.find(item.mesh);
        if (found == meshes_.end()) continue;
        glBindTexture(GL_TEXTURE_2D, TextureOrWhite(item.texture));
        glUniform1i(textured, item.texture ? 1 : 0);
        glBindVertexArray(found->second.vao);
        PointInstances(item.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, found->second.indexCount, GL_UNSIGNED_INT, nullptr,
                                GLsizei(item.instanceCount));
        CountDraw(std::int64_t(found->second.indexCount / 3) * item.instanceCount);
    }
}

// Draws runs of ready-made triangles, still under the blending and depth state that DrawView set
// for transparent items. Culling is off, so quads show from both sides.
void GlesGpu::DrawQuads(const GpuView& view) {
    if (view.quadRuns.empty() || view.quadIndices.empty()) return;
    glDisable(GL_CULL_FACE);
    glUseProgram(quadProgram_.Id());
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(quadProgram_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(quadProgram_.Uniform("uTexture"), 0);
    glUniform1i(quadProgram_.Uniform("uFog"), view.fog ? 1 : 0);
    glUniform3fv(quadProgram_.Uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
    glUniform2f(quadProgram_.Uniform("uFogRange"), view.fogNear, glm::max(view.fogFar, view.fogNear + 0.01f));
    glUniform3fv(quadProgram_.Uniform("uCamera"), 1, glm::value_ptr(view.cameraPosition));
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(view.quadVertices.size_bytes()), view.quadVertices.data(), GL_STREAM_DRAW);
    // Lands in quadIndices_ because quadVao_ is bound.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(view.quadIndices.size_bytes()), view.quadIndices.data(),
                 GL_STREAM_DRAW);
    for (const WorldQuadRun& run : view.quadRuns) {
        // A run that reaches past the uploaded indices is skipped whole, so GL does not read
        // beyond the buffer.
        if (run.indexCount == 0 || run.firstIndex + run.indexCount > view.quadIndices.size()) continue;
        glBindTexture(GL_TEXTURE_2D, TextureOrWhite(run.texture));
        // The offset is in bytes: a run starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                       Offset(run.firstIndex * sizeof(std::uint32_t)));
        CountDraw(run.indexCount / 3);
    }
}

// Draws the 2D interface over the finished views, always into the frame and never into a render
// target. Batches are drawn in the given order without a depth test, so later ones cover earlier
// ones. It uses the size set by BeginFrame.
void GlesGpu::DrawUi(std::span<const UiVertexData> vertices, std::span<const std::uint32_t> indices,
                     std::span<const UiBatchData> batches) {
    if (batches.empty() || indices.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.SceneFramebuffer());
    glViewport(0, 0, frameSize_.x, frameSize_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);  // clips are tested per fragment
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_.Id());
    glUniform2f(uiProgram_.Uniform("uScreen"), float(frameSize_.x), float(frameSize_.y));
    // Sampler n reads texture unit n, so the slot stored in a vertex is also the index into its
    // batch's textures.
    static constexpr GLint kUnits[kUiBatchTextures] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUniform1iv(uiProgram_.Uniform("uTextures"), kUiBatchTextures, kUnits);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    for (const UiBatchData& batch : batches) {
        if (batch.indexCount == 0 || std::size_t(batch.firstIndex) + batch.indexCount > indices.size()) continue;
        // Every unit is bound for each batch, with white for unknown ids, so that no slot keeps a
        // texture from the batch before.
        for (int slot = 0; slot < kUiBatchTextures; ++slot) {
            glActiveTexture(GLenum(GL_TEXTURE0 + slot));
            glBindTexture(GL_TEXTURE_2D, TextureOrWhite(batch.textures[std::size_t(slot)]));
        }
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(std::uint32_t)));
        CountDraw(batch.indexCount / 3);
    }
    // The loop ends on the last unit, while other code here binds textures expecting unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void GlesGpu::EndFrame() {
    const glm::ivec2 size = frameSize_;
    // Two steps: the first averages the samples into the resolved copy, which ReadPixels can use
    // later, and the second copies that to the window. ES restricts a multisampled blit to
    // matching formats, and the window's format is not ours to choose.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.SceneFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets_.ResolveFramebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.ResolveFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Keeps the totals of the finished frame, since BeginFrame sets stats_ back to zero.
    lastStats_ = stats_;
}

// Returns the resolved picture as RGBA with the top row first. That copy is written by EndFrame,
// so it holds the last finished frame. The vector is resized to fit, at four bytes a pixel.
void GlesGpu::ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
    size = targets_.Size();
    rgba.resize(std::size_t(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.ResolveFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows run from the bottom.
    const std::size_t row = std::size_t(size.x) * 4;
    // Swaps rows from both ends towards the middle. With 5 rows, 0 trades with 4 and 1 with 3, and
    // row 2 stays where it is.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(rgba.begin() + std::ptrdiff_t(y * row), rgba.begin() + std::ptrdiff_t((y + 1) * row),
                         rgba.begin() + std::ptrdiff_t((size.y - 1 - y) * row));
    }
}

}  // namespace platform
