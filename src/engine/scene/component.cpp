/*
 * Keeps a component's enabled flag in step with its world, and forwards task calls to that world's
 * scheduler. Before an owner is set, the flag can still change and the stop calls do nothing,
 * while Owner, and StartTask through it, throws GoneError.
 */
#include "engine/scene/component.h"

#include <typeinfo>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

// Owner, sequence and the awoken, started and live flags keep their defaults, so a copy begins
// unattached and not yet woken.
Component::Component(const Component& other)
    : detail::Tracked(other), phases_(other.phases_), enabled_(other.enabled_) {}

Component::~Component() = default;

Object& Component::Owner() const {
    if (owner_ == nullptr) throw GoneError("a component is not on an object");
    return *owner_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ != nullptr) owner_->MarkLayoutChanged();
    // On a hidden object only the flag and the layout mark change; the world is told nothing.
    if (owner_ == nullptr || destroyed_ || !owner_->ActiveInHierarchy()) return;
    if (enabled) {
        owner_->GetWorld().Enlist(*this);
    } else {
        owner_->GetWorld().Discharge(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

TaskHandle Component::StartTask(Task task, std::string_view name) {
    return Owner().GetWorld().Tasks().Start(*this, std::move(task), std::string(name));
}

void Component::StopTask(const TaskHandle& task) {
    if (owner_ != nullptr) owner_->GetWorld().Tasks().Stop(task);
}

void Component::StopTask(std::string_view name) {
    if (owner_ != nullptr) owner_->GetWorld().Tasks().StopNamed(*this, name);
}

void Component::StopAllTasks() {
    if (owner_ != nullptr) owner_->GetWorld().Tasks().StopAll(*this);
}

std::unique_ptr<Component> Component::Clone() const {
    // Reached by kinds that do not override Clone, as CloneableComponent does.
    throw std::logic_error(std::string("a component of kind ") + typeid(*this).name() + " cannot be copied");
}

std::string Component::DebugName() const {
    std::string name = typeid(*this).name();
    if (owner_ != nullptr) name += " on " + owner_->Path();
    return name;
}

}  // namespace engine
