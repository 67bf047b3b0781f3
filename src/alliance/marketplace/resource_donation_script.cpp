/*
 * Turns one slider position into a whole amount of one resource and shows it against the capacity.
 * The capacity is asked of the marketplace manager each time and not kept here, so a new level or
 * research result counts from the next call. The manager reads resourceSelected back, so it has to
 * be set before UpdateUI is called.
 */
#include "alliance/marketplace/resource_donation_script.h"

#include <cmath>

#include "alliance/marketplace/marketplace_manager_deux.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace alliance {

void ResourceDonationScript::ShowCapacity() {
    const MarketplaceManagerDeux* market = MarketplaceManagerDeux::instance.TryGet();
    // Without a manager or level data the label reads, for example, "0/0".
    const auto capacity = market != nullptr ? market->Capacity() : std::nullopt;
    if (engine::Label* text = resourceCountText.TryGet())
        text->SetText(std::to_string(resourceSelected) + "/" +
                      (capacity ? MarketplaceManagerDeux::CapacityText(*capacity) : std::string("0")));
}

void ResourceDonationScript::OnSliderValChanged() {
    MarketplaceManagerDeux* market = MarketplaceManagerDeux::instance.TryGet();
    const auto capacity = market != nullptr ? market->Capacity() : std::nullopt;
    const engine::Slider* slider = sliderUI.TryGet();
    // A capacity can only have come from a manager, so this test also covers the use of market
    // below. With a capacity of 1000, a slider at 0.25 selects 250.
    if (!capacity || slider == nullptr) return;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    resourceSelected = static_cast<std::int32_t>(std::nearbyint(*capacity * slider->Value()));
    ShowCapacity();
    market->UpdateUI();
}

void ResourceDonationScript::ResetVals() {
    resourceSelected = 0;
    // Set without notifying, so that a reset isn't taken for a choice by the player; the manager
    // refreshes the send button itself after its rows are reset.
    if (engine::Slider* slider = sliderUI.TryGet()) slider->SetValueWithoutNotify(0.0f);
    ShowCapacity();
}

}  // namespace alliance
