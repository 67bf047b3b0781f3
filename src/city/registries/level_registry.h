#pragma once
// The completed level of every plot of one building kind. All twenty kinds that have a registry keep one, under
// their own manager names; the kinds with more behaviour derive their managers from this.

#include <string>

#include "core/frame/base_manager.h"
#include "engine/json/json_fields.h"

namespace city {

class LevelRegistry : public core::MainBase {
public:
    using core::MainBase::MainBase;

    // Plot id to completed level, in the order the plots were first added.
    engine::OrderedMap<int> plotToLevelDic;
    // Set the first time the city registers a plot of this kind, for registries that build a benefit table then.
    bool uiIsInitialised = false;
    // A production or altar boost from the shop runs on this kind.
    bool shopBoostActive = false;

    // Sets the plot's level, adding the plot when it is new.
    void AddModParamToPlot(const std::string& plot_id, int level);
    // Removes the plot; an absent plot is logged and nothing changes.
    void RemoveModParamFromPlot(const std::string& plot_id);
    // The highest level held, -1 when no plot holds this kind.
    int GetMaxLevelAvailable() const;
};

// A registry that is also its kind's manager, reached through its class (`FarmManagerDeux::instance`).
template <class T>
class RegistryManager : public LevelRegistry {
public:
    using LevelRegistry::LevelRegistry;
    static inline engine::Handle<T> instance;
    void Awake() override {
        instance = engine::Handle<T>(static_cast<T&>(*this));
        LevelRegistry::Awake();
    }
};

}  // namespace city
