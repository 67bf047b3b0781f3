#pragma once
// One window of the tier wall: it shows its tier's leading kind, and a tap on it opens the training screen on
// that kind, its model on the stage in front of the camera. A locked tier still opens (training stays off).

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace ui {
class UINode;
}

namespace army {

class HangerArranger;

class WindowOpenToCharacter final : public engine::Component {
public:
    std::string myOpeningID;
    engine::Handle<HangerArranger> myHanger;
    engine::Handle<ui::UINode> uiNode;
    engine::Handle<engine::Object> lockedGO;

    void OpenTroopWindow();
};

}  // namespace army
