#pragma once
// What one tile popup shows: its three texts and its buttons, each an icon and an action. The popup fills
// `popUpButtons` with the buttons it made, in the same order, so that the caller can switch some off.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/widgets/button.h"

namespace world {

// The popup's button icons, by their place in its icon table.
enum class KingdomPopUpButtonIcons {
    ActivatePeaceShieldButtonIcon = 0,
    AttackButtonIcon = 1,
    PlayerProfileButtonIcon = 2,
    RallyButtonIcon = 3,
    RecallTroopsButtonIcon = 4,
    ResourceDonationButtonIcon = 5,
    ScoutButtonIcon = 6,
    SendTroopsButtonIcon = 7,
    SetEncampmentButtonIcon = 8,
    TeleportButtonIcon = 9,
    TroopDonationButtonIcon = 10,
    MailButtonIcon = 11,
};
inline constexpr int kKingdomPopUpButtonIconCount = 12;

// What each button is called, for the driver and the logs.
inline constexpr std::string_view kKingdomPopUpButtonNames[kKingdomPopUpButtonIconCount] = {
    "ActivatePeaceShield", "Attack",           "PlayerProfile", "Rally",
    "RecallTroops",        "ResourceDonation", "Scout",         "SendTroops",
    "SetEncampment",       "Teleport",         "TroopDonation", "Mail",
};

struct KingdomPopUpDataUnit {
    std::string popUpHeading;
    std::string description;
    std::string selectedCordinates;
    std::int32_t noOfButtons = 0;
    std::vector<KingdomPopUpButtonIcons> buttonNames;
    std::vector<std::function<void()>> onOKButtonPressed;
    std::vector<engine::Handle<engine::Button>> popUpButtons;
};

}  // namespace world
