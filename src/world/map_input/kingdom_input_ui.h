#pragma once
// The map's taps and the map screen's controls. A tap on the kingdom ground flashes the cell's marker cube,
// looks up what covers the cell and opens the tile popup with its operations; a drag closes them. The map is
// inert while its windows load, with its own spinner, and asks for them again every few seconds until both have
// come.
//
// It also holds the map's cell rules, which the whole client uses: a world point's cell is (floor(x),
// floor(z)), a cell's centre is half a unit in, and a castle may stand only strictly inside the kingdom and off
// the centre's row and column.
//
// It sits on an always-active object and wakes with the gameplay scene, but its frame step and taps work only
// while the map view is shown.

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "world/cameras/camera_x.h"
#include "world/cameras/gesture_base.h"
#include "world/kingdom/kingdom_records.h"
#include "world/map_input/kingdom_pop_up_oprations.h"

namespace world {

class KingdomInputUI final : public engine::Component, public GestureBase {
public:
    // The map ground that taps must hit, and the layer whose press also closes the popup.
    static constexpr int kGroundLayer = 16;
    static constexpr int kPopupClosingLayer = 14;

    KingdomInputUI() : Component(engine::kUpdatePhase) {}

    glm::ivec2 currentCoordinateVector2Int{0};  // the cell under the view's centre
    engine::Handle<engine::Label> currentCordinates;
    engine::Handle<engine::Label> currentKingdomName;
    int peaceShieldTime = 0;
    engine::Handle<engine::Button> castleViewButton;
    glm::ivec2 touchCoordinates{0};  // the cell tapped last
    bool hasTouched = false;         // a cell has been tapped since the map woke
    engine::Handle<engine::Camera> kingdomCamera;
    engine::Handle<CameraX> cameraX;
    engine::Handle<engine::Object> cameraBoom;
    engine::Handle<engine::Object> gridCube;
    static inline engine::Handle<KingdomInputUI> instance;
    // What the last tap found on its cell (a copy: the map's rows go with the next answer); empty before the
    // first tap.
    KingdomElementsDataUnit elementRecentlyTouched;
    engine::Handle<engine::Object> attackAndRallyScreen;
    engine::Handle<engine::Object> kingdomViewScreen;
    engine::Handle<KingdomPopUpOprations> kingdomPopUpOprationsInstance;
    float loadingTime = 0.0f;
    float loadingTimeLimit = 5.0f;
    engine::Handle<engine::Object> circularProgressBarForKingdom;
    engine::Handle<engine::InputField> inputX;
    engine::Handle<engine::InputField> inputY;
    float touchDistance = 0.0f;
    float touchDistanceLimit = 5.0f;
    glm::vec3 initialTouchPos{0.0f};
    std::optional<engine::RayHit> hit;
    // The map view's root: the frame step and the taps wait while it is hidden.
    engine::Handle<engine::Object> mapView;

    // Cell rules.
    static glm::ivec2 GetCoordinateByPosition(const glm::vec3& worldPosition);
    static glm::vec3 GetCellPositionFromCoordinates(glm::ivec2 coordinate, float y_coordinate);
    // Whether a castle may stand on the cell.
    static bool IsInKingdomCordinares(int x, int y);

    // Go-to: the camera's boom moves so that the view's centre falls on the cell; nothing else changes.
    void CameraGoToPositionByKingdomCoord(int x, int y);
    void CameraGoToPositionByCellPosition(float x, float y);
    // Inside the kingdom's bounds (borders included) only.
    void GoToPosition(int x, int y);
    void GoToCoordinate();
    void GoToCastle();

    void OnPointerDownX(const engine::PointerEventData& eventData) override;
    void OnPointerUpX(const engine::PointerEventData& eventData) override;

    // Builds the popup for what covers the tapped cell (none: "Plains", no buttons) and shows it.
    void SetPopup(const KingdomElementsDataUnit* element);
    void Close(engine::Object& obj);

    // The popup's operations. They act on the cell and element tapped last.
    void ScoutOtherUser();
    void OpenCastleAttackScreen();
    void OpenRallyAttackScreen();
    void OpenResourceTileScreen();
    void OpenMonsterAttackScreen();
    void OpenCaptureEncampmentScreen();
    void SetEncampment();
    void JoinRally();
    void RecallTroops();
    // The withdraw that a gathering march's timer offers, with that march's own tile: the tile tapped last may be
    // another one, or none.
    void WithdrawArmyFromResourceTile(const std::string& kingdom_view_id);
    void Teleport();
    void ActivatePeaceShield();
    void OnAttackScreenDisplayOprations();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Whether the map view stands and both its windows are in.
    bool MapShown() const;
    static bool MapLoaded();

private:
    std::optional<engine::RayHit> CastAt(glm::vec2 pixel) const;
    void HidePopup();
    engine::Task PlaceCubeOnTouch(glm::vec3 pos);

    engine::TaskHandle placeCubeTask_;
};

}  // namespace world
