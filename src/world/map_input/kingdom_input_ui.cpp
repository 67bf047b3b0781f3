/*
 * Turns presses on the map into cell selections, moves the view to a requested cell and tracks the
 * loading of the map's data. A press is recorded on pointer down and judged on pointer up: short
 * travel over the ground starts PlaceCubeOnTouch, longer travel closes the popup. The pointer
 * steps need both a shown view and KingdomObjectHandler's two loaded flags, while the frame step
 * needs only the shown view and repeats the request until those flags are set. The go-to methods
 * check their input first and then share one boom move.
 */
#include "world/map_input/kingdom_input_ui.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "world/kingdom/kingdom_object_handler.h"

namespace world {
namespace {

// The order of the circular progress screen that stands over the map while it wakes.
constexpr int kWakeProgressOrder = 22;

// A whole number, and nothing else but blanks around it.
std::optional<int> WholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars takes a minus but no plus, so a leading plus is cut off here: "+12" gives 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12a" parses as 12 but stops before the "a". A number
    // too large for an int comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool InsideBounds(const KingdomObjectHandler& map, int x, int y) {
    return map.kingdom_min_x <= x && x <= map.kingdom_max_x && map.kingdom_min_y <= y && y <= map.kingdom_max_y;
}

}  // namespace

glm::ivec2 KingdomInputUI::GetCoordinateByPosition(const glm::vec3& worldPosition) {
    // A bare cast rounds toward zero; floor keeps cells even below it, so x = -0.3 falls in cell
    // -1 and not in cell 0.
    return {static_cast<int>(std::floor(worldPosition.x)), static_cast<int>(std::floor(worldPosition.z))};
}

glm::vec3 KingdomInputUI::GetCellPositionFromCoordinates(glm::ivec2 coordinate, float y_coordinate) {
    // The cell's y becomes world z: cell (4, 7) has its centre at x 4.5, z 7.5, which
    // GetCoordinateByPosition turns back into (4, 7).
    return {static_cast<float>(coordinate.x) + 0.5f, y_coordinate, static_cast<float>(coordinate.y) + 0.5f};
}

bool KingdomInputUI::IsInKingdomCordinares(int x, int y) {
    const KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet();
    if (map == nullptr) return false;
    // Strict on all four sides, unlike InsideBounds: with bounds 0 and 10, cells 1 to 9 pass here.
    const bool inside =
        map->kingdom_min_x < x && x < map->kingdom_max_x && map->kingdom_min_y < y && y < map->kingdom_max_y;
    // The centre's whole row and column refuse a castle, not only the cell where they cross.
    return inside && static_cast<float>(x) != map->kingdomCentre.x && static_cast<float>(y) != map->kingdomCentre.y;
}

void KingdomInputUI::CameraGoToPositionByKingdomCoord(int x, int y) {
    const glm::vec3 centre = GetCellPositionFromCoordinates({x, y}, 1.0f);
    CameraGoToPositionByCellPosition(centre.x, centre.z);
}

// The second argument is a world z. The boom keeps its own height: a target of (4.5, 7.5) puts it
// at x 1.5, z 4.5.
void KingdomInputUI::CameraGoToPositionByCellPosition(float x, float y) {
    engine::Object* boom = cameraBoom.TryGet();
    if (boom == nullptr) {
        engine::LogError("KingdomInputUI: the map camera has no boom to move");
        return;
    }
    // The map camera is aimed so that its middle ray meets the ground 3 cells on in x and z.
    boom->SetWorldPosition({x - 3.0f, boom->WorldPosition().y, y - 3.0f});
}

void KingdomInputUI::GoToPosition(int x, int y) {
    const KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet();
    if (map != nullptr && InsideBounds(*map, x, y)) CameraGoToPositionByKingdomCoord(x, y);
}

void KingdomInputUI::GoToCoordinate() {
    const engine::InputField* fieldX = inputX.TryGet();
    const engine::InputField* fieldY = inputY.TryGet();
    if (fieldX == nullptr || fieldY == nullptr) return;
    const std::optional<int> x = WholeNumber(fieldX->Text());
    const std::optional<int> y = WholeNumber(fieldY->Text());
    if (!x || !y) return;
    GoToPosition(*x, *y);
}

void KingdomInputUI::GoToCastle() {
    const KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet();
    // The castle's x and z go in as world units, without the half-cell shift that a cell
    // coordinate gets.
    if (map != nullptr) CameraGoToPositionByCellPosition(map->myCastle.x, map->myCastle.z);
}

void KingdomInputUI::Awake() {
    // Waking overwrites both limits, so a value put in these fields earlier does not last.
    touchDistanceLimit = 5.0f;
    instance = engine::Handle<KingdomInputUI>(*this);
    loadingTime = 0.0f;
    loadingTimeLimit = 5.0f;
    // The next request of the start hides it again.
    if (auto* popups = core::MakeSingleton::Popups()) popups->ToggleCircularProgressScreen(true, kWakeProgressOrder);
}

void KingdomInputUI::Start() {
    if (engine::Object* cube = gridCube.TryGet()) cube->SetActive(false);
}

bool KingdomInputUI::MapShown() const {
    const engine::Object* view = mapView.TryGet();
    // A hidden ancestor counts as hidden too, and so does a view that has not been built yet.
    return view != nullptr && view->ActiveInHierarchy();
}

bool KingdomInputUI::MapLoaded() {
    const KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet();
    return map != nullptr && map->isTreesLoaded && map->isElementsLoaded;
}

void KingdomInputUI::Update() {
    if (!MapShown()) return;
    engine::Object* spinner = circularProgressBarForKingdom.TryGet();
    engine::Button* castleView = castleViewButton.TryGet();
    if (MapLoaded()) {
        // Cleared so that a later reload starts counting from zero.
        loadingTime = 0.0f;
        if (spinner != nullptr && spinner->ActiveSelf()) spinner->SetActive(false);
        if (castleView != nullptr) castleView->SetInteractable(true);
        return;
    }
    loadingTime += engine::Time().deltaTime;
    if (spinner != nullptr && !spinner->ActiveSelf()) spinner->SetActive(true);
    if (castleView != nullptr) castleView->SetInteractable(false);
    // The count restarts with each request, which spaces the repeats by the limit instead of
    // sending one every frame.
    if (loadingTime > loadingTimeLimit) {
        loadingTime = 0.0f;
        if (auto* map = KingdomObjectHandler::instance.TryGet()) map->UpdateResources();
    }
}

std::optional<engine::RayHit> KingdomInputUI::CastAt(glm::vec2 pixel) const {
    const engine::Camera* camera = kingdomCamera.TryGet();
    if (camera == nullptr) return std::nullopt;
    return engine::Physics::RaycastFromScreen(*camera, pixel);
}

void KingdomInputUI::HidePopup() {
    if (auto* popup = kingdomPopUpOprationsInstance.TryGet()) popup->CloseKingdomPopUpButton();
}

void KingdomInputUI::Close(engine::Object& obj) { obj.SetActive(false); }

void KingdomInputUI::OnPointerDownX(const engine::PointerEventData& eventData) {
    if (!MapShown() || !MapLoaded()) return;
    touchDistance = 0.0f;
    initialTouchPos = {eventData.pixelPosition, 0.0f};
    hit = CastAt(eventData.pixelPosition);
    if (hit) {
        const engine::Object* object = hit->object.TryGet();
        // -1 stands for a hit whose object is gone; it matches neither layer.
        const int layer = object != nullptr ? object->Layer() : -1;
        if (layer == kPopupClosingLayer || layer == kGroundLayer) HidePopup();
    }
    GestureBase::OnPointerDownX(eventData);
}

void KingdomInputUI::OnPointerUpX(const engine::PointerEventData& eventData) {
    if (!MapShown() || !MapLoaded()) return;
    // This is the straight line from press to release in pixels, not the path travelled: (100,
    // 100) to (103, 104) gives 5, which is not below a limit of 5 and counts as a drag.
    touchDistance = glm::distance(glm::vec3(eventData.pixelPosition, 0.0f), initialTouchPos);
    if (touchDistance < touchDistanceLimit) {
        // Cast again, because even a short slide can end on another cell than the one pressed.
        hit = CastAt(eventData.pixelPosition);
        const engine::Object* object = hit ? hit->object.TryGet() : nullptr;
        if (object != nullptr && object->Layer() == kGroundLayer) {
            // An earlier task may still be waiting to hide the cube; left running, it would hide
            // the one placed for this tap.
            if (placeCubeTask_) StopTask(placeCubeTask_);
            placeCubeTask_ = StartTask(PlaceCubeOnTouch(hit->point), "PlaceCubeOnTouch");
        }
    } else {
        if (engine::Object* cube = gridCube.TryGet()) cube->SetActive(false);
        HidePopup();
    }
    GestureBase::OnPointerUpX(eventData);
}

// Everything but hiding the cube happens before the wait, so stopping the task during the wait
// loses nothing else.
engine::Task KingdomInputUI::PlaceCubeOnTouch(glm::vec3 pos) {
    touchCoordinates = GetCoordinateByPosition(pos);
    hasTouched = true;
    if (engine::Object* cube = gridCube.TryGet()) {
        cube->SetWorldPosition(GetCellPositionFromCoordinates(touchCoordinates, cube->WorldPosition().y));
        cube->SetActive(true);
    }
    HidePopup();
    KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet();
    const KingdomElementsDataUnit* found = map != nullptr ? map->GetObjectAtPosition(touchCoordinates) : nullptr;
    // An empty cell resets the copy, so the popup's operations can't act on the element of an
    // earlier tap. SetPopup gets a pointer to this copy, not to the map's row.
    elementRecentlyTouched = found != nullptr ? *found : KingdomElementsDataUnit{};
    SetPopup(found != nullptr ? &elementRecentlyTouched : nullptr);
    const engine::Camera* camera = kingdomCamera.TryGet();
    KingdomPopUpOprations* popup = kingdomPopUpOprationsInstance.TryGet();
    if (camera != nullptr && popup != nullptr) {
        popup->PlaceBeside(glm::vec2(camera->WorldToScreen(GetCellPositionFromCoordinates(touchCoordinates, 0.0f))));
    }
    co_await engine::Seconds{0.2};
    // Looked up afresh, since the cube may have been destroyed during the wait.
    if (engine::Object* cube = gridCube.TryGet()) cube->SetActive(false);
}

}  // namespace world
