#pragma once
// A manager that other code reaches through its class: `BuildingManager::instance`. The instance is set when
// the manager's object wakes, and is empty while its scene is not loaded, so a caller that may run then tests
// it (`if (auto* city = BuildingManager::instance.TryGet())`); using it empty counts a fault.

#include "core/frame/main_base.h"
#include "engine/base/handle.h"

namespace core {

template <class T>
class BaseManager : public MainBase {
public:
    using MainBase::MainBase;

    static inline engine::Handle<T> instance;

    void Awake() override {
        instance = engine::Handle<T>(static_cast<T&>(*this));
        MainBase::Awake();
    }
};

}  // namespace core
