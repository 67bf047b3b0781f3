#pragma once
// The marketplace: its level on its plot, and the screen that sends a member of the own alliance amounts of the
// five resources, each up to the marketplace's capacity.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"
#include "engine/base/handle.h"
#include "marches/march_events/donation_events.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace alliance {

class ResourceDonationScript;

class MarketplaceManagerDeux : public city::RegistryManager<MarketplaceManagerDeux> {
public:
    using city::RegistryManager<MarketplaceManagerDeux>::RegistryManager;

    // Food, wood, stone, ore, silver: each resource's amount is read from its own row.
    std::array<engine::Handle<ResourceDonationScript>, 5> resourceDonationScriptList;
    engine::Handle<engine::Label> troopTimeText;
    engine::Handle<engine::Button> sendButton;
    engine::Handle<engine::Object> resourceScreen;
    std::function<void()> resourceHelpButton;  // opens the member list for sending
    std::vector<city::ModifyingParam> modParams;

    // The capacity of one resource in one send; none while no level data has been loaded.
    std::optional<double> Capacity() const;
    static std::string CapacityText(double capacity);

    void OpenMarketPlace();
    void SetModParamsText(const std::string& plot_id);
    void InitialiseMarketPlace(glm::ivec2 receiverCoordinate);
    void ResetVals();
    void UpdateUI();
    void SendResources();
    void ResourceDonatedSuccessfully(const std::string& json, const std::string& other_username);

    static std::string ComputeStringToDisplay(const marches::ResourceDonationUIData& source, int marchType);
};

}  // namespace alliance
