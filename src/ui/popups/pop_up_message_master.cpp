/*
 * Switches its own object on, then writes the message into the label if one is set.
 */
#include "ui/popups/pop_up_message_master.h"

#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace ui {

void PopUpMessageMaster::EnablePopUp(std::string_view message) {
    Owner().SetActive(true);
    if (engine::Label* text = popUpMasterUIText.TryGet()) text->SetText(message);
}

}  // namespace ui
