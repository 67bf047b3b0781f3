/*
 * Handles the founding form: it checks the inputs and sends them, takes the server's answer, and
 * records which banner was picked. A press of Create reaches CreateAlliance, which hands the
 * values to AllianceRequests; OnCreatedAlliance reads the answer text and moves the player on to
 * the new alliance's screen. SelectAllianceBanner also serves a player already in an alliance,
 * whose choice goes on to a hook.
 */
#include "alliance/join/create_alliance_ui.h"

#include <array>
#include <string_view>

#include "alliance/hub/alliance_api.h"
#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/join/alliance_banner_script.h"
#include "alliance/join/alliance_requests.h"
#include "art/alliance/alliance_banners.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "ui/navigation/ui_node.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

// A field that is gone reads as empty text, so the checks in CreateAlliance treat it like one left
// blank.
std::string TextOf(const engine::Handle<engine::InputField>& field) {
    const engine::InputField* shown = field.TryGet();
    return shown != nullptr ? shown->Text() : std::string();
}

void Info(std::string_view message, std::string_view button = "Ok") {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, button);
}

}  // namespace

void CreateAllianceUI::SelectAllianceBanner(int selectedBanner) {
    // Only a banner found in the table may be stored; any other number leaves the earlier choice
    // and the picker as they were.
    if (art::FindAllianceBanner(selectedBanner) == nullptr) {
        engine::LogWarning("alliance: no banner {} to choose", selectedBanner);
        return;
    }
    currentlySelectedTransform = selectedBanner;
    if (AllianceBannerScript* form = allianceSymbolImage.TryGet()) form->SetBanner(selectedBanner);
    if (ui::UINode* close = allianceBannerCloseUINode.TryGet()) close->GoNextNode();
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    // Outside an alliance the choice just waits in the form until CreateAlliance sends it. Only a
    // member's choice goes further, to the hook.
    if (hub == nullptr || !hub->ownAllianceUIData.inAlliance) return;
    // The hook may be unset, and calling an empty one would fail, so it is tested first.
    if (const auto& change = AllianceHubHooks::Get().ChangeBanner) {
        change(selectedBanner);
    } else {
        engine::LogWarning("alliance: the leader's banner change is not available yet");
    }
}

void CreateAllianceUI::CreateAlliance() {
    const std::string name = TextOf(allianceNameText);
    const std::string tag = TextOf(tagText);
    const std::string moto = TextOf(motoText);
    const std::string description = TextOf(descriptionText);
    // In this order; the first one missing is the one named.
    const std::array<std::pair<bool, std::string_view>, 5> tests{{
        {name.empty(), "Please enter your alliance name"},
        {tag.empty(), "Please enter your alliance tag"},
        {moto.empty(), "Please enter your alliance moto"},
        {description.empty(), "Please enter your alliance description"},
        {currentlySelectedTransform < 0, "Please select a banner first"},
    }};
    // Stops at the first failure, so one popup shows at a time: with a name but neither tag nor
    // moto, only the tag is asked for. Banner 0 passes the last test; the starting value -1 does
    // not.
    for (const auto& [failed, message] : tests) {
        if (failed) {
            Info(message);
            return;
        }
    }
    const engine::Toggle* open = toggleScript.TryGet();
    // A missing toggle counts as off, which gives the closed type.
    alliance_type =
        std::string(open != nullptr && open->IsOn() ? EnumData::kAllianceTypeOpen : EnumData::kAllianceTypeClose);
    AllianceRequests::CreateAlliance(name, alliance_type, description, currentlySelectedTransform, tag, moto);
}

void CreateAllianceUI::OnCreatedAlliance(const std::string& answer) {
    if (const engine::JsonResult read = engine::ReadJson(answer, createdAlliancePostResponse); !read) {
        engine::LogWarning("alliance: the create answer can't be read ({})", read.error);
        return;
    }
    // Compared word for word with the server's text, so this string must not be reworded along
    // with the popup's. The form stays open for another name.
    if (createdAlliancePostResponse.message == "Alliance name already exist") {
        Info("Name of alliance already exists", "OK");
        return;
    }
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) return;
    // The hub is told to load the new alliance before the list is closed and the player's own
    // alliance screen opened.
    hub->LoadMyAlliance();
    hub->allAllianceUIData->CloseJoinList();
    hub->OpenOwnAllianceScreen();
}

}  // namespace alliance
