/*
 * Shows on a resource tile who is gathering there, by the colour of a flag, and writes the tile's
 * level. setFlag picks one march from the list, compares its user with the signed-in player and
 * then with the alliance through MapObjectLinks, and hides the flag when no march qualifies.
 */
#include "world/map_objects/resource_tile_script.h"

#include "core/requests/dashboard_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "marches/map_records/march_entries.h"
#include "world/map_objects/map_object_links.h"

namespace world {
namespace {

// The one march state that raises the flag.
constexpr std::int32_t kGathering = 5;

}  // namespace

ResourceTileScript::ResourceTileScript() = default;
ResourceTileScript::~ResourceTileScript() = default;

void ResourceTileScript::setFlag(const std::vector<marches::ResourceTileAttackingBy>& resourcetileattackingby) {
    mresourcetileattackingby = resourcetileattackingby;
    engine::Object* flag = occupancyIndicator.TryGet();
    if (flag == nullptr) return;
    // The first march that is gathering decides; a march on its way or going home shows nothing.
    const marches::ResourceTileAttackingBy* gathering = nullptr;
    for (const auto& entry : mresourcetileattackingby) {
        if (entry.state == kGathering) {
            gathering = &entry;
            break;
        }
    }
    // Stays null when nobody gathers or the march has no user id, and null means a hidden flag
    // further down.
    std::shared_ptr<const engine::Material> colour;
    if (gathering != nullptr && !gathering->user_id.empty()) {
        const core::DashboardManager* dashboard = core::DashboardManager::existing();
        const MapObjectLinks& links = MapObjectLinks::Get();
        if (dashboard != nullptr && gathering->user_id == dashboard->logIn_id) {
            // Tested before the alliance, so the player's own march is green even when the player
            // counts as a member.
            colour = occupancyFlagGreen;
        } else if (links.inAlliance && links.inAlliance() && links.isAllianceMember &&
                   links.isAllianceMember(gathering->user_id)) {
            colour = occupancyFlagBlue;
        } else {
            colour = occupancyFlagRed;
        }
    }
    if (colour) {
        // Recoloured before it is shown, so that the flag does not appear in its former colour.
        if (engine::MeshRenderer* renderer = occupancyIndicatorFlag.TryGet()) renderer->material = colour;
    }
    if (flag->ActiveSelf() != static_cast<bool>(colour)) flag->SetActive(static_cast<bool>(colour));
}

void ResourceTileScript::UpdateResourceTileUI(std::string_view level) {
    if (engine::Label* label = resourceTileLevelText.TryGet()) label->SetText(level);
}

}  // namespace world
