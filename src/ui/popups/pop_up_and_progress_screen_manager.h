#pragma once
// The one modal popup service of the run: the info popup (a message and one button), the confirm popup (a
// message and two buttons) and the circular progress screen shown while a request is out. Each show replaces
// what the previous one put on its buttons; there is no queue, the last popup wins.
//
// Messages are drawn literally. Only the client's own texts that carry bold words ask for markup.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class Canvas;
class Label;
class Button;
}  // namespace engine

namespace ui {

enum class TextMarkup : std::uint8_t { Literal, Allowed };

class PopUpAndProgressScreenManager final : public engine::Component {
public:
    static constexpr int kPopupRestOrder = 22;

    engine::Handle<engine::Object> circularProgressScreen;
    engine::Handle<engine::Canvas> circularProgressScreenCanvas;
    engine::Handle<engine::Canvas> popUpCanvas;
    engine::Handle<engine::Object> popUpScreen;
    engine::Handle<engine::Object> infoPopUp;
    engine::Handle<engine::Label> infoPopUpText;
    engine::Handle<engine::Button> infoButton;
    engine::Handle<engine::Label> infoButtonText;
    engine::Handle<engine::Object> confirmPopUp;
    engine::Handle<engine::Label> confirmPopUpText;
    engine::Handle<engine::Button> confirmPositiveButton;
    engine::Handle<engine::Label> confirmPositiveButtonText;
    engine::Handle<engine::Button> confirmNegetiveButton;
    engine::Handle<engine::Label> confirmNegetiveButtonText;

    // Shows nothing at all for an empty message, so a server's message can be passed on unconditionally.
    void LoadInfoPopUp(std::string_view informationMessage, std::string_view informationButtonText);
    // Shows even an empty message; the button closes the popup, then runs the action.
    void LoadInfoPopUp(std::string_view informationMessage, std::string_view informationButtonText,
                       std::function<void()> onOKButtonPressed, TextMarkup markup = TextMarkup::Literal);
    void LoadConfirmPopUp(std::string_view confirmationMessage, std::string_view confirmationPositiveButtonText,
                          std::string_view confirmationNegetiveButtonText,
                          std::function<void()> onPositiveOptionSelected, TextMarkup markup = TextMarkup::Literal);
    void LoadConfirmPopUp(std::string_view confirmationMessage, std::string_view confirmationPositiveButtonText,
                          std::string_view confirmationNegetiveButtonText,
                          std::function<void()> onPositiveOptionSelected,
                          std::function<void()> onNegativeOptionSelected, TextMarkup markup = TextMarkup::Literal);
    // The confirm popup's message only; nothing is shown or hidden.
    void ChangeConfirmInfoMessageStatus(std::string_view message);
    void ToggleCircularProgressScreen(bool ShowScreen, int sortingOrderForScreen);
    void ChangePopUpScreenSortingOrder(int sortingOrderForScreen);

    // Puts the service's handlers on its three buttons, once they are set.
    void WireButtons();

    // Every info message as it is shown, for the developer log and the test driver: a popup replaced in the same
    // frame is still heard here.
    engine::Event<std::string_view> onInfoShown;

    // For tests and the driver: what the player sees.
    bool InfoShown() const;
    bool ConfirmShown() const;
    bool ProgressShown() const;

private:
    void ShowInfo(std::string_view message, std::string_view caption, std::function<void()> action, TextMarkup markup);
    void ShowConfirm(std::string_view message, std::string_view positive, std::string_view negative,
                     std::function<void()> onPositive, std::function<void()> onNegative, TextMarkup markup);
    void OnInfoButton();
    void CloseConfirm(bool positive);

    std::function<void()> infoAction_;
    std::function<void()> positiveAction_;
    std::function<void()> negativeAction_;
};

}  // namespace ui
