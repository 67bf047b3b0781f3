#pragma once
// What the map journeys share: opening the map, finding what the server put near the player, tapping a cell where
// the map camera shows it, the popup's buttons and the forms the server received.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/requests/dashboard_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "support/journey.h"
#include "world/cameras/camera_manager.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/kingdom/kingdom_requests.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_input/kingdom_pop_up_oprations.h"

namespace world_journey {

// Moves the map camera to a cell through the go-to entry and waits for the windows around it.
inline void GoToCell(support::Player& player, glm::ivec2 cell, const char* what) {
    player.Tap("Coordinates");
    player.Type("GoToX", std::to_string(cell.x));
    player.Type("GoToY", std::to_string(cell.y));
    player.Tap("Go");
    player.Advance(std::chrono::seconds(1));
    player.PlayUntil([] { return world::KingdomInputUI::MapLoaded(); }, what);
}

class MapJourney : public support::Journey {
protected:
    static world::KingdomObjectHandler& Map() { return *world::KingdomObjectHandler::instance; }
    static glm::ivec2 OwnCell() { return world::KingdomInputUI::GetCoordinateByPosition(Map().myCastle); }

    void OpenMap() {
        player.Tap("Map");
        player.PlayUntil([] { return world::KingdomInputUI::MapLoaded(); }, "the map's two windows");
    }

    // Where the map camera shows a cell's centre on the ground, in pixels; none when it is off screen.
    std::optional<glm::vec2> PixelOf(glm::ivec2 cell) {
        const engine::Camera& camera = *world::CameraManager::instance->mainCamera;
        const glm::vec3 at = camera.WorldToScreen(world::KingdomInputUI::GetCellPositionFromCoordinates(cell, 0.0f));
        const glm::ivec2 size = camera.ScreenSize();
        // Clear of the bars at the top and the foot.
        if (at.z <= 0.0f || at.x < 40.0f || at.x > size.x - 200.0f || at.y < size.y * 0.3f || at.y > size.y * 0.8f) {
            return std::nullopt;
        }
        return glm::vec2(at);
    }

    // Brings the cell under the view through the go-to entry, unless it shows already, and taps it.
    void TapCell(glm::ivec2 cell) {
        if (!PixelOf(cell)) GoToCell(player, cell, "the map around the cell");
        const std::optional<glm::vec2> pixel = PixelOf(cell);
        ASSERT_TRUE(pixel.has_value()) << "cell " << cell.x << ", " << cell.y << " stays off screen";
        player.TapAt(*pixel);
    }

    // The first element of the elements window that `pick` takes.
    static const world::KingdomElementsDataUnit* Find(
        const std::function<bool(const world::KingdomElementsDataUnit&)>& pick) {
        const auto& answer = world::KingdomRequests::kingdomElementsData;
        if (!answer) return nullptr;
        for (const auto& element : answer->data) {
            if (pick(element)) return &element;
        }
        return nullptr;
    }
    static const world::KingdomElementsDataUnit* FindKind(world::KingdomObjectType kind) {
        return Find([kind](const auto& element) { return element.objectType == kind; });
    }

    // The buttons of the open popup, by name, and whether each can be pressed.
    static std::vector<std::string> PopupButtons() {
        std::vector<std::string> names;
        const auto& popup = *world::KingdomInputUI::instance->kingdomPopUpOprationsInstance;
        names.reserve(popup.kingdomPopUpDataUnit.popUpButtons.size());
        for (const auto& button : popup.kingdomPopUpDataUnit.popUpButtons) {
            names.push_back(button->Owner().Name() + (button->Interactable() ? "" : " (off)"));
        }
        return names;
    }
    static bool PopupShown() {
        const auto& popup = *world::KingdomInputUI::instance->kingdomPopUpOprationsInstance;
        return popup.kingdomPopUp->ActiveSelf();
    }
};

}  // namespace world_journey
