#pragma once
// What is shown right now: cameras, mesh renderers and flat-quad sources enlist as they are shown and leave as
// they are hidden, so the renderer walks only what is visible and a hidden screen costs nothing.

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class MeshRenderer;
struct SceneLight;
class WorldQuadSource;

class RenderRegistry {
public:
    static RenderRegistry& Get();

    // A camera takes the screen's size as it is shown.
    void Add(Camera& camera);
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    void Add(MeshRenderer& renderer) { Enlist(renderers_, &renderer); }
    void Remove(MeshRenderer& renderer) { std::erase(renderers_, &renderer); }
    void Add(WorldQuadSource& source) { Enlist(quadSources_, &source); }
    void Remove(WorldQuadSource& source) { std::erase(quadSources_, &source); }

    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& Renderers() const { return renderers_; }
    const std::vector<WorldQuadSource*>& QuadSources() const { return quadSources_; }

    // The drawable's size in pixels, passed on to every shown camera at once, so that a screen point maps to the
    // right ray in a frame that isn't drawn, or before the first is.
    void SetScreenSize(glm::ivec2 size);
    glm::ivec2 ScreenSize() const { return screenSize_; }

    // The light of the renderer that draws, for game code that changes the sun's colour; null without one.
    void SetLight(SceneLight* light) { light_ = light; }
    SceneLight* Light() const { return light_; }

private:
    template <class T>
    static void Enlist(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<WorldQuadSource*> quadSources_;
    glm::ivec2 screenSize_{720, 1280};
    SceneLight* light_ = nullptr;
};

}  // namespace engine
