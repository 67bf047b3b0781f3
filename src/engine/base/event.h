#pragma once
// A list of listeners called in the order they were added.
//
// A listener may add, remove or replace listeners, or have its own widget destroyed, while it is being called;
// one added during a call does not run in that call. A listener bound to an owner is dropped with the owner.
// Each listener runs at a callback's edge: an exception is counted as a fault and the others still run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/log.h"

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // A copied widget keeps its actions: the copy gets the same listeners.
    Event(const Event& other) : slots_(CopySlots(other.slots_)), nextSerial_(other.nextSerial_) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            slots_ = CopySlots(other.slots_);
            nextSerial_ = other.nextSerial_;
        }
        return *this;
    }
    ~Event() { *alive_ = false; }

    ListenerId Add(Listener listener) { return AddSlot(std::move(listener), nullptr); }
    // Dropped, never called, once `owner` is gone.
    template <class Owner>
    ListenerId Add(const Owner& owner, Listener listener) {
        return AddSlot(std::move(listener), static_cast<const detail::Tracked&>(owner).TrackingAnchor());
    }
    void Remove(ListenerId id) {
        for (auto& slot : slots_) {
            if (slot->serial == id) slot->removed = true;
        }
        Prune();
    }
    void RemoveAll() {
        for (auto& slot : slots_) slot->removed = true;
        Prune();
    }
    // Replaces every listener with one.
    ListenerId Set(Listener listener) {
        RemoveAll();
        return Add(std::move(listener));
    }
    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& slot : slots_) count += Live(*slot) ? 1 : 0;
        return count;
    }

    void Invoke(Args... args) {
        const std::shared_ptr<bool> alive = alive_;
        const ListenerId last = nextSerial_;
        ++depth_;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            std::shared_ptr<Slot> slot = slots_[i];
            if (slot->serial >= last || !Live(*slot)) continue;
            try {
                slot->listener(args...);
            } catch (const std::exception& error) {
                ReportFault("an event listener", error);
            }
            if (!*alive) return;  // the listener destroyed the event's owner
        }
        --depth_;
        Prune();
    }

private:
    struct Slot {
        ListenerId serial = 0;
        Listener listener;
        std::shared_ptr<detail::Anchor> owner;
        bool bound = false;
        bool removed = false;
    };

    static bool Live(const Slot& slot) { return !slot.removed && (!slot.bound || (slot.owner && slot.owner->target)); }
    static std::vector<std::shared_ptr<Slot>> CopySlots(const std::vector<std::shared_ptr<Slot>>& from) {
        std::vector<std::shared_ptr<Slot>> copy;
        for (const auto& slot : from) {
            if (Live(*slot)) copy.push_back(std::make_shared<Slot>(*slot));
        }
        return copy;
    }

    ListenerId AddSlot(Listener listener, std::shared_ptr<detail::Anchor> owner) {
        auto slot = std::make_shared<Slot>();
        slot->serial = nextSerial_++;
        slot->listener = std::move(listener);
        slot->bound = owner != nullptr;
        slot->owner = std::move(owner);
        slots_.push_back(std::move(slot));
        return slots_.back()->serial;
    }
    void Prune() {
        if (depth_ == 0) std::erase_if(slots_, [](const auto& slot) { return !Live(*slot); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    ListenerId nextSerial_ = 1;
    int depth_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
