/*
 * Resets the block panel to an empty, hidden state, dropping the button's actions so that none
 * from an earlier opening remain; each widget is handled separately, so a missing one does not
 * stop the rest.
 */
#include "messaging/chat/block_screen_manager.h"

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace messaging {

void BlockScreenManager::CloseBlockScreen() {
    if (engine::Label* label = blockText.TryGet()) label->SetText("");
    if (engine::Label* label = successfullyBlockText.TryGet()) label->SetText("");
    if (engine::Button* button = blockButton.TryGet()) button->onClick.RemoveAll();
    if (engine::Object* panel = successfullyBlockedScreen.TryGet()) panel->SetActive(false);
    if (engine::Object* panel = blockScreen.TryGet()) panel->SetActive(false);
}

}  // namespace messaging
