#pragma once
// What opening a node of the timer panels does until screen navigation takes the nodes over: shows its
// objects to show, then hides its objects to hide.

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace core {

class TimerNodeSwitch final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> objectsToShow;
    std::vector<engine::Handle<engine::Object>> objectsToHide;

    void GoNextNode() {
        for (const auto& shown : objectsToShow) {
            if (engine::Object* object = shown.TryGet()) object->SetActive(true);
        }
        for (const auto& hidden : objectsToHide) {
            if (engine::Object* object = hidden.TryGet()) object->SetActive(false);
        }
    }
};

}  // namespace core
