#pragma once
// On each option button of a timer: its icon and the counter under it (the helps received, shown only once
// help was asked for).

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace core {

class TimerOptionsBar final : public engine::CloneableComponent<TimerOptionsBar> {
public:
    engine::Handle<engine::Image> timerOptionIcon;
    engine::Handle<engine::Label> timerDescriptionText;
    // What shows and hides with the counter: its strip under the button, shadow and all. Empty: the label alone.
    engine::Handle<engine::Object> timerDescriptionHolder;

    // A copied option button keeps its own icon and counter.
    void AfterCopy(const engine::CopyMap& map) override;
    // Sets the icon by its name in the icon catalogue.
    void InitialiseTimerOption(std::string_view icon);
    // The counter shows `description` only when help was asked for; otherwise it is hidden.
    void UpdateDescription(bool hasAskedForHelp, std::string_view description);
};

// A timer's help button as its help stands: the counter "received/limit" once help was asked for, and no second
// asking. A missing button is passed over.
void ShowHelpState(engine::Button* help, bool hasAskedForHelp, int received, int limit);
// Puts a timer for which help was asked on the alliance's list, when the game has an alliance.
void ListRequestedForHelp(const std::string& timerDicID);
// The Help button's action: asks the alliance for help on the timer, when the game has an alliance.
void AskForHelp(const std::string& timerDicID);

}  // namespace core
