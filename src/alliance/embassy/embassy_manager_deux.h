#pragma once
// The embassy: its level on its plot and its table of benefits; the reinforcement screen, where the player
// chooses troops for a member up to what the member's embassy houses; and the embassy screen, which lists the
// troops the player has sent out (to call home) and those others have sent in (to send back).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "alliance/embassy/embassy_api.h"
#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"
#include "engine/base/handle.h"
#include "marches/march_events/donation_events.h"

namespace army {
struct AllTrainedTroopsData;
}

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace ui {
class ObjectPool;
}

namespace alliance {

class EmbassyManagerDeux : public city::RegistryManager<EmbassyManagerDeux> {
public:
    using city::RegistryManager<EmbassyManagerDeux>::RegistryManager;

    engine::Handle<ui::ObjectPool> embassyPool;
    engine::Handle<engine::Label> troopTimeText;
    engine::Handle<engine::Label> totalTroopCountText;
    engine::Handle<engine::Label> capacityText;
    engine::Handle<engine::Button> sendTroopsButton;
    engine::Handle<engine::Object> troopRows;            // where the troop-count rows go
    engine::Handle<engine::Object> embassyScreen;        // the two lists
    engine::Handle<engine::Object> donationScreen;       // the reinforcement screen
    engine::Handle<engine::Object> sendBackTransform;    // troops received from others ("Send")
    engine::Handle<engine::Object> recallBackTransform;  // troops the player sent ("Recall")
    std::function<void(int)> showTab;                    // 0: sent, 1: received
    std::function<void()> prepareLists;                  // builds the embassy screen the first time it opens
    // The rows now shown: troop-count rows on the reinforcement screen, reinforcement rows on the embassy screen.
    std::vector<engine::Handle<engine::Object>> attackObjectsList;
    std::vector<engine::Handle<engine::Object>> goListToClear;  // the benefits list
    std::int64_t totalTroopsSelectedToSend = 0;
    std::int64_t troopLimitFromResearch = 0;

    void InitializeEmbassyBenefits(const std::vector<city::BuildingLevelSpecific>& levels);

    // ---- the reinforcement screen
    void InitialiseEmbassy(glm::ivec2 receiverCoordinate);
    void OnResponsereceivedInTroopDonationScreen(const army::AllTrainedTroopsData& allTrainedTroopsData);
    void UpdateCumulativeVal();
    void DonateTroops();
    void OnTroopDonationScheduled(const std::string& json, const std::string& otherusername,
                                  const std::vector<marches::DonatedTroop>& troopDataUnitList);

    // ---- the embassy screen
    void OpenEmbassy();
    void OpenEmbassyScreen();
    void OnTroopsGotForEmbassy(const std::string& json);
    void TakeBackOrSendBackTroops(const std::string& troopDonateId, EnumData::EmbassyAction type,
                                  const std::shared_ptr<marches::TroopDonationUI>& troopDonationUI,
                                  const engine::Handle<engine::Object>& objectToMonitor);
    void OnTakeBackOrSendBackScheduled(const std::string& json, EnumData::EmbassyAction type,
                                       const marches::TroopDonationUI& troopDonationUI,
                                       const engine::Handle<engine::Object>& objectToMonitor);

    static std::string ComputeStringToDisplay(const marches::TroopDonationUI& source, int marchType);

private:
    void ClearRows();
};

}  // namespace alliance
