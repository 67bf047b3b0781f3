/*
 * Builds pieces of scene either by running a factory found by name or by copying a live object. A
 * copy is made in passes: the object tree, then the components, then AfterCopy on each component
 * made. One CopyMap collects the pairs of original and copy along the way.
 */
#include "engine/scene/templates.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

// Registering a name again replaces its factory.
void Templates::Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

bool Templates::Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

Object& Templates::Create(std::string_view name, Object& parent) const {
    auto found = factories_.find(name);
    if (found == factories_.end()) throw std::out_of_range("no template is named '" + std::string(name) + "'");
    return found->second(parent);
}

namespace {
void CopyInto(const Object& original, Object& copy, CopyMap& map) {
    map.Add(original, copy);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const Object& child : original.Children()) {
        Object& childCopy = copy.AddChild(child.Name());
        childCopy.SetActive(false);  // built hidden, shown once whole
        CopyInto(child, childCopy, map);
        childCopy.SetActive(child.ActiveSelf());
    }
}

void CopyComponents(const Object& original, Object& copy, CopyMap& map, std::vector<Component*>& made) {
    for (const auto& component : original.Components()) {
        Component& added = copy.AdoptComponent(component->Clone());
        map.Add(*component, added);
        made.push_back(&added);
    }
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        // Pairs children by index, which works because CopyInto added them in the original's
        // order.
        CopyComponents(original.Child(i), copy.Child(i), map, made);
    }
}
}  // namespace

Object& Instantiate(const Object& original, Object* parent) {
    Object& copy =
        parent != nullptr ? parent->AddChild(original.Name()) : original.GetScene().CreateRoot(original.Name());
    // Kept off while it is filled, so that no component wakes before AfterCopy has run.
    copy.SetActive(false);
    CopyMap map;
    std::vector<Component*> made;
    CopyInto(original, copy, map);
    CopyComponents(original, copy, map, made);
    // Waits until the map is complete, since a component may refer to one that was cloned after
    // it.
    for (Component* component : made) component->AfterCopy(map);
    copy.SetActive(original.ActiveSelf());
    return copy;
}

}  // namespace engine
