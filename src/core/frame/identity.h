#pragma once
// The base of the objects that GameManager registers and finds by id: a hero, a gear element, the prison, a
// quest row. `onInit` runs once when the object wakes.

#include <any>
#include <string>

#include "core/frame/callbacks.h"
#include "engine/scene/component.h"

namespace core {

class Identity : public engine::Component {
public:
    using engine::Component::Component;

    std::string id;
    std::string type;

    virtual void onInit() {}
    void Awake() override { onInit(); }
};

// A screen element that shows one record (`parentData`) and refreshes itself in `applyData`; `updateData` is
// the callback it gives observers of that record.
class BaseScreen : public Identity {
public:
    using Identity::Identity;

    std::any parentData;
    std::string SCREEN_TAG;
    OnDoWork updateData;

    virtual void applyData() {}
};

}  // namespace core
