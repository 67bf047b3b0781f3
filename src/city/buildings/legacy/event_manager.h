#pragma once
// The first-generation description screen's closing notice: its requirement and reward rows listen while
// they are shown, and go when the screen closes.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace city::legacy {

class EventManager final : public engine::Component {
public:
    using BuildingDescriptionElementAction = engine::Event<>;
    static inline BuildingDescriptionElementAction OnClosingDialog;

    // Raises the notice, when anyone listens.
    static void OnCloseButtonClick();
};

}  // namespace city::legacy
