#pragma once
// An older search bar of the map: two coordinate fields that are read-only until the search starts, with home,
// search, confirm and cancel buttons. The map screen uses its own go-to entry instead; this stays for a scene that
// wires it. While a search is edited the castle camera's input is off.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

namespace engine {
class Object;
}

namespace world {

class CameraControlMod0;

class CoordinateSearcher final : public engine::Component {
public:
    static inline engine::Handle<CoordinateSearcher> instance;
    engine::Handle<CameraControlMod0> kingdomViewCCM0;
    engine::Handle<engine::Object> homeButton, searchButton, confirmButton, cancelButton;
    bool isEditMode = false;
    engine::Handle<engine::InputField> xCoordinate, yCoordinate;
    engine::Handle<engine::Button> homeButtonB, searchButtonB, confirmButtonB, cancelButtonB;
    std::string initialX, initialY;

    void Awake() override;

    void StartSearch();
    // Back to the idle buttons; the camera's input stays off and the two whole numbers are read.
    void ConfirmSearch();
    void CancelSearch();
    // Rewrites both fields as the whole numbers they hold ("007" becomes "7").
    void ClampValues();
    void DisableNavigation();
    void EnableNavigation();
    void GoHome();

    // The whole numbers last confirmed.
    int confirmedX = 0, confirmedY = 0;

private:
    void ShowIdle(bool idle);
    void SetEditable(bool editable);
    void SetNavigation(bool interactable);
};

}  // namespace world
