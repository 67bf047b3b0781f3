/*
 * Switches a search bar between an idle state, with home and search shown and the fields locked,
 * and an edit state, with confirm and cancel shown and the fields open. StartSearch saves both
 * texts; CancelSearch puts them back, while ConfirmSearch parses them into the confirmed numbers.
 * Every widget is reached through a handle tested at use, so a scene may leave some unwired.
 */
#include "world/map_input/coordinate_searcher.h"

#include <charconv>

#include "engine/scene/object.h"
#include "world/cameras/camera_control_mod0.h"

namespace world {
namespace {

// Reads the leading number and ignores what follows: "12a" gives 12. Empty text, a leading space
// or plus sign, and a number too large for an int all give 0, because from_chars then leaves
// `value` untouched.
int WholeNumberIn(const engine::InputField* field) {
    if (field == nullptr) return 0;
    const std::string& text = field->Text();
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

engine::Button* ButtonOn(const engine::Handle<engine::Object>& object) {
    engine::Object* live = object.TryGet();
    return live != nullptr ? live->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void CoordinateSearcher::Awake() {
    instance = engine::Handle<CoordinateSearcher>(*this);
    // Where the object or its button is missing, the handle keeps what it already held.
    if (engine::Button* button = ButtonOn(homeButton)) homeButtonB = *button;
    if (engine::Button* button = ButtonOn(searchButton)) searchButtonB = *button;
    if (engine::Button* button = ButtonOn(confirmButton)) confirmButtonB = *button;
    if (engine::Button* button = ButtonOn(cancelButton)) cancelButtonB = *button;
}

void CoordinateSearcher::ShowIdle(bool idle) {
    for (const auto* object : {&homeButton, &searchButton}) {
        if (engine::Object* live = object->TryGet()) live->SetActive(idle);
    }
    for (const auto* object : {&confirmButton, &cancelButton}) {
        if (engine::Object* live = object->TryGet()) live->SetActive(!idle);
    }
}

void CoordinateSearcher::SetEditable(bool editable) {
    for (const auto* field : {&xCoordinate, &yCoordinate}) {
        if (engine::InputField* live = field->TryGet()) live->readOnly = !editable;
    }
}

void CoordinateSearcher::StartSearch() {
    ShowIdle(false);
    // Saved as text, so a cancel brings back exactly what stood there, even if it was no number.
    if (const engine::InputField* x = xCoordinate.TryGet()) initialX = x->Text();
    if (const engine::InputField* y = yCoordinate.TryGet()) initialY = y->Text();
    if (CameraControlMod0* camera = kingdomViewCCM0.TryGet()) camera->isTriggered = false;
    SetEditable(true);
    if (engine::InputField* x = xCoordinate.TryGet()) x->Focus();
    isEditMode = true;
}

void CoordinateSearcher::CancelSearch() {
    ShowIdle(true);
    // Set without notifying, so listeners to the fields do not take the restored text for new
    // typing.
    if (engine::InputField* x = xCoordinate.TryGet()) x->SetTextWithoutNotify(initialX);
    if (engine::InputField* y = yCoordinate.TryGet()) y->SetTextWithoutNotify(initialY);
    if (CameraControlMod0* camera = kingdomViewCCM0.TryGet()) camera->isTriggered = true;
    SetEditable(false);
    isEditMode = false;
}

void CoordinateSearcher::ConfirmSearch() {
    ShowIdle(true);
    confirmedX = WholeNumberIn(xCoordinate.TryGet());
    confirmedY = WholeNumberIn(yCoordinate.TryGet());
    SetEditable(false);
    isEditMode = false;
}

void CoordinateSearcher::ClampValues() {
    for (const auto* field : {&xCoordinate, &yCoordinate}) {
        // Applies no upper or lower bound: "-5" stays "-5", and an empty field becomes "0".
        if (engine::InputField* live = field->TryGet()) live->SetTextWithoutNotify(std::to_string(WholeNumberIn(live)));
    }
}

void CoordinateSearcher::SetNavigation(bool interactable) {
    for (const auto* button : {&homeButtonB, &searchButtonB, &confirmButtonB, &cancelButtonB}) {
        if (engine::Button* live = button->TryGet()) live->SetInteractable(interactable);
    }
}

void CoordinateSearcher::DisableNavigation() { SetNavigation(false); }

void CoordinateSearcher::EnableNavigation() { SetNavigation(true); }

void CoordinateSearcher::GoHome() {}

}  // namespace world
