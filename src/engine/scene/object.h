#pragma once
// A node of the scene: a name, tag and layer, a placement, ordered children and components.
//
// An object is shown only if it and all its ancestors are switched on (and its scene is loaded). Hidden objects
// are live data: their fields, searches and children work before they ever wake.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;
class World;

class Object final : public detail::Tracked {
public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Sets the layer of this object and all below it.
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Scene& GetScene() const { return *scene_; }
    World& GetWorld() const;
    Object* Parent() const { return parent_; }
    bool IsChildOf(const Object& ancestor) const;
    // True once Destroy has been asked for; the object still counts until the end of the frame.
    bool PendingDestroy() const { return pendingDestroy_; }

    // Children, in order.
    std::size_t ChildCount() const { return children_.size(); }
    Object& Child(std::size_t index) const;  // throws std::out_of_range
    class ChildRange;
    ChildRange Children() const;
    Object& AddChild(std::string name);
    Object& AddChildAt(std::string name, std::size_t index);
    // Moves this object under `parent` (null: the scene's roots), keeping its world placement or its local one.
    void SetParent(Object* parent, bool keepWorldPlacement = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names ("Panel/Title").
    Object* Find(std::string_view path) const;
    // The first object of that name at any depth below, depth first.
    Object* FindDeep(std::string_view name) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed_) return found;
        }
        return nullptr;
    }
    // Like GetComponent, but a missing component throws GoneError.
    template <class T>
    T& Require() const {
        if (T* found = GetComponent<T>()) return *found;
        throw GoneError("object '" + name_ + "' has no component of the wanted kind");
    }
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        if (!includeHidden && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeHidden)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeHidden = false) const {
        if (!includeHidden && !activeInHierarchy_) return;
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed_) out.push_back(found);
        }
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeHidden);
    }
    // The first T at any depth, hidden ones too, on an object called `name`: for wiring up a built template.
    template <class T>
    T* FindComponentNamed(std::string_view name) const {
        if (name_ == name) {
            if (T* found = GetComponent<T>()) return found;
        }
        for (const auto& child : children_) {
            if (T* found = child->template FindComponentNamed<T>(name)) return found;
        }
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    // Takes a component made elsewhere (a copy): it joins as AddComponent's would.
    Component& AdoptComponent(std::unique_ptr<Component> component) {
        Component& added = *component;
        Attach(std::move(component));
        return added;
    }

    // Placement. Euler angles are degrees, applied z, then x, then y, and read back in [0, 360).
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);

    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }
    void SetWorldPosition(const glm::vec3& position);
    glm::quat WorldRotation() const;
    void SetWorldRotation(const glm::quat& rotation);
    glm::vec3 WorldEulerAngles() const;
    void SetWorldEulerAngles(const glm::vec3& degrees);
    glm::vec3 Forward() const { return WorldRotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return WorldRotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return WorldRotation() * glm::vec3(0, 1, 0); }
    glm::vec3 TransformPoint(const glm::vec3& local) const { return glm::vec3(WorldMatrix() * glm::vec4(local, 1)); }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    std::uint64_t Sequence() const { return sequence_; }

    // Raised on this object and every one above it by each change that can move or resize a widget below: a
    // child added, removed or re-ordered, an object shown or hidden, a component added, removed or switched, a
    // label's text. Layout keeps what it computed for a subtree until the subtree's stamp moves on.
    std::uint64_t LayoutStamp() const { return layoutStamp_; }
    void MarkLayoutChanged();
    // "Root/Panel/Title", for messages.
    std::string Path() const;

private:
    friend class Scene;
    friend class World;
    friend class Component;
    Object(Scene& scene, Object* parent, std::string name);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void MarkPlacementChanged();
    void UpdateActivation();
    void MoveToScene(Scene& scene);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    Scene* scene_;
    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t sequence_;
    std::uint64_t layoutStamp_ = 0;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 worldMatrix_{1.0f};
    mutable bool worldDirty_ = true;
};

class Object::ChildRange {
public:
    class Iterator {
    public:
        using Inner = std::vector<std::unique_ptr<Object>>::const_iterator;
        explicit Iterator(Inner inner) : inner_(inner) {}
        Object& operator*() const { return **inner_; }
        Iterator& operator++() {
            ++inner_;
            return *this;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        Inner inner_;
    };
    explicit ChildRange(const std::vector<std::unique_ptr<Object>>& children) : children_(children) {}
    Iterator begin() const { return Iterator(children_.begin()); }
    Iterator end() const { return Iterator(children_.end()); }

private:
    const std::vector<std::unique_ptr<Object>>& children_;
};

inline Object::ChildRange Object::Children() const { return ChildRange(children_); }

// Euler conversion shared with the widgets: degrees, z then x then y.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);

}  // namespace engine
