/*
 * Keeps a tree in which each parent owns its children and components, and the scene owns the
 * roots. Three kinds of change spread through it in different ways: activation and stale placement
 * go down to the children, while layout stamps go up to the ancestors. World matrices are worked
 * out only when read. Moves take an object out with Detach and put it back elsewhere, then refresh
 * whichever of these states the move touched.
 */
#include "engine/scene/object.h"

#include "engine/scene/copy_map.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// One counter serves all objects, so no two changes share a stamp; the first one given out is 1,
// above the 0 objects start with.
std::uint64_t lastLayoutStamp = 0;
}  // namespace

// The object and its ancestors get the same new number: if the last stamp was 7, all of them now
// hold 8, while siblings keep theirs.
void Object::MarkLayoutChanged() {
    const std::uint64_t stamp = ++lastLayoutStamp;
    for (Object* at = this; at != nullptr; at = at->parent_) at->layoutStamp_ = stamp;
}

// The own switch starts on, so the effective state is simply that of the parent, or of the scene
// for a root. Nobody needs telling, as there are no components yet.
Object::Object(Scene& scene, Object* parent, std::string name)
    : name_(std::move(name)), scene_(&scene), parent_(parent), sequence_(scene.GetWorld().NextSequence()) {
    activeInHierarchy_ = parent != nullptr ? parent->activeInHierarchy_ : scene.IsLoaded();
}

// Children go before the object's own components, while its other fields are still alive. Left to
// member order, components_ would go first.
Object::~Object() {
    children_.clear();
    components_.clear();
}

World& Object::GetWorld() const { return scene_->GetWorld(); }

void Object::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

// Changes only the object's own switch. Under a hidden parent nothing wakes yet; UpdateActivation
// does that once the parent is shown.
void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    MarkLayoutChanged();
    UpdateActivation();
}

// Works out the effective state again from the own switch and the state above, then tells the
// components here before those of the children. It must run after anything that changes either
// input.
void Object::UpdateActivation() {
    const bool above = parent_ != nullptr ? parent_->activeInHierarchy_ : scene_->IsLoaded();
    const bool active = activeSelf_ && above;
    // Children depend on this object only through activeInHierarchy_, so if that stays the same
    // nothing below can change.
    if (active == activeInHierarchy_) return;
    // Set before any callback runs, so that callbacks and the children's own updates read the new
    // state.
    activeInHierarchy_ = active;
    World& world = GetWorld();
    // Index loops: a callback may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.destroyed_ || !component.enabled_) continue;
        if (active) {
            world.Enlist(component);
        } else {
            world.Discharge(component);
        }
        if (activeInHierarchy_ != active) return;  // a callback switched us again; that call finished the walk
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActivation();
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* at = parent_; at != nullptr; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

Object& Object::Child(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range("child " + std::to_string(index) + " of '" + name_ + "', which has " +
                                std::to_string(children_.size()));
    }
    return *children_[index];
}

Object& Object::AddChild(std::string name) { return AddChildAt(std::move(name), children_.size()); }

Object& Object::AddChildAt(std::string name, std::size_t index) {
    auto child = std::unique_ptr<Object>(new Object(*scene_, this, std::move(name)));
    Object& added = *child;
    // An index past the end appends: 9 with three children becomes 3.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    added.MarkLayoutChanged();
    return added;
}

// Hands ownership to the caller, who must put the object into another list or let it be destroyed.
// parent_ and scene_ keep their old values until the caller changes them.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& each) { return each.get() == this; });
    if (found == siblings.end()) throw std::logic_error("object '" + name_ + "' is not among its parent's children");
    // Stamped while parent_ still leads to the old ancestors, which are the ones that lose a
    // child.
    MarkLayoutChanged();
    // Moved out before the erase; erasing a slot that still owned the object would delete it.
    std::unique_ptr<Object> self = std::move(*found);
    siblings.erase(found);
    return self;
}

void Object::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->MoveToScene(scene);
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    // Hanging an object below itself would make a loop, and the walks up through parent_ would not
    // end.
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        throw std::logic_error("object '" + name_ + "' cannot go under itself");
    }
    // Read before the tree changes, since the matrix depends on the current parent.
    const glm::mat4 world = WorldMatrix();
    std::unique_ptr<Object> self = Detach();
    parent_ = parent;
    // With no parent the object becomes a root of the scene it is already in.
    Scene& scene = parent != nullptr ? *parent->scene_ : *scene_;
    if (&scene != scene_) MoveToScene(scene);
    (parent != nullptr ? parent->children_ : scene.roots_).push_back(std::move(self));
    // Detach stamped the old ancestors; this stamps the new ones.
    MarkLayoutChanged();
    if (keepWorldPlacement) {
        // Undoing the parent's matrix gives the local one: with the parent at x = 10 and the
        // object at x = 12, both unturned and unscaled, local x is 2.
        const glm::mat4 local = parent != nullptr ? glm::inverse(parent->WorldMatrix()) * world : world;
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::decompose(local, localScale_, localRotation_, localPosition_, skew, perspective);
    }
    // Needed even when the local values are kept, because the parent's matrix is now a different
    // one.
    MarkPlacementChanged();
    UpdateActivation();
}

std::size_t Object::SiblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

// The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives B,
// A, C.
void Object::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    std::unique_ptr<Object> self = Detach();
    // SetAsLastSibling passes the size before removal, 3 in that example, which is cut here to the
    // 2 that are left.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    MarkLayoutChanged();
}

void Object::SetAsLastSibling() {
    auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(siblings.size());
}

// Goes down one name at a time and takes the first child that matches, without trying later
// children of the same name. "Panel/" ends at Panel, as nothing is left after the slash.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at != nullptr) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and counts as not found.
    return const_cast<Object*>(at == this ? nullptr : at);
}

Object* Object::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Object* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// The component gets its owner and a fresh sequence number, and is stored, before Enlist can run
// its callbacks. On a hidden object it just waits for UpdateActivation or World::Wake.
void Object::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->sequence_ = GetWorld().NextSequence();
    Component& added = *component;
    components_.push_back(std::move(component));
    MarkLayoutChanged();
    if (activeInHierarchy_ && added.enabled_) GetWorld().Enlist(added);
}

// A stale object has no up-to-date descendant, because WorldMatrix refreshes the ancestors first.
// That rule is what lets the walk stop early.
void Object::MarkPlacementChanged() {
    if (worldDirty_) return;  // everything below is dirty already
    worldDirty_ = true;
    for (auto& child : children_) child->MarkPlacementChanged();
}

void Object::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkPlacementChanged();
}

void Object::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = rotation;
    MarkPlacementChanged();
}

void Object::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkPlacementChanged();
}

glm::vec3 Object::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
void Object::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

const glm::mat4& Object::WorldMatrix() const {
    if (worldDirty_) {
        // Scale applies first, then rotation, then position: with scale 2, no turn and position x
        // = 10, the local point x = 1 lands at 12.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        worldMatrix_ = parent_ != nullptr ? parent_->WorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return worldMatrix_;
}

void Object::SetWorldPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

// Multiplies rotations up the chain instead of reading the matrix, so scale does not enter into
// it.
glm::quat Object::WorldRotation() const {
    return parent_ != nullptr ? parent_->WorldRotation() * localRotation_ : localRotation_;
}

void Object::SetWorldRotation(const glm::quat& rotation) {
    // Takes the parent's turn off first: for 120 degrees about y under a parent turned 90 about y,
    // the local turn is 30.
    SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->WorldRotation()) * rotation : rotation);
}

glm::vec3 Object::WorldEulerAngles() const { return EulerFromQuat(WorldRotation()); }
void Object::SetWorldEulerAngles(const glm::vec3& degrees) { SetWorldRotation(QuatFromEuler(degrees)); }

glm::vec3 Object::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

std::string Object::Path() const { return parent_ != nullptr ? parent_->Path() + "/" + name_ : name_; }

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat x = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return y * x * z;  // z first, then x, then y
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
    // Inverse of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm indexes by column, then row, and this element holds -sin x. Rounding can carry it just
    // past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Close to x = 90 or -90 degrees (within about 0.8), y and z turn about the same axis. The
    // other branch leaves z at 0 and gives y the whole turn.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    auto wrap = [](float radians) {
        float deg = std::fmod(glm::degrees(radians), 360.0f);
        if (deg < 0.0f) deg += 360.0f;
        // An angle of -30 reads as 330, but -0.0001 would become 359.9999, so values this near a
        // full turn read as 0.
        if (deg >= 359.9995f) deg = 0.0f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

// A reference to a copied object leads to its copy; one to an object outside the copy, or to none,
// comes back unchanged.
Handle<Object> CopyMap::RemapObject(const Handle<Object>& reference) const {
    Object* original = reference.TryGet();
    if (original == nullptr) return reference;
    auto found = objects_.find(original);
    return found == objects_.end() ? reference : Handle<Object>(found->second);
}

}  // namespace engine
