/*
 * Fills one reinforcement row from its record and passes its button press on to
 * EmbassyManagerDeux. InitialisePref compares the record's two user ids with the logged-in
 * player's to choose the list, the label and the action; SendOrRecallTroop later uses the action,
 * id and texts stored then, so it must run second.
 */
#include "alliance/embassy/embassy_pref.h"

#include "alliance/embassy/embassy_manager_deux.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace alliance {
namespace {

void SetLabel(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

}  // namespace

void EmbassyPref::InitialisePref(const EmbassyUnitData& record) {
    // A new object for each fill, never an edit of the old one, which a request still waiting for
    // its answer may share.
    auto source = std::make_shared<marches::TroopDonationUI>();
    source->sender_username = record.senderdetails.username;
    source->receiver_username = record.receiverdetails.username;
    for (const Troopsdetail& troop : record.troopsdetails)
        source->troopDonationList.push_back(
            {troop.troop_statistics_id, troop.troop_trained_id, troop.troop_count, troop.troop_donate_id, ""});
    troopDonationUI = std::move(source);
    const std::string& me = core::DashboardManager::instance().logIn_id;
    EmbassyManagerDeux* embassy = EmbassyManagerDeux::instance.TryGet();
    // Without the list the row keeps its present parent, but its texts and action are still set.
    const auto moveUnder = [this](const engine::Handle<engine::Object>& list) {
        if (engine::Object* parent = list.TryGet()) Owner().SetParent(parent, false);
    };
    // The sender's side is tested first. If the player's id is in user_id, the row shows the
    // receiver's name and recalls; if only in other_user_id, it shows the sender's and sends back.
    if (record.user_id == me) {
        if (embassy != nullptr) moveUnder(embassy->recallBackTransform);
        type = EnumData::EmbassyAction::takeback;
        SetLabel(userNameText, record.receiverdetails.username);
        SetLabel(actionText, "Recall");
    } else if (record.other_user_id == me) {
        if (embassy != nullptr) moveUnder(embassy->sendBackTransform);
        type = EnumData::EmbassyAction::sendback;
        SetLabel(userNameText, record.senderdetails.username);
        SetLabel(actionText, "Send");
    } else {
        // Neither the player's troops nor held by the player: listed with its count, and its button does nothing.
        type.reset();
        if (engine::Object* button = actionButton.TryGet()) button->SetActive(false);
    }
    SetLabel(totalTroopCountText, std::to_string(record.totaltroops));
    troop_donate_id = record._id;
}

void EmbassyPref::SendOrRecallTroop() {
    if (!type) {
        engine::Log("embassy: {} is neither the player's nor held by the player; nothing to do", troop_donate_id);
        return;
    }
    // The row's own object goes along, so that the manager can remove it once the return is
    // scheduled.
    if (EmbassyManagerDeux* embassy = EmbassyManagerDeux::instance.TryGet())
        embassy->TakeBackOrSendBackTroops(troop_donate_id, *type, troopDonationUI,
                                          engine::Handle<engine::Object>(Owner()));
}

}  // namespace alliance
