/*
 * Turns the rows of an event table into listeners on one socket.io client and answers the
 * connection's own events. InitialiseSocketData checks the player's identity, then
 * InitialiseSocketManager replaces the client, registers the rows and connects, in that order.
 * Life events carry no arguments, so their reason travels in disconnectReason_, and closing_ tells
 * a wanted teardown from a lost connection. In-alliance rows stay unregistered until their switch
 * is called, which needs an existing socketMaster. Outgoing events go through Emit, which ties any
 * acknowledgement to this component.
 */
#include "core/socket/vh_socket_manager.h"

#include "core/account/account_requests.h"
#include "core/frame/device_services.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/socket_const.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/json_scan.h"
#include "engine/net/socketio_client.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace core {
namespace {

constexpr std::string_view kDisconnectPopupTask = "DisconnectPopupOnEnteringWorld";

// A dashboard that does not exist yet counts as still loading, and asking does not create one.
bool InWorld() {
    const DashboardManager* dashboard = DashboardManager::existing();
    return dashboard != nullptr && dashboard->isMainLoadingComplete;
}

ui::PopUpAndProgressScreenManager* Popups() { return MakeSingleton::Popups(); }

// A life event of the connection as its handler sees it: a name and no arguments.
engine::SocketIoEvent LifeEvent(std::string_view name) { return engine::SocketIoEvent(name, {}); }

}  // namespace

// The static lives inside the function, so the table exists from the first call on, even when rows
// are added during static initialisation.
std::vector<SocketEventRow>& VHSocketManager::Table() {
    static std::vector<SocketEventRow> table;
    return table;
}

std::vector<SocketEventRow>& VHSocketManager::InAllianceTable() {
    static std::vector<SocketEventRow> table;
    return table;
}

std::function<std::string()>& VHSocketManager::OwnAllianceName() {
    static std::function<std::string()> name;
    return name;
}

VHSocketManager::VHSocketManager() = default;
VHSocketManager::~VHSocketManager() = default;

void VHSocketManager::Awake() { instance = engine::Handle<VHSocketManager>(*this); }

// On false the handler must return without using the record; the warning has already been logged
// here under the handler's name.
template <class Record>
bool VHSocketManager::ReadPayload(std::string_view handler, const engine::SocketIoEvent& event, Record& record) {
    if (event.ArgCount() == 0) {
        engine::LogWarning("socket: {} came without a payload; dropped", handler);
        return false;
    }
    if (const engine::JsonResult read = event.ReadArg(0, record); !read) {
        engine::LogWarning("socket: {} has a payload that can't be read ({}); dropped", handler, read.error);
        return false;
    }
    return true;
}

void VHSocketManager::OnDestroy() {
    // The channel goes with its scene: the connection closes without the disconnect popup.
    closing_ = true;
    // closing_ is already set at this point, so a disconnect reported from within this call ends
    // in SocketDisconnect before any popup.
    if (socketMaster) socketMaster->Disconnect();
    socketMaster.reset();
}

void VHSocketManager::LogHandler(std::string_view name, const engine::SocketIoEvent* event) {
    // Leaves before the payload is copied, so a handler costs next to nothing when debug logging
    // is off.
    if (!engine::DebugLogEnabled()) return;
    std::string payload;
    if (event != nullptr && event->ArgCount() > 0) payload = std::string(event->Arg(0));
    engine::Log("\x1b[33m {}: \x1b[0m{}", name, payload);
}

// ---- opening

void VHSocketManager::InitialiseSocketData() {
    const DashboardManager& dashboard = DashboardManager::instance();
    // Both the login id and the kingdom name are sent when connecting and are how the server knows
    // the player, so an empty one stops the opening here. InitialiseSocketManager does not check
    // them again.
    if (dashboard.logIn_id.empty()) {
        engine::LogError("Error in InitialiseSocketData, Login ID is Empty!");
        return;
    }
    if (dashboard.kingdomName.empty()) {
        engine::LogError("Error in InitialiseSocketData, Kingdom Not Assigned! For loginID: {}", dashboard.logIn_id);
        return;
    }
    InitialiseSocketManager();
}

void VHSocketManager::InitialiseSocketManager() {
    const DashboardManager& dashboard = DashboardManager::instance();
    engine::SocketIoSettings settings;
    settings.revision =
        SocketConst::ENGINE_IO_REVISION == 3 ? engine::EngineIoRevision::V3 : engine::EngineIoRevision::V4;
    // On a second opening the old client goes first, with closing_ raised so that a disconnect it
    // reports while being destroyed shows no popup. The flag must drop again before the new client
    // starts, or real losses would stay silent too.
    if (socketMaster) {
        closing_ = true;
        socketMaster.reset();
    }
    closing_ = false;
    // A popup still waiting for the world belongs to the previous connection and would otherwise
    // appear over the new one.
    StopTask(kDisconnectPopupTask);
    socketMaster = std::make_unique<engine::SocketIoClient>(settings);
    // Listeners are registered before Connect so that the first events of the connection already
    // find their handlers.
    for (const SocketEventRow& row : Table()) Register(row);
    // Must follow the loop above, because Register is what fills connecting_.
    OnLife(SocketConst::CONNECTING, {});
    // No login token travels on the socket: the server knows the player by these two.
    socketMaster->Connect(SocketConst::SOCKET_URL + "socket.io/",
                          {{"user_id", dashboard.logIn_id}, {"kingdomname", dashboard.kingdomName}});
}

// Sorts a row by its event: connect, disconnect and error go to the client's own signals,
// connecting is kept for OnLife, and other names become ordinary listeners. A row without a
// handler is skipped. The handler is copied into the closure, so the listener does not depend on
// the row staying in place.
void VHSocketManager::Register(const SocketEventRow& row) {
    if (!row.handle) return;
    auto run = [this, handle = row.handle](const engine::SocketIoEvent& event) { handle(*this, event); };
    if (row.event == SocketConst::CONNECT) {
        socketMaster->onConnect.Add(*this, [run] { run(LifeEvent(SocketConst::CONNECT)); });
    } else if (row.event == SocketConst::DISCONNECT) {
        socketMaster->onDisconnect.Add(*this, [this, run](std::string_view reason) {
            // Stored before the handler runs, since the event passed to it has no arguments and
            // SocketDisconnect reads the reason from here.
            disconnectReason_ = std::string(reason);
            run(LifeEvent(SocketConst::DISCONNECT));
        });
    } else if (row.event == SocketConst::ERROR) {
        socketMaster->onError.Add(*this, [this, run](std::string_view reason) {
            disconnectReason_ = std::string(reason);
            run(LifeEvent(SocketConst::ERROR));
        });
    } else if (row.event == SocketConst::CONNECTING) {
        // No client signal is used for this one; InitialiseSocketManager triggers it by hand
        // through OnLife.
        connecting_ = run;
    } else {
        socketMaster->Off(row.event);  // one handler per event, however often a row is switched on
        socketMaster->On(*this, std::string(row.event), run);
    }
}

// Only the connecting event passes through here; the other life events reach their handlers
// through the client's signals.
void VHSocketManager::OnLife(std::string_view event, std::string_view) {
    if (event == SocketConst::CONNECTING && connecting_) connecting_(LifeEvent(SocketConst::CONNECTING));
}

// ---- in-alliance listeners

void VHSocketManager::SwitchOn(std::string_view switchName) {
    if (!socketMaster) return;  // nothing to switch before the connection exists
    // The search stops at the first row with this switch name, so one switch turns on one event,
    // and two rows sharing a name would leave the second unregistered.
    for (const SocketEventRow& row : InAllianceTable()) {
        if (row.switchedOnBy == switchName) {
            Register(row);
            return;
        }
    }
    engine::LogWarning("socket: no in-alliance event is switched on by {}", switchName);
}

// The text must equal the row's switchedOnBy letter for letter; a mismatch registers nothing and
// only logs a warning.
void VHSocketManager::TurnSocketOnForRunningRallyInOwnAlliance() {
    SwitchOn("TurnSocketOnForRunningRallyInOwnAlliance");
}
void VHSocketManager::TurnSocketOnforGettingInAllianceActions() { SwitchOn("TurnSocketOnforGettingInAllianceActions"); }
void VHSocketManager::TurnSocketOnforGettingInAllianceTimerHelp() {
    SwitchOn("TurnSocketOnforGettingInAllianceTimerHelp");
}
void VHSocketManager::TurnSocketOnforGettingInAllianceGift() { SwitchOn("TurnSocketOnforGettingInAllianceGift"); }
void VHSocketManager::TurnSocketOnforGettingInAllianceComments() {
    SwitchOn("TurnSocketOnforGettingInAllianceComments");
}

void VHSocketManager::TurnOffInAllianceSockets() {
    if (!socketMaster) return;
    // Removes the listeners but leaves the table as it is, so the same switches can turn the
    // events on again after joining another alliance.
    for (const SocketEventRow& row : InAllianceTable()) socketMaster->Off(row.event);
}

void VHSocketManager::TurnOffSocketforBuilding() {
    if (socketMaster) socketMaster->Off(SocketConst::AFTER_BUILDING_COMPLETE);
}

// ---- emits

bool VHSocketManager::Emit(std::string_view event, const std::vector<std::string_view>& args,
                           std::function<void(const engine::SocketIoEvent&)> ack) {
    if (!socketMaster) return false;
    // The acknowledgement is bound to this component, so an answer that arrives after the channel
    // is gone runs nothing. Callers may therefore capture this in it.
    return ack ? socketMaster->Emit(event, args, engine::BindTo(*this, std::move(ack)))
               : socketMaster->Emit(event, args);
}

void VHSocketManager::ConnectToAlliance() {
    const DashboardManager& dashboard = DashboardManager::instance();
    // Calling an empty std::function throws, hence the test; without a name source the alliance
    // name is sent as an empty string.
    ConnectToAllianceEmitData data{dashboard.userName, dashboard.logIn_id,
                                   OwnAllianceName() ? OwnAllianceName()() : std::string(), dashboard.kingdomName};
    const std::string payload = engine::WriteJson(data);
    // The arguments are string views, so the payload is kept in a local that outlives the call.
    Emit(SocketConst::ACTION_JOIN_ALLIANCE, {payload},
         [](const engine::SocketIoEvent& answer) { LogHandler("ConnectToAlliance", &answer); });
}

void VHSocketManager::OnAllianceLeftEmit(const std::string& leftAllianceName) {
    // The listeners go before the server is told, so events of the old alliance are no longer
    // handled while the emit is under way.
    TurnOffInAllianceSockets();
    const std::string payload = engine::WriteJson(LeaveAllianceEmit{leftAllianceName});
    Emit(SocketConst::ACTION_LEAVE_ALLIANCE_SUCCESSFULLY, {payload},
         [](const engine::SocketIoEvent& answer) { LogHandler("OnAllianceLeftEmit", &answer); });
}

void VHSocketManager::UpdateTimeStamps(ServerTimeResponse callBack) {
    onServerTimerResponse = std::move(callBack);  // the latest caller is the one answered
    // The argument has to be JSON text, so an id such as 42 is sent with its quotes, as "42".
    const std::string id = engine::QuoteJsonString(DashboardManager::instance().logIn_id);
    Emit(SocketConst::GET_SERVER_TIME_STAMP, {id}, [this](const engine::SocketIoEvent& answer) {
        // A missing or unreadable answer ends here without calling the waiting callback. A good
        // one is kept in serverTimeStampUnit, where it stays readable after the callback has run.
        if (answer.ArgCount() == 0 || !answer.ReadArg(0, serverTimeStampUnit)) {
            engine::LogWarning("socket: the server's time could not be read");
            return;
        }
        if (onServerTimerResponse) onServerTimerResponse(serverTimeStampUnit);
    });
}

void VHSocketManager::DoCloseSocket() {
    engine::Log("socket: closing the connection");
    // The client object is kept, so socketMaster stays set; closing_ is not touched here, unlike
    // in OnDestroy.
    if (socketMaster) socketMaster->Disconnect();
}

// ---- handlers

void VHSocketManager::ConfirmMessage(std::string_view message) {
    // Status messages are dropped rather than queued while the world is still loading.
    if (!InWorld()) return;
    if (ui::PopUpAndProgressScreenManager* popups = Popups()) popups->ChangeConfirmInfoMessageStatus(message);
}

void VHSocketManager::Error(const engine::SocketIoEvent&) {
    LogHandler("Error");
    engine::LogWarning("socket: {}", disconnectReason_);
}

void VHSocketManager::SocketConnect(const engine::SocketIoEvent&) {
    LogHandler("SocketConnect");
    ConfirmMessage("On connected to http socket");
}

void VHSocketManager::SocketConnecting(const engine::SocketIoEvent&) {
    LogHandler("SocketConnecting");
    ConfirmMessage("Trying Reconnection with server..");
}

void VHSocketManager::SocketEvent(const engine::SocketIoEvent& event) { LogHandler("SocketEvent", &event); }

// Closes the client, then picks one of three ends: nothing when the channel is closing on purpose,
// a waiting task while the game still loads, or the popup at once.
void VHSocketManager::SocketDisconnect(const engine::SocketIoEvent&) {
    LogHandler("SocketDisconnect");
    engine::LogError("socket: disconnected ({})", disconnectReason_);
    if (socketMaster) socketMaster->Disconnect();
    if (closing_) return;  // going with its scene: no popup
    if (!InWorld()) {
        // No popup over the loading screen; but play must not begin without pushes and without a word.
        StopTask(kDisconnectPopupTask);
        // The earlier task is stopped first, so two disconnects during loading still lead to one
        // popup.
        StartTask(DisconnectPopupOnEnteringWorld(), kDisconnectPopupTask);
        return;
    }
    ShowDisconnectPopup();
}

// Checks once per frame and has no time limit; it ends by showing the popup or by being stopped
// when a new connection is opened.
engine::Task VHSocketManager::DisconnectPopupOnEnteringWorld() {
    while (!InWorld()) co_await engine::NextFrame();
    ShowDisconnectPopup();
}

void VHSocketManager::ShowDisconnectPopup() {
    if (ui::PopUpAndProgressScreenManager* popups = Popups()) {
        popups->LoadConfirmPopUp(
            "OOPS! Disconnected From Socket..", "Reload", "Quit",
            [] {
                // The dashboard is looked up when the button is pressed, not when the popup is
                // built, because it may be gone by then.
                if (DashboardManager* dashboard = DashboardManager::existing()) dashboard->ReLoadGame();
            },
            [] {
                if (DeviceServices::Get().quit) DeviceServices::Get().quit();
            });
    }
}

void VHSocketManager::SocketReconnect(const engine::SocketIoEvent&) { ConfirmMessage("On reconnected to socket"); }
void VHSocketManager::SocketReconnecting(const engine::SocketIoEvent&) { ConfirmMessage("On reconnecting to socket"); }
void VHSocketManager::SocketReconnectAttempt(const engine::SocketIoEvent&) {
    ConfirmMessage("On attempting reconnecting to socket");
}
void VHSocketManager::SocketReconnectFailed(const engine::SocketIoEvent&) { ConfirmMessage("On Reconnection failed"); }

void VHSocketManager::OnLoggedInSomeOtherDevice(const engine::SocketIoEvent& event) {
    LogHandler("OnLoggedInSomeOtherDevice", &event);
    // Ignored until OnConnectedWithSocket has set this flag, so a notice that comes before the
    // server confirmed the connection logs nobody out.
    if (!DashboardManager::instance().isConnectedToSocket) return;
    LoggedOutEvent payload;
    if (!ReadPayload("OnLoggedInSomeOtherDevice", event, payload)) return;
    AccountRequests::Instance().LogInFailed(payload.message);
}

void VHSocketManager::OnConnectedWithSocket(const engine::SocketIoEvent& event) {
    LogHandler("OnConnectedWithSocket", &event);
    OnConnectedToSocket payload;
    // The status is looked at only after a successful read. A payload that leaves it at 0, or
    // carries any value other than 1, does not mark the player as connected.
    if (!ReadPayload("OnConnectedWithSocket", event, payload) || payload.status != 1) return;
    DashboardManager::instance().isConnectedToSocket = true;
    ConfirmMessage("Try to reconnect to server now..");
}

void VHSocketManager::PlayerTeleportedUpdate(const engine::SocketIoEvent& event) {
    LogHandler("PlayerTeleportedUpdate", &event);
}

void VHSocketManager::OnSomeOneTryingToSendYouTroops(const engine::SocketIoEvent& event) {
    LogHandler("OnSomeOneTryingToSendYouTroops", &event);
    EmbassyWarning warning;
    if (!ReadPayload("OnSomeOneTryingToSendYouTroops", event, warning)) return;
    if (ui::PopUpAndProgressScreenManager* popups = Popups()) popups->LoadInfoPopUp(warning.message, "Ok");
}

void VHSocketManager::EmailSuccessfulyUpdated(const engine::SocketIoEvent& event) {
    LogHandler("EmailSuccessfulyUpdated", &event);
    // The event itself is enough: the payload is logged but never parsed.
    AccountRequests::Instance().LogOut();
}

}  // namespace core
