#pragma once
// Non-owning references that know when their object is gone.
//
// The scene owns objects and components; everything else holds a Handle. Using an empty or expired handle
// throws GoneError, which the frame loop catches at the callback's edge and counts as a fault.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class GoneError : public std::logic_error {
public:
    explicit GoneError(const std::string& what) : std::logic_error(what) {}
};

namespace detail {
class Tracked;
struct Anchor {
    Tracked* target = nullptr;
};
}  // namespace detail

namespace detail {
// Base of everything a Handle can point at. Copies get an anchor of their own.
class Tracked {
public:
    Tracked() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
    Tracked(const Tracked&) : Tracked() {}
    // Assignment copies no identity: the anchor stays this object's own.
    Tracked& operator=(const Tracked& other) {
        if (this != &other) {
            // nothing to copy
        }
        return *this;
    }
    virtual ~Tracked() { anchor_->target = nullptr; }

    const std::shared_ptr<Anchor>& TrackingAnchor() const { return anchor_; }

private:
    std::shared_ptr<Anchor> anchor_;
};
}  // namespace detail

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): an empty handle reads as null
    Handle(T* object) {        // NOLINT(google-explicit-constructor)
        if (object != nullptr) {
            anchor_ = static_cast<const detail::Tracked*>(object)->TrackingAnchor();
            object_ = object;
        }
    }
    Handle(T& object) : Handle(&object) {}  // NOLINT(google-explicit-constructor)
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : anchor_(other.anchor_), object_(other.object_) {}  // NOLINT

    // True while the object lives.
    bool Alive() const { return anchor_ && anchor_->target != nullptr; }
    explicit operator bool() const { return Alive(); }

    T& Get() const {
        if (!Alive()) {
            throw GoneError(anchor_ ? "the object behind a handle is gone" : "an empty handle was used");
        }
        return *object_;
    }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    // The object, or null when it is gone: for the places that test before they use.
    T* TryGet() const { return Alive() ? object_ : nullptr; }

    void Reset() {
        anchor_.reset();
        object_ = nullptr;
    }

    template <class U>
    Handle<U> Cast() const {
        if (U* cast = dynamic_cast<U*>(TryGet())) return Handle<U>(cast);
        return {};
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.TryGet() == b.TryGet(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a.Alive(); }

private:
    template <class U>
    friend class Handle;
    std::shared_ptr<detail::Anchor> anchor_;
    T* object_ = nullptr;
};

// Binds a member function to its owner: the call does nothing once the owner is gone.
template <class Owner, class Result, class... Args>
auto Bind(Owner& owner, Result (Owner::*method)(Args...)) {
    return [handle = Handle<Owner>(owner), method](Args... args) {
        if (Owner* target = handle.TryGet()) (target->*method)(std::forward<Args>(args)...);
    };
}

// Binds any callable to an owner's lifetime: dropped, not run, once the owner is gone.
template <class Owner, class Callable>
auto BindTo(Owner& owner, Callable callable) {
    return [handle = Handle<Owner>(owner), callable = std::move(callable)](auto&&... args) mutable {
        if (handle.Alive()) callable(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
