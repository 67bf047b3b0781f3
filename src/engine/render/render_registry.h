#pragma once
// What is shown right now: cameras, mesh renderers and flat-quad sources enlist as they are shown and leave as
// they are hidden, so the renderer walks only what is visible and a hidden screen costs nothing.

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class MeshRenderer;
class WorldQuadSource;

class RenderRegistry {
public:
    static RenderRegistry& Get();

    void Add(Camera& camera) { Enlist(cameras_, &camera); }
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    void Add(MeshRenderer& renderer) { Enlist(renderers_, &renderer); }
    void Remove(MeshRenderer& renderer) { std::erase(renderers_, &renderer); }
    void Add(WorldQuadSource& source) { Enlist(quadSources_, &source); }
    void Remove(WorldQuadSource& source) { std::erase(quadSources_, &source); }

    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& Renderers() const { return renderers_; }
    const std::vector<WorldQuadSource*>& QuadSources() const { return quadSources_; }

private:
    template <class T>
    static void Enlist(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<WorldQuadSource*> quadSources_;
};

}  // namespace engine
