#pragma once
// One reinforcement on the embassy screen: the other party, the troop count and the button that calls the
// troops home (the sender's row) or sends them back (the holder's).

#include <memory>
#include <optional>
#include <string>

#include "alliance/embassy/embassy_api.h"
#include "alliance/embassy/embassy_records.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "marches/march_events/donation_events.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace alliance {

class EmbassyPref final : public engine::Component {
public:
    using engine::Component::Component;

    engine::Handle<engine::Label> userNameText;
    engine::Handle<engine::Label> totalTroopCountText;
    engine::Handle<engine::Label> actionText;
    engine::Handle<engine::Object> actionButton;
    std::string troop_donate_id;
    std::optional<EnumData::EmbassyAction> type;  // none: the row names the player on neither side
    std::shared_ptr<marches::TroopDonationUI> troopDonationUI;

    // Fills the row and moves it under the embassy's list of sent or of received troops.
    void InitialisePref(const EmbassyUnitData& record);
    void SendOrRecallTroop();
};

}  // namespace alliance
