#pragma once
// Tells a copied component where the copies of its references went: a button copied with its label must
// point at the copied label, not the original's. References to anything outside the copied tree stay as
// they were (a row's click still reaches its manager).

#include <unordered_map>

#include "engine/base/handle.h"

namespace engine {

class Object;
class Component;

class CopyMap {
public:
    void Add(const Object& original, Object& copy) { objects_[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

    // The counterpart in the copy, or the reference itself when it points outside the copied tree.
    template <class T>
    Handle<T> Remap(const Handle<T>& reference) const {
        if constexpr (std::is_same_v<T, Object>) {
            return RemapObject(reference);
        } else {
            T* original = reference.TryGet();
            if (original == nullptr) return reference;
            auto found = components_.find(original);
            if (found == components_.end()) return reference;
            return Handle<T>(dynamic_cast<T*>(found->second));
        }
    }

private:
    // Out of line, so that headers which copy references need not see the whole Object.
    Handle<Object> RemapObject(const Handle<Object>& reference) const;

    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
