/*
 * Drives the info popup, the confirm popup and the progress screen by switching scene objects on
 * and off and rewriting their labels. The public Load calls funnel into ShowInfo or ShowConfirm,
 * which hide the other panels, write the texts and store the callbacks. A button press then lands
 * in OnInfoButton or CloseConfirm, which hides the popup and runs the stored callback. Both popups
 * share one screen object and one canvas, so showing one replaces the other. WireButtons has to
 * run after the button handles are set, since an empty handle is skipped and gets no handler.
 */
#include "ui/popups/pop_up_and_progress_screen_manager.h"

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "ui/kit/kit_parts.h"

namespace ui {
namespace {

// An empty handle is skipped, so a service with only some of its fields set still works for the
// rest.
void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.TryGet()) target->SetActive(shown);
}

// Asks for the state in the hierarchy, not the object's own flag: a panel left active under a
// hidden parent counts as not shown.
bool Shown(const engine::Handle<engine::Object>& object) {
    const engine::Object* target = object.TryGet();
    return target != nullptr && target->ActiveInHierarchy();
}

// The markup flag is set on every write because the label is reused: a literal message that
// follows a marked-up one must not inherit its setting.
void Write(const engine::Handle<engine::Label>& label, std::string_view text, TextMarkup markup) {
    if (engine::Label* target = label.TryGet()) {
        target->style.markup = markup == TextMarkup::Allowed;
        target->SetText(text);
    }
}

// A kit button draws its caption with a second label as the shadow, so captions go through the
// kit's helper instead of a plain SetText.
void Caption(const engine::Handle<engine::Label>& label, std::string_view text) {
    if (engine::Label* target = label.TryGet()) kit::SetShadowedText(*target, text);
}

}  // namespace

void PopUpAndProgressScreenManager::LoadInfoPopUp(std::string_view informationMessage,
                                                  std::string_view informationButtonText) {
    // Returning here leaves everything as it was: a popup already open stays with its action, and
    // a running progress screen is not hidden.
    if (informationMessage.empty()) return;
    ShowInfo(informationMessage, informationButtonText, {}, TextMarkup::Literal);
}

void PopUpAndProgressScreenManager::LoadInfoPopUp(std::string_view informationMessage,
                                                  std::string_view informationButtonText,
                                                  std::function<void()> onOKButtonPressed, TextMarkup markup) {
    ShowInfo(informationMessage, informationButtonText, std::move(onOKButtonPressed), markup);
}

void PopUpAndProgressScreenManager::LoadConfirmPopUp(std::string_view confirmationMessage,
                                                     std::string_view confirmationPositiveButtonText,
                                                     std::string_view confirmationNegetiveButtonText,
                                                     std::function<void()> onPositiveOptionSelected,
                                                     TextMarkup markup) {
    // The empty function stands for the negative action, so the second button just closes the
    // popup.
    ShowConfirm(confirmationMessage, confirmationPositiveButtonText, confirmationNegetiveButtonText,
                std::move(onPositiveOptionSelected), {}, markup);
}

void PopUpAndProgressScreenManager::LoadConfirmPopUp(std::string_view confirmationMessage,
                                                     std::string_view confirmationPositiveButtonText,
                                                     std::string_view confirmationNegetiveButtonText,
                                                     std::function<void()> onPositiveOptionSelected,
                                                     std::function<void()> onNegativeOptionSelected,
                                                     TextMarkup markup) {
    ShowConfirm(confirmationMessage, confirmationPositiveButtonText, confirmationNegetiveButtonText,
                std::move(onPositiveOptionSelected), std::move(onNegativeOptionSelected), markup);
}

void PopUpAndProgressScreenManager::ShowInfo(std::string_view message, std::string_view caption,
                                             std::function<void()> action, TextMarkup markup) {
    // A popup takes the progress screen down with it, so a caller reporting a result need not
    // toggle that screen off first.
    SetShown(circularProgressScreen, false);
    SetShown(popUpScreen, true);
    SetShown(infoPopUp, true);
    // Only the panel is hidden. The actions of a confirm popup replaced this way are not run; they
    // stay stored, with whatever they captured, until the next ShowConfirm overwrites them.
    SetShown(confirmPopUp, false);
    Write(infoPopUpText, message, markup);
    Caption(infoButtonText, caption);
    infoAction_ = std::move(action);
    // Raised last, so that listeners find the popup already shown and its action stored.
    onInfoShown.Invoke(message);
}

void PopUpAndProgressScreenManager::ShowConfirm(std::string_view message, std::string_view positive,
                                                std::string_view negative, std::function<void()> onPositive,
                                                std::function<void()> onNegative, TextMarkup markup) {
    SetShown(circularProgressScreen, false);
    SetShown(popUpScreen, true);
    SetShown(infoPopUp, false);
    SetShown(confirmPopUp, true);
    Write(confirmPopUpText, message, markup);
    Caption(confirmPositiveButtonText, positive);
    Caption(confirmNegetiveButtonText, negative);
    positiveAction_ = std::move(onPositive);
    negativeAction_ = std::move(onNegative);
}

void PopUpAndProgressScreenManager::OnInfoButton() {
    SetShown(popUpScreen, false);
    SetShown(infoPopUp, false);
    // Drops any order a caller raised the popup to and goes back to 22. This comes before the
    // action, so an order the action sets for a following popup survives.
    ChangePopUpScreenSortingOrder(kPopupRestOrder);
    // The action may show the next popup; it is taken out first so that it can't overwrite itself.
    std::function<void()> action = std::move(infoAction_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    infoAction_ = nullptr;
    if (action) action();
}

void PopUpAndProgressScreenManager::CloseConfirm(bool positive) {
    SetShown(popUpScreen, false);
    SetShown(confirmPopUp, false);
    // Takes out only the chosen side, then empties both before the call. With `positive` true,
    // negativeAction_ is dropped without running, and a confirm popup opened by the action keeps
    // the callbacks it has just stored.
    std::function<void()> action = std::move(positive ? positiveAction_ : negativeAction_);
    positiveAction_ = nullptr;
    negativeAction_ = nullptr;
    if (action) action();
}

void PopUpAndProgressScreenManager::ChangeConfirmInfoMessageStatus(std::string_view message) {
    // Turns the label literal even if the popup was opened with markup allowed, because Write sets
    // the flag again.
    Write(confirmPopUpText, message, TextMarkup::Literal);
}

void PopUpAndProgressScreenManager::ToggleCircularProgressScreen(bool ShowScreen, int sortingOrderForScreen) {
    SetShown(circularProgressScreen, ShowScreen);
    // The order is applied when hiding as well, so the value passed along with false stays on the
    // canvas until the next toggle.
    if (engine::Canvas* canvas = circularProgressScreenCanvas.TryGet()) canvas->sortOrder = sortingOrderForScreen;
}

void PopUpAndProgressScreenManager::ChangePopUpScreenSortingOrder(int sortingOrderForScreen) {
    if (engine::Canvas* canvas = popUpCanvas.TryGet()) canvas->sortOrder = sortingOrderForScreen;
}

bool PopUpAndProgressScreenManager::InfoShown() const { return Shown(infoPopUp); }
bool PopUpAndProgressScreenManager::ConfirmShown() const { return Shown(confirmPopUp); }
bool PopUpAndProgressScreenManager::ProgressShown() const { return Shown(circularProgressScreen); }

void PopUpAndProgressScreenManager::WireButtons() {
    // The handlers look up the stored action at the moment of the press, so one wiring serves
    // every later popup and a show only has to swap the actions.
    if (engine::Button* button = infoButton.TryGet()) button->onClick.Add(*this, [this] { OnInfoButton(); });
    if (engine::Button* button = confirmPositiveButton.TryGet()) {
        button->onClick.Add(*this, [this] { CloseConfirm(true); });
    }
    if (engine::Button* button = confirmNegetiveButton.TryGet()) {
        button->onClick.Add(*this, [this] { CloseConfirm(false); });
    }
}

}  // namespace ui
