#pragma once
// The loaded scenes and the per-frame bookkeeping of their components.
//
// Scenes load singly or additively, asynchronously: the builder runs in a later frame (progress 0.9), the scene
// wakes in the frame after (progress 1, done). Objects kept across loads live in a scene of their own.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/tasks/async_operation.h"

namespace engine {

class Object;
class Scene;
class Component;
class TaskScheduler;

enum class LoadMode { Single, Additive };

class SceneLoad final : public AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    float Progress() const override { return progress_; }
    int BuildIndex() const { return buildIndex_; }

private:
    friend class World;
    int buildIndex_ = -1;
    LoadMode mode_ = LoadMode::Single;
    bool unload_ = false;
    bool done_ = false;
    float progress_ = 0.0f;
    int stage_ = 0;
};

class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit World(TaskScheduler& tasks);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    std::shared_ptr<SceneLoad> LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> UnloadScene(int buildIndex);
    Scene* FindScene(int buildIndex) const;
    // The scene that new objects go to: the one loaded last.
    Scene& ActiveScene() const;
    // The scene of objects kept across loads; it is always loaded.
    Scene& KeptScene() const { return *kept_; }
    // Moves a root object (and all below it) into the kept scene.
    void KeepAcrossLoads(Object& root);

    // A new object: under `parent`, or a root of the active scene.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // Destroys at the end of this frame, or after `delaySeconds` of game time. Harmless twice.
    void Destroy(Object& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    // Destroys at once. Not from inside the object's own callbacks.
    void DestroyImmediate(Object& object);

    Object* FindByName(std::string_view name) const;  // a root or any depth, active scenes first
    Object* FindWithTag(std::string_view tag) const;  // active objects only
    void ForEachScene(const std::function<void(Scene&)>& visit) const;

    // Frame phases, called by the Engine.
    void StartPending();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void AdvanceLoads();
    void EndOfFrame(double gameTime);

    TaskScheduler& Tasks() const { return tasks_; }
    std::uint64_t NextSequence() { return ++sequence_; }

    // Called by Object and Component as they go live or quiet.
    void Enlist(Component& component);
    void Discharge(Component& component);
    void Wake(Scene& scene);

private:
    struct Registered {
        std::string name;
        SceneBuilder builder;
    };
    struct DelayedDestroy {
        Handle<Object> object;
        double at;
    };
    using PhaseList = std::vector<Component*>;

    void RunPhase(PhaseList& list, void (Component::*call)(), std::string_view phaseName);
    static void Compact(PhaseList& list);
    void DestroyNow(std::unique_ptr<Object> object);
    void DestroyScene(Scene& scene);
    void BuildScene(SceneLoad& load);

    TaskScheduler& tasks_;
    std::map<int, Registered> registry_;
    std::unique_ptr<Scene> kept_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    PhaseList updateList_;
    PhaseList fixedList_;
    PhaseList lateList_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Component>> pendingStartNext_;
    std::vector<Handle<Object>> destroyAtEnd_;
    std::vector<Handle<Component>> destroyComponentsAtEnd_;
    std::vector<DelayedDestroy> delayed_;
    std::uint64_t sequence_ = 0;
    bool inPhase_ = false;
};

}  // namespace engine
