/*
 * Takes in the socket pushes for help requests and gifts and hands them to AllianceHelp as typed
 * records. Both handlers go through Read first and stop when it returns false, so a bad payload
 * never reaches the bars. The handlers keep no state of their own.
 */
#include "alliance/help/help_events.h"

#include <string>
#include <string_view>

#include "alliance/help/alliance_help.h"
#include "alliance/help/help_records.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/socketio_event.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

// Each payload into a new record; one that can't be read, or has a value that can't be used, is dropped.
template <class Record>
bool Read(std::string_view handler, const engine::SocketIoEvent& event, Record& record) {
    // Logged before any check, so that dropped events leave a trace too.
    core::VHSocketManager::LogHandler(handler, &event);
    if (event.ArgCount() == 0) {
        engine::LogWarning("alliance: {} came without a payload; dropped", handler);
        return false;
    }
    const engine::JsonResult read = engine::ReadJson(event.Arg(0), record);
    // Stricter than the list loads: a payload that parses but has even one skipped value is
    // refused, since a bar made from it could lack its id or times.
    if (!read || read.skipped > 0) {
        engine::LogWarning("alliance: {} can't be read ({}); dropped", handler, read ? "unusable values" : read.error);
        return false;
    }
    return true;
}

}  // namespace

void HelpEvents::OnAllianceHelpReceivedInAlliance(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    OnGetRequestToHelpInAlliance request;
    if (!Read("OnAllianceHelpReceivedInAlliance", event, request)) return;
    // The player's own request is not filtered here; OnTimerToHelpReceived does that.
    if (AllianceHelp* help = AllianceHelp::instance.TryGet()) help->OnTimerToHelpReceived(request);
}

void HelpEvents::OnGiftInAllianceAvailable(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    alliance::OnAllianceGiftReceivedInAlliance gift;
    if (!Read("OnGiftInAllianceAvailable", event, gift)) return;
    // The giver gets neither a bar nor the popup, so this test stands before both.
    if (gift.user_id == core::DashboardManager::instance().logIn_id) {
        engine::Log("alliance: the gift {} came from the player; nothing to claim", gift.timer_id);
        return;
    }
    if (AllianceHelp* help = AllianceHelp::instance.TryGet()) help->OnAllianceGiftReceivedInAlliance(gift);
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp("Alliance Gift Available..", "OK");
}

}  // namespace alliance
