/*
 * Dresses the option buttons of a timer and passes help requests on to the alliance. ShowHelpState
 * finds the bar under the help button and has UpdateDescription set its counter, while AskForHelp
 * and ListRequestedForHelp go through TimeManager's hooks and do without them when they are empty.
 */
#include "core/timers/timer_options_bar.h"

#include "art/icons/icons.h"
#include "art/skins/skins.h"
#include "core/timers/alliance_timer_lists.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rows.h"
#include "engine/base/log.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/kit/kit_parts.h"

namespace core {

// Until remapped, the handles still name the widgets of the button that was copied. A new handle
// to a widget inside the button needs its line here too.
void TimerOptionsBar::AfterCopy(const engine::CopyMap& map) {
    timerOptionIcon = map.Remap(timerOptionIcon);
    timerDescriptionText = map.Remap(timerDescriptionText);
    timerDescriptionHolder = map.Remap(timerDescriptionHolder);
}

void TimerOptionsBar::InitialiseTimerOption(std::string_view icon) {
    if (engine::Image* image = timerOptionIcon.TryGet()) {
        image->sprite = art::Icons::Shared().Get(icon, art::IconLook::White);
    }
    // A round button takes its option's colour.
    engine::Button* button = Owner().GetComponent<engine::Button>();
    engine::Object* skin = Owner().Find("Skin");
    if (button == nullptr || skin == nullptr) return;
    // The colour is chosen by the icon's name, so options that share an icon share a colour.
    const engine::Sprite& face = art::Skins::Shared().Get(TimerOptionSkin(icon)).sprite;
    // Normal and pressed get the same face, so a press brings no other sprite.
    button->normalSprite = button->pressedSprite = face;
    if (auto* image = skin->GetComponent<engine::Image>()) image->sprite = face;
}

void TimerOptionsBar::UpdateDescription(bool hasAskedForHelp, std::string_view description) {
    engine::Label* text = timerDescriptionText.TryGet();
    if (text == nullptr) return;
    kit::SetShadowedText(*text, description);
    engine::Object* shown = timerDescriptionHolder.TryGet();
    (shown != nullptr ? *shown : text->Owner()).SetActive(hasAskedForHelp);
}

// With 3 helps received and a limit of 10 the counter reads 3/10. The button is switched on or off
// even when it holds no TimerOptionsBar, so blocking a second request does not depend on the
// counter.
void ShowHelpState(engine::Button* help, bool hasAskedForHelp, int received, int limit) {
    if (help == nullptr) return;
    if (auto* options = help->Owner().GetComponentInChildren<TimerOptionsBar>(true)) {
        options->UpdateDescription(hasAskedForHelp, std::to_string(received) + "/" + std::to_string(limit));
    }
    help->SetInteractable(!hasAskedForHelp);
}

// Leaves the button as it is; ShowHelpState is what shows the new state.
void AskForHelp(const std::string& timerDicID) {
    if (const auto& ask = TimeManager::hooks().askForHelp) {
        ask(timerDicID);
    } else {
        engine::LogWarning("timers: no alliance to ask for help on {}", timerDicID);
    }
}

void ListRequestedForHelp(const std::string& timerDicID) {
    // Either the hook or the lists it returns may be absent, and then nothing is recorded. The
    // identifier is not looked for first, so a second call lists it twice.
    if (auto lists = TimeManager::hooks().allianceLists) {
        if (AllianceTimerLists* alliance = lists()) alliance->requestedForHelpTimersIDList.push_back(timerDicID);
    }
}

}  // namespace core
