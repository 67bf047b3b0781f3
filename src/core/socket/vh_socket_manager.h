#pragma once
// The one socket.io connection of the client: opened by the start-up, it registers one listener per row of the
// game's event table, emits the channel's own events, and reacts to the connection's life. It lives with the
// gameplay scene: a reload closes it quietly, and the next start opens a new one. There is no reconnection.
// A connection lost while the start-up still runs shows its popup once the world has been entered.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/socket/socket_event_row.h"
#include "core/socket/socket_records.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class SocketIoClient;
}

namespace core {

class VHSocketManager final : public engine::Component {
public:
    using ServerTimeResponse = std::function<void(const ServerTimeStampUnit&)>;

    // The event table, and the five in-alliance rows, each naming the switch below that turns it on.
    static std::vector<SocketEventRow>& Table();
    static std::vector<SocketEventRow>& InAllianceTable();
    // The text of the own alliance's name, as the alliance screen shows it.
    static std::function<std::string()>& OwnAllianceName();

    static inline engine::Handle<VHSocketManager> instance;

    std::unique_ptr<engine::SocketIoClient> socketMaster;
    ServerTimeResponse onServerTimerResponse;
    ServerTimeStampUnit serverTimeStampUnit;

    VHSocketManager();
    ~VHSocketManager() override;
    void Awake() override;
    void OnDestroy() override;

    void InitialiseSocketData();
    void InitialiseSocketManager();
    void TurnSocketOnForRunningRallyInOwnAlliance();
    void TurnSocketOnforGettingInAllianceActions();
    void TurnSocketOnforGettingInAllianceTimerHelp();
    void TurnSocketOnforGettingInAllianceGift();
    void TurnSocketOnforGettingInAllianceComments();
    void TurnOffInAllianceSockets();
    void ConnectToAlliance();
    void OnAllianceLeftEmit(const std::string& leftAllianceName);
    void UpdateTimeStamps(ServerTimeResponse callBack);
    void DoCloseSocket();
    void TurnOffSocketforBuilding();

    // Sends an event on the channel's socket (chat, alliance); false when there is no connection to send on.
    bool Emit(std::string_view event, const std::vector<std::string_view>& args,
              std::function<void(const engine::SocketIoEvent&)> ack = {});

    // The handlers of the connection's life and of the channel's own events (rows of the event table).
    void Error(const engine::SocketIoEvent& event);
    void SocketConnect(const engine::SocketIoEvent& event);
    void SocketConnecting(const engine::SocketIoEvent& event);
    void SocketEvent(const engine::SocketIoEvent& event);
    void SocketDisconnect(const engine::SocketIoEvent& event);
    void SocketReconnect(const engine::SocketIoEvent& event);
    void SocketReconnecting(const engine::SocketIoEvent& event);
    void SocketReconnectAttempt(const engine::SocketIoEvent& event);
    void SocketReconnectFailed(const engine::SocketIoEvent& event);
    void OnLoggedInSomeOtherDevice(const engine::SocketIoEvent& event);
    void OnConnectedWithSocket(const engine::SocketIoEvent& event);
    void PlayerTeleportedUpdate(const engine::SocketIoEvent& event);
    void OnSomeOneTryingToSendYouTroops(const engine::SocketIoEvent& event);
    void EmailSuccessfulyUpdated(const engine::SocketIoEvent& event);

    // A handler's log line: its name in yellow, then the payload where it reads one.
    static void LogHandler(std::string_view name, const engine::SocketIoEvent* event = nullptr);

private:
    void Register(const SocketEventRow& row);
    void SwitchOn(std::string_view switchName);
    void ShowDisconnectPopup();
    engine::Task DisconnectPopupOnEnteringWorld();
    // Reads the payload's first argument; a payload that is missing or not its record is logged and dropped.
    template <class Record>
    static bool ReadPayload(std::string_view handler, const engine::SocketIoEvent& event, Record& record);
    void OnLife(std::string_view event, std::string_view description);
    void ConfirmMessage(std::string_view message);

    std::string disconnectReason_;
    bool closing_ = false;
    std::function<void(const engine::SocketIoEvent&)> connecting_;
};

}  // namespace core
