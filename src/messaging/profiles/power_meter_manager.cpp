/*
 * Fills the bound labels with the player's name and five power figures each time
 * PopulatePowerFields is called. The figures and the alliance come through the shared hooks, the
 * name from the DashboardManager. A label that is not alive is passed over.
 */
#include "messaging/profiles/power_meter_manager.h"

#include "core/requests/dashboard_manager.h"
#include "engine/widgets/label.h"
#include "ui/text/shn_converter.h"

namespace messaging {

PowerMeterManager::Hooks& PowerMeterManager::hooks() {
    static Hooks registered;
    return registered;
}

std::string PowerMeterManager::NameLine(bool inAlliance, const std::string& tag, const std::string& userName) {
    return inAlliance ? "[" + tag + "] " + userName : userName;
}

void PowerMeterManager::PopulatePowerFields() {
    const Hooks& from = hooks();
    const bool member = from.inAlliance && from.inAlliance();
    if (engine::Label* name = userNameText.TryGet()) {
        name->SetText(NameLine(member, member && from.ownAllianceTag ? from.ownAllianceTag() : std::string(),
                               core::DashboardManager::instance().userName));
    }
    // Without a powers hook the braces give five zeros, so the rows still get text.
    const std::array<std::int64_t, 5> values = from.powers ? from.powers() : std::array<std::int64_t, 5>{};
    // The rows stand in the order of the array from powers: values[2] goes after "Quest Power: ".
    const std::pair<engine::Handle<engine::Label>*, const char*> rows[] = {
        {&troopPowerElement, "Troop Power: "}, {&buildingPowerElement, "Building Power: "},
        {&questPowerElement, "Quest Power: "}, {&researchPowerElement, "Research Power: "},
        {&gearPowerElement, "Gear Power: "},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (engine::Label* label = rows[i].first->TryGet()) {
            label->SetText(rows[i].second + ui::SHNConverter::GetShorthandNotation(values[i]));
        }
    }
}

}  // namespace messaging
