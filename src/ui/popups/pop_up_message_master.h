#pragma once
// A plain message panel: showing it activates its own object with the message written in.

#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ui {

class PopUpMessageMaster final : public engine::Component {
public:
    engine::Handle<engine::Label> popUpMasterUIText;

    void EnablePopUp(std::string_view message);
};

}  // namespace ui
