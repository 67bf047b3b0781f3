#pragma once
// What the map's popup asks of the features behind its buttons: the marches, the alliance, the profiles and
// the mail.
// Each is filled by its feature when the client is put together. A button whose operation is missing says so
// in a popup instead of doing nothing.

#include <functional>
#include <string>

namespace world {

// The set-out screen's three buttons, as an operation leaves them before the troops are fetched.
struct SetOutButtons {
    bool setOut = false;
    std::string setOutLabel;  // "Attack", "Grab", "Capture" or "Send"
    bool rally = false;
    bool joinRally = false;
};

struct MapOperationHooks {
    // Marches.
    std::function<void()> ScoutingEnemy;                           // scouts KingdomInfo's player
    std::function<void(const SetOutButtons& buttons)> OpenTroops;  // the set-out screen's troops
    std::function<void(const std::string& kingdom_view_id)> CallBackTroopsEncampment;
    std::function<void(const std::string& kingdom_view_id)> WithdrawResourceTileTroops;
    std::function<void(const std::string& plot_id)> SetModPanelText;  // the hall of war's rally modifiers
    // Alliance.
    std::function<bool(const std::string& user_id)> IfMemberExistsInAlliance;
    std::function<void()> TroopHelp;     // opens the alliance on its troop help
    std::function<void()> ResourceHelp;  // opens the alliance on its resource help
    // Profiles.
    std::function<void(const std::string& user_id)> PopulateOtherUserProfileScreen;
    // Mail: a new mail to that player.
    std::function<void(const std::string& username)> ComposeMail;

    static MapOperationHooks& Get();
};

}  // namespace world
