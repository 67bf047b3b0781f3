/*
 * Carries a resource gift from the building's level data to the march that delivers it.
 * SetModParamsText stores the level's parameters, and Capacity turns the first of them into the
 * limit that the rows read back through the singleton instance. A slider change in a row ends in
 * UpdateUI, which sets the send button from the chosen amounts and the player's stocks.
 * SendResources posts the amounts, and its reply starts the march, clears the rows and closes the
 * screen. Rows are told apart only by position, so UpdateUI and SendResources must keep the same
 * order.
 */
#include "alliance/marketplace/marketplace_manager_deux.h"

#include <fmt/format.h>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/marketplace/marketplace_records.h"
#include "alliance/marketplace/resource_donation_script.h"
#include "alliance/members/alliance_members.h"
#include "city/buildings/building_manager.h"
#include "city/resources/resource_manager.h"
#include "core/frame/api_const.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_stage.h"
#include "progression/research/research_enums.h"
#include "progression/research/research_manager.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "world/map_input/distance_vector2_int.h"

namespace alliance {
namespace {

using K = EnumData::MarchTimerTypes;

}  // namespace

std::string MarketplaceManagerDeux::ComputeStringToDisplay(const marches::ResourceDonationUIData& source,
                                                           int marchType) {
    return marches::ResourceDonationText(source, static_cast<K>(marchType));
}

// No value means that no level parameters are loaded, and the rows then show 0 and ignore their
// sliders. A missing research manager is a milder case: the level's own figure is returned without
// a bonus.
std::optional<double> MarketplaceManagerDeux::Capacity() const {
    if (modParams.empty()) return std::nullopt;
    const auto* research = progression::ResearchManager::instance.TryGet();
    const double base = modParams[0].value;
    if (research == nullptr) return base;
    // Not rounded: a share of it is rounded when a slider moves.
    return research->GetModifiedEffectedValue(static_cast<int>(EnumData::VIPLevelBenefits::NONE),
                                              {EnumData::ResearchLesson::RESOURCE_HELP_CAPACITY_INCREASE}, base, true);
}

// A fraction left by the research bonus stays visible: 2500.5 is shown as "2500.5".
std::string MarketplaceManagerDeux::CapacityText(double capacity) { return fmt::format("{}", capacity); }

void MarketplaceManagerDeux::OpenMarketPlace() {
    const AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    // A missing hub counts as not being in an alliance and leads to the popup. For a player in an
    // alliance the return stands outside the inner test, so an unset resourceHelpButton does
    // nothing and shows no popup.
    if (hub != nullptr && hub->ownAllianceUIData.inAlliance) {
        if (resourceHelpButton) resourceHelpButton();
        return;
    }
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp("Join or create an alliance first", "OK");
}

// Goes from plot to level, then from level to the "Marketplace" entry. If either lookup fails, it
// returns before touching modParams, so the capacity loaded earlier stays in force.
void MarketplaceManagerDeux::SetModParamsText(const std::string& plot_id) {
    const auto level = plotToLevelDic.find(plot_id);
    if (level == plotToLevelDic.end()) {
        engine::Log("Could not find any plot id : {} in dic", plot_id);
        return;
    }
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    const city::BuildingInfoDataRarid* entry =
        city != nullptr ? city->GetBuildingInfoFromLevelAndBuildingID(level->second, "Marketplace") : nullptr;
    if (entry == nullptr) {
        engine::Log("Could not find the building hash id: {}/Marketplace", level->second);
        return;
    }
    // Must come before the loop: ShowCapacity takes no argument and calls back into Capacity(),
    // which reads modParams. The list is copied, so the capacity doesn't depend on the building
    // entry afterwards.
    modParams = entry->modParamList;
    for (const auto& row : resourceDonationScriptList) {
        if (ResourceDonationScript* shown = row.TryGet()) shown->ShowCapacity();
    }
    UpdateUI();
}

void MarketplaceManagerDeux::InitialiseMarketPlace(glm::ivec2 receiverCoordinate) {
    // Clears what was chosen for an earlier receiver before the new travel time is shown.
    ResetVals();
    const float distance =
        world::DistanceVector2Int::DistanceVector2IntFun(marches::OwnCastleCell(), receiverCoordinate) * 5.0f;
    // The cast drops the fraction: a distance of 2.5 times 5 is 12.5, and 12 is converted.
    if (engine::Label* time = troopTimeText.TryGet())
        time->SetText(core::TimeManager::DigitalTimeConverter(static_cast<std::int64_t>(distance)));
}

void MarketplaceManagerDeux::ResetVals() {
    for (const auto& row : resourceDonationScriptList) {
        if (ResourceDonationScript* shown = row.TryGet()) shown->ResetVals();
    }
    // The rows' own ResetVals doesn't refresh the button, so one call here covers the five of
    // them.
    UpdateUI();
}

// Runs after each change of an amount or of the capacity. The button needs at least one amount
// above zero, a resource manager to ask, and stocks that cover the five amounts together; a
// missing row counts as 0.
void MarketplaceManagerDeux::UpdateUI() {
    engine::Button* send = sendButton.TryGet();
    if (send == nullptr) return;
    std::array<double, 5> amounts{};  // food, wood, stone, ore, silver
    bool any = false;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const ResourceDonationScript* row = resourceDonationScriptList[i].TryGet();
        amounts[i] = row != nullptr ? row->resourceSelected : 0;
        any = any || amounts[i] > 0;
    }
    const city::ResourceManager* stocks = city::ResourceManager::instance.TryGet();
    // The stock check takes silver, wood, food, ore, stone, not the row order. With 100 food and
    // 50 silver the array is {100, 0, 0, 0, 50} and the call passes 50, 0, 100, 0, 0.
    send->SetInteractable(
        any && stocks != nullptr &&
        stocks->CheckAvailibility(amounts[4], amounts[1], amounts[0], amounts[3], amounts[2]).netAvailable);
}

void MarketplaceManagerDeux::SendResources() {
    const AllianceMembers* members = AllianceMembers::instance.TryGet();
    if (members == nullptr || members->currentlySelectedAllianceMemberData == nullptr) return;
    const AllianceMemberDataUnitDeux& member = *members->currentlySelectedAllianceMemberData;
    // Indexed in step with the rows: moving a row in the list without moving its name here would
    // send its amount as another resource.
    const char* names[] = {"food", "wood", "stone", "ore", "silver"};
    engine::WebForm form;
    for (std::size_t i = 0; i < resourceDonationScriptList.size(); ++i) {
        const ResourceDonationScript* row = resourceDonationScriptList[i].TryGet();
        form.emplace_back(names[i], std::to_string(row != nullptr ? row->resourceSelected : 0));
    }
    form.emplace_back("other_user_id", member.user_id);
    form.emplace_back("other_username", member.userdetail.username);
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    // The answer comes later, when this object may be gone and another member may be selected. The
    // handle is therefore tested again in the callback, and the name is copied rather than read
    // through the selection.
    engine::Handle<MarketplaceManagerDeux> self(*this);
    const std::string name = member.userdetail.username;
    pipeline.SendRequestMasterOld(APIConst::OnBase("api/auth/marketplacedonations"), APIConst::TOKEN_HEADER,
                                  pipeline.logInToken, form, [self, name](const std::string& answer) {
                                      if (MarketplaceManagerDeux* market = self.TryGet())
                                          market->ResourceDonatedSuccessfully(answer, name);
                                  });
}

void MarketplaceManagerDeux::ResourceDonatedSuccessfully(const std::string& json, const std::string& other_username) {
    ResourcesDonatedPostResponse reply;
    if (!engine::ReadJson(json, reply)) {
        // Returning here leaves the screen open with the chosen amounts still in the rows.
        engine::LogWarning("marketplace: the send's answer can't be read; no march is shown");
        return;
    }
    // The march text uses the amounts in the reply, not those in the rows. Its list runs stone,
    // wood, ore, food, silver, which is neither the row order nor that of the stock check.
    const ResourcesDonatedPostUnitResponse& d = reply.data;
    const marches::ResourceDonationUIData source{
        core::DashboardManager::instance().userName, other_username, {d.stone, d.Wood, d.ore, d.food, d.silver}};
    marches::MarchStage stage;
    stage.from = {reply.sender_x, reply.sender_y};
    stage.to = {reply.receiver_x, reply.receiver_y};
    stage.name = marches::ResourceDonationText(source, K::ResourceDonationTimerForDonater);
    stage.total = d.total_time;
    stage.id = d._id;
    stage.kind = K::ResourceDonationTimerForDonater;
    stage.family = EnumData::MarchMasterTypes::ResourceDonation;
    marches::StartStage(stage, marches::MarchButtons::SR);
    ResetVals();
    // Back to where the list was opened from.
    if (engine::Object* screen = resourceScreen.TryGet()) screen->SetActive(false);
}

}  // namespace alliance
