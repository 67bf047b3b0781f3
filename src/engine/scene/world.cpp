/*
 * Runs the life of scenes, objects and components. Load requests queue up and AdvanceLoads moves
 * them on a stage per call; a scene is built asleep and then woken as a whole. Enlist and
 * Discharge bring components in and out of the phase lists, and a component gets phase calls only
 * after StartPending has started it. Ordinary destruction is queued as handles and carried out in
 * EndOfFrame, so objects stay whole while the frame's callbacks run.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"

namespace engine {
namespace {
// Lists an object's components before those of its children, which is also the order in which
// DestroyNow calls OnDestroy.
void CollectComponents(Object& object, std::vector<Component*>& out) {
    for (const auto& component : object.Components()) out.push_back(component.get());
    for (Object& child : object.Children()) CollectComponents(child, out);
}
}  // namespace

World::World(TaskScheduler& tasks) : tasks_(tasks) {
    kept_.reset(new Scene(*this, -1, "kept"));
    // The kept scene never goes through Wake, so it is marked loaded here and its objects are
    // active from the start.
    kept_->loaded_ = true;
}

World::~World() {
    // Scenes go newest first and the kept one last, since ActiveScene falls back on it when no
    // other is left.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) DestroyScene(**it);
    scenes_.clear();
    DestroyScene(*kept_);
}

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    registry_[buildIndex] = Registered{std::move(name), std::move(builder)};
}

// Only queues the request; the work happens in AdvanceLoads. An unknown index throws here, to the
// caller, rather than later in the middle of a frame.
std::shared_ptr<SceneLoad> World::LoadScene(int buildIndex, LoadMode mode) {
    if (!registry_.contains(buildIndex))
        throw std::out_of_range("no scene has build index " + std::to_string(buildIndex));
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex_ = buildIndex;
    load->mode_ = mode;
    loads_.push_back(load);
    return load;
}

// The index is not checked: if no such scene is found when its turn comes, the request still ends
// as done.
std::shared_ptr<SceneLoad> World::UnloadScene(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex_ = buildIndex;
    load->unload_ = true;
    loads_.push_back(load);
    return load;
}

Scene* World::FindScene(int buildIndex) const {
    for (const auto& scene : scenes_) {
        if (scene->buildIndex_ == buildIndex && !scene->unloading_) return scene.get();
    }
    return nullptr;
}

Scene& World::ActiveScene() const {
    for (const auto& scene : scenes_) {
        if (!scene->unloading_) return *scene;
    }
    return *kept_;
}

// Moves the root and all below it to the kept scene. Since that scene counts as loaded, an object
// taken from a scene still being built wakes here, through UpdateActivation.
void World::KeepAcrossLoads(Object& root) {
    if (root.Parent() != nullptr) throw std::logic_error("only a root object can be kept across loads");
    if (&root.GetScene() == kept_.get()) return;
    std::unique_ptr<Object> self = root.Detach();
    self->MoveToScene(*kept_);
    kept_->roots_.push_back(std::move(self));
    root.UpdateActivation();
}

Object& World::CreateObject(std::string name, Object* parent) {
    if (parent != nullptr) return parent->AddChild(std::move(name));
    return ActiveScene().CreateRoot(std::move(name));
}

void World::Destroy(Object& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        // Until the delay is over the object does not count as pending, so a plain Destroy can
        // still take it sooner.
        delayed_.push_back({Handle<Object>(object), tasks_.Now().gameTime + delaySeconds});
        return;
    }
    // Asking twice in a frame queues the object once.
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    destroyAtEnd_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.destroyed_) return;
    destroyComponentsAtEnd_.emplace_back(component);
}

void World::DestroyImmediate(Object& object) { DestroyNow(object.Detach()); }

// The object must already be out of its parent's or scene's list; this call owns it and frees it
// at the end.
void World::DestroyNow(std::unique_ptr<Object> object) {
    // Hide first, so every live component hears OnDisable, then tell the awake ones that they go.
    object->activeSelf_ = false;
    object->UpdateActivation();
    std::vector<Component*> components;
    CollectComponents(*object, components);
    for (Component* component : components) {
        if (component->destroyed_) continue;
        // Set before the callback, so that Enlist refuses the component from here on.
        component->destroyed_ = true;
        tasks_.StopAll(*component);
        if (component->awoken_) Guarded("OnDestroy", [&] { component->OnDestroy(); });
    }
    object.reset();
}

void World::DestroyScene(Scene& scene) {
    // Marked first, so that FindScene, ActiveScene and the searches pass over the scene while
    // callbacks run.
    scene.unloading_ = true;
    // Tests the list afresh each time, so a root that a callback adds to this scene is destroyed
    // too.
    while (!scene.roots_.empty()) {
        std::unique_ptr<Object> root = std::move(scene.roots_.back());
        scene.roots_.pop_back();
        DestroyNow(std::move(root));
    }
    scene.loaded_ = false;
}

// Finds hidden objects as well, unlike FindWithTag. A root's own name is tested before the names
// below it, and the whole of that tree before the next root.
Object* World::FindByName(std::string_view name) const {
    Object* found = nullptr;
    ForEachScene([&](Scene& scene) {
        // ForEachScene cannot be stopped early, so the remaining visits do nothing after a find.
        if (found != nullptr) return;
        for (const auto& root : scene.roots_) {
            if (root->Name() == name) {
                found = root.get();
                return;
            }
            if (Object* deep = root->FindDeep(name)) {
                found = deep;
                return;
            }
        }
    });
    return found;
}

Object* World::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    std::function<void(Object&)> visit = [&](Object& object) {
        // Everything below a hidden object is hidden too, so its whole branch is left out.
        if (found != nullptr || !object.ActiveInHierarchy()) return;
        if (object.Tag() == tag) {
            found = &object;
            return;
        }
        for (Object& child : object.Children()) visit(child);
    };
    ForEachScene([&](Scene& scene) {
        for (const auto& root : scene.roots_) visit(*root);
    });
    return found;
}

// The kept scene comes last, so a match in an ordinary scene wins over one in it.
void World::ForEachScene(const std::function<void(Scene&)>& visit) const {
    for (const auto& scene : scenes_) {
        if (!scene->unloading_) visit(*scene);
    }
    visit(*kept_);
}

// Brings a component into the frame: Awake the first time only, then the lists for its phases,
// then OnEnable. Calling it for a live component does nothing.
void World::Enlist(Component& component) {
    if (component.destroyed_ || component.live_) return;
    if (!component.awoken_) {
        // Set before the call, so that an Awake which switches the component off and on does not
        // run Awake again.
        component.awoken_ = true;
        Guarded("Awake", [&] { component.Awake(); });
        if (!component.IsActiveAndEnabled() || component.live_) return;  // Awake hid it, or enabled it itself
    }
    component.live_ = true;
    if (component.phases_ & kUpdatePhase) updateList_.push_back(&component);
    if (component.phases_ & kFixedUpdatePhase) fixedList_.push_back(&component);
    if (component.phases_ & kLateUpdatePhase) lateList_.push_back(&component);
    // Queued at each enable until it has started. Switched off and on before its first start, it
    // is queued twice, and StartPending skips the second entry.
    if (!component.started_) pendingStartNext_.emplace_back(component);
    Guarded("OnEnable", [&] { component.OnEnable(); });
}

void World::Discharge(Component& component) {
    if (!component.live_) return;
    component.live_ = false;
    auto drop = [&](PhaseList& list) {
        auto found = std::find(list.begin(), list.end(), &component);
        // The slot is emptied, not erased: RunPhase may be walking this list by index, and closing
        // the gap would make it skip the next component. Compact removes the empty slots after the
        // pass.
        if (found != list.end()) *found = nullptr;
    };
    if (component.phases_ & kUpdatePhase) drop(updateList_);
    if (component.phases_ & kFixedUpdatePhase) drop(fixedList_);
    if (component.phases_ & kLateUpdatePhase) drop(lateList_);
    tasks_.StopAll(component);
    Guarded("OnDisable", [&] { component.OnDisable(); });
}

void World::Wake(Scene& scene) {
    // All objects of a scene wake in the order they were built, before any of them starts.
    scene.loaded_ = true;
    std::vector<Object*> stack;
    stack.reserve(scene.roots_.size());
    for (const auto& root : scene.roots_) stack.push_back(root.get());
    std::vector<Object*> objects;
    // This pass only sets flags and calls nothing, so the first Awake already finds the right
    // state on all objects of the scene.
    while (!stack.empty()) {
        Object* object = stack.back();
        stack.pop_back();
        const bool above = object->parent_ != nullptr ? object->parent_->activeInHierarchy_ : true;
        object->activeInHierarchy_ = object->activeSelf_ && above;
        if (!object->activeInHierarchy_) continue;
        objects.push_back(object);
        for (auto& child : object->children_) stack.push_back(child.get());
    }
    std::vector<Component*> components;
    components.reserve(objects.size());
    for (Object* object : objects) {
        for (const auto& component : object->components_) {
            if (component->enabled_) components.push_back(component.get());
        }
    }
    // The stack takes siblings last to first; sorting by sequence_ brings back the order in which
    // the components were attached.
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->sequence_ < b->sequence_; });
    // Handles, because one component's Awake may destroy another that is still to come.
    std::vector<Handle<Component>> handles(components.begin(), components.end());
    for (auto& handle : handles) {
        if (Component* component = handle.TryGet(); component && component->IsActiveAndEnabled()) Enlist(*component);
    }
}

void World::StartPending() {
    // What a Start enlists goes into the other list and waits for the next call, so this one does
    // not change during the loop.
    pendingStart_.swap(pendingStartNext_);
    for (auto& handle : pendingStart_) {
        Component* component = handle.TryGet();
        // A component hidden before its start is dropped here; Enlist queues it again when it is
        // next shown.
        if (component == nullptr || component->started_ || !component->live_) continue;
        component->started_ = true;
        Guarded("Start", [&] { component->Start(); });
    }
    pendingStart_.clear();
}

void World::RunPhase(PhaseList& list, void (Component::*call)(), std::string_view phaseName) {
    const std::size_t count = list.size();  // components enlisted during the pass wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        // An empty slot was discharged; one not yet started waits, so that Start comes before its
        // first phase call.
        if (component == nullptr || !component->started_) continue;
        try {
            (component->*call)();
        } catch (const std::exception& error) {
            // One failing component does not keep the rest from their turn.
            ReportFault(phaseName, error);
        }
    }
    Compact(list);
}

void World::Compact(PhaseList& list) { std::erase(list, nullptr); }

void World::RunFixedUpdate() { RunPhase(fixedList_, &Component::FixedUpdate, "FixedUpdate"); }
void World::RunUpdate() { RunPhase(updateList_, &Component::Update, "Update"); }
void World::RunLateUpdate() { RunPhase(lateList_, &Component::LateUpdate, "LateUpdate"); }

void World::BuildScene(SceneLoad& load) {
    const Registered& registered = registry_.at(load.buildIndex_);
    // The scene starts unloaded, so what the builder makes stays asleep until Wake.
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, load.buildIndex_, registered.name)));
    Scene& scene = *scenes_.back();
    Guarded("building scene " + registered.name, [&] { registered.builder(scene); });
}

// Moves each request on by one stage. A load with two steps takes four calls: build, step, step,
// wake.
void World::AdvanceLoads() {
    // Requests made by callbacks during this call wait for the next one.
    const std::size_t count = loads_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own reference, since a callback that queues a load may reallocate loads_.
        std::shared_ptr<SceneLoad> load = loads_[i];
        if (load->unload_) {
            if (load->stage_++ == 0) continue;  // an unload takes at least a frame
            if (Scene* scene = FindScene(load->buildIndex_)) DestroyScene(*scene);
            std::erase_if(scenes_, [](const auto& scene) { return scene->unloading_; });
            load->progress_ = 1.0f;
            load->done_ = true;
            continue;
        }
        if (load->stage_ == 0) {
            if (load->mode_ == LoadMode::Single) {
                for (auto& scene : scenes_) DestroyScene(*scene);
                std::erase_if(scenes_, [](const auto& scene) { return scene->unloading_; });
            }
            BuildScene(*load);
            load->progress_ = 0.9f;
            load->stage_ = 1;
        } else {
            Scene* building = nullptr;
            for (auto& scene : scenes_) {
                // Skips scenes of the same index that are already awake, so that the one still
                // being built is found.
                if (scene->buildIndex_ == load->buildIndex_ && !scene->loaded_ && !scene->unloading_)
                    building = scene.get();
            }
            if (building != nullptr && !building->loadSteps_.empty()) {
                // Taken off the queue before it runs, so a step that fails is not tried again.
                std::function<void(Scene&)> step = std::move(building->loadSteps_.front());
                building->loadSteps_.pop_front();
                Guarded("building scene " + building->name_, [&] { step(*building); });
                continue;
            }
            // The scene may be gone by now, for instance through a later Single load; the request
            // then finishes without waking anything.
            if (building != nullptr) Wake(*building);
            load->progress_ = 1.0f;
            load->done_ = true;
        }
    }
    // Callers holding the shared pointer can still read done_ and progress_ afterwards.
    std::erase_if(loads_, [](const auto& load) { return load->done_; });
}

void World::EndOfFrame(double gameTime) {
    // Comes first, so that objects whose time is up are handed to Destroy before the queue below
    // is emptied.
    for (std::size_t i = 0; i < delayed_.size();) {
        if (delayed_[i].at <= gameTime) {
            if (Object* object = delayed_[i].object.TryGet()) Destroy(*object);
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (auto& handle : destroyComponentsAtEnd_) {
        Component* component = handle.TryGet();
        // A component queued twice, or one that went with its object, is skipped here.
        if (component == nullptr || component->destroyed_) continue;
        // A live component hears OnDisable before OnDestroy, as in DestroyNow.
        Discharge(*component);
        component->destroyed_ = true;
        tasks_.StopAll(*component);
        if (component->awoken_) Guarded("OnDestroy", [&] { component->OnDestroy(); });
        Object& owner = component->Owner();
        owner.MarkLayoutChanged();
        std::erase_if(owner.components_, [&](const auto& each) { return each.get() == component; });
    }
    destroyComponentsAtEnd_.clear();
    // Destroying may ask for more destruction (OnDestroy of a child); loop until quiet.
    while (!destroyAtEnd_.empty()) {
        std::vector<Handle<Object>> batch;
        batch.swap(destroyAtEnd_);
        for (auto& handle : batch) {
            // If a parent and its child are both in the batch, the parent takes the child with it
            // and the child's handle then finds nothing.
            if (Object* object = handle.TryGet()) DestroyNow(object->Detach());
        }
    }
}

}  // namespace engine
