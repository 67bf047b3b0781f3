#pragma once
// The base of every behaviour that sits on an Object.
//
// A component wakes at its object's first activation, hears each show and hide, and starts before its first
// frame. Per-frame calls are opt-in (the phases given to the constructor), so a hidden screen costs nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/tasks/task.h"

namespace engine {

class Object;
class World;
class CopyMap;

enum FramePhases : std::uint8_t {
    kNoPhases = 0,
    kUpdatePhase = 1,
    kFixedUpdatePhase = 2,
    kLateUpdatePhase = 4,
};

class Component : public detail::Tracked {
public:
    explicit Component(std::uint8_t phases = kNoPhases) : phases_(phases) {}
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& Owner() const;
    Object* TryOwner() const { return owner_; }  // null before it is added to an object
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Frame tasks owned by this component. A task runs to its first wait inside this call; it starts only
    // while the component is active and enabled, and ends when its object is hidden or the component goes.
    TaskHandle StartTask(Task task, std::string_view name = {});
    void StopTask(const TaskHandle& task);
    void StopTask(std::string_view name);
    void StopAllTasks();

    // A copy for Instantiate: the same settings and bound actions on a new object. Components that can be
    // part of a copied widget override it; the rest refuse.
    virtual std::unique_ptr<Component> Clone() const;
    // After a copy of a whole tree: point references into the original tree at their copies.
    virtual void AfterCopy(const CopyMap& map) { (void)map; }

    // The engine's calls, in the order they come.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // For the engine's bookkeeping.
    // True for the widgets of a canvas: the layout asks every component of every shown object each frame,
    // and this is cheaper than a cast.
    virtual bool IsWidget() const { return false; }
    std::uint8_t Phases() const { return phases_; }
    std::uint64_t Sequence() const { return sequence_; }
    std::string DebugName() const;

private:
    friend class Object;
    friend class World;
    friend class TaskScheduler;

    Object* owner_ = nullptr;
    std::uint8_t phases_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // told OnEnable and not yet OnDisable
    bool destroyed_ = false;
    std::uint64_t sequence_ = 0;
    int taskCount_ = 0;
};

// Gives a component the copy that Instantiate needs: its copy constructor on the new object.
template <class Derived, class Base = Component>
class CloneableComponent : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
