// The socket channel: what its own handlers do while loading and in the world, what it refuses to open, and its
// listeners against a real socket.io server (the test peer, which greets, echoes and asks back).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/account/account_requests.h"
#include "core/socket/socket_const.h"
#include "core/socket/vh_socket_manager.h"
#include "core/support/pipeline_fixture.h"
#include "engine/net/socketio_client.h"

namespace {

using core::SocketEventRow;
using core::VHSocketManager;
using ::testing::HasSubstr;

// An event as the channel's handlers get it: a name and raw JSON arguments.
struct Pushed {
    // The views point into the strings of `texts`, so a copied Pushed would still refer to the
    // strings of the one it was copied from. The tests therefore build one in place and pass on
    // only its `event`.
    explicit Pushed(std::string_view name, std::vector<std::string> arguments = {})
        : texts(std::move(arguments)), views(texts.begin(), texts.end()), event(name, views) {}
    // The order of these three members matters: they are initialised as declared, so the strings
    // must exist before the views over them, and the views before the event that takes them.
    std::vector<std::string> texts;
    std::vector<std::string_view> views;
    engine::SocketIoEvent event;
};

class SocketChannelTest : public core_test::PipelineTest {
protected:
    // The base fixture is complete before this runs, so the world, the popups and the peer are
    // there. Both row tables are static and shared by all tests, hence emptied first. The kingdom
    // name holds a space and the characters `&`, `/`, `?` and `=`, which break a query unless they
    // are encoded, and the two flags set the state of a game that is still loading and not yet
    // confirmed.
    SocketChannelTest() {
        VHSocketManager::Table().clear();
        VHSocketManager::InAllianceTable().clear();
        engine::Object& home = loop.engine.GetWorld().KeptScene().CreateRoot("Channel");
        channel = &home.AddComponent<VHSocketManager>();
        loop.Frame();
        core::DashboardManager& dashboard = Pipeline();
        dashboard.logIn_id = "u-7";
        dashboard.kingdomName = "North & South/1?x=2";
        dashboard.isMainLoadingComplete = false;
        dashboard.isConnectedToSocket = false;
        engine::SetDebugLogEnabled(true);
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink writes into `logged`, and the loop belongs to the base class and is destroyed after
    // this class's members. Without taking the sink away here, a line logged during that teardown
    // would reach a destroyed vector. The rows go too, because their handlers hold this fixture
    // and counters local to the test.
    ~SocketChannelTest() override {
        engine::SetLogSink(nullptr);
        VHSocketManager::Table().clear();
        VHSocketManager::InAllianceTable().clear();
    }

    bool Logged(std::string_view part) const {
        for (const std::string& line : logged) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // A row whose handler counts its events and keeps the last payload.
    SocketEventRow Counting(std::string_view event, int& count, std::string_view switchedOnBy = {}) {
        // `count` is captured by reference, so the caller's counter must live as long as events
        // can arrive. An event without arguments is counted but leaves the previous `lastPayload`
        // in place.
        return {event,
                "TEST",
                "Counting",
                "text",
                "test",
                [this, &count](VHSocketManager&, const engine::SocketIoEvent& e) {
                    ++count;
                    if (e.ArgCount() > 0) lastPayload = std::string(e.Arg(0));
                },
                switchedOnBy};
    }
    // Waiting for a payload as well as for the connection needs a Counting row for an event the
    // server sends unasked, such as "welcome"; without one the wait cannot succeed. `lastPayload`
    // must also be empty beforehand, or the wait may end before the greeting. If no socket was
    // made, it returns false without running the loop.
    bool Connect() {
        SocketConst::SOCKET_URL = peer->Http("/");
        channel->InitialiseSocketData();
        return channel->socketMaster != nullptr &&
               loop.RunUntil([this] { return channel->socketMaster->Connected() && !lastPayload.empty(); });
    }
    std::string ConfirmYes() const { return popups->confirmPositiveButtonText->Text(); }
    std::string ConfirmNo() const { return popups->confirmNegetiveButtonText->Text(); }

    // Owned by the scene object it was added to, so it dangles once that object is destroyed.
    VHSocketManager* channel = nullptr;
    std::vector<std::string> logged;
    std::string lastPayload;
};

// Four arguments go straight to the handler, without a server. Status 0 is readable but no
// confirmation, so it leaves the flag down and logs nothing as dropped, while broken JSON and a
// missing argument are both logged as dropped.
TEST_F(SocketChannelTest, OnlyAConfirmationWithStatusOneMarksTheSocketConnected) {
    struct Case {
        std::vector<std::string> arguments;
        bool connected;
        bool loggedAsUnreadable;
    };
    const Case cases[] = {
        {{R"({"user_id":"u-7","message":"","status":1})"}, true, false},
        {{R"({"user_id":"u-7","message":"","status":0})"}, false, false},  // task 16 keeps waiting
        {{"not json"}, false, true},
        {{}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
        // Lowered again for each case, since the first one raises it and would make the later ones
        // look connected.
        Pipeline().isConnectedToSocket = false;
        logged.clear();
        Pushed pushed("getconnectresponse", c.arguments);
        channel->OnConnectedWithSocket(pushed.event);
        EXPECT_EQ(Pipeline().isConnectedToSocket, c.connected);
        EXPECT_EQ(Logged("dropped"), c.loggedAsUnreadable);
    }
    EXPECT_FALSE(popups->ConfirmShown()) << "no connection message while loading";
}

// The same event is handed over twice, and only the flag differs between the two. Settle waits
// until no request is in flight and runs one more frame, so the checks that nothing happened come
// after any work the handler could have started.
TEST_F(SocketChannelTest, ALoginElsewhereLogsOutOnlyOnceTheConnectionIsConfirmed) {
    SaveAccount(true);
    Pushed pushed("onloggedout", {R"({"user_id":"u-7","message":"<b>Logged in on another device</b>"})"});
    channel->OnLoggedInSomeOtherDevice(pushed.event);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(core::AccountRequests::HasSavedAccount()) << "before the confirmation nothing happens";
    EXPECT_FALSE(popups->InfoShown());

    Pipeline().isConnectedToSocket = true;
    channel->OnLoggedInSomeOtherDevice(pushed.event);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(core::AccountRequests::HasSavedAccount());
    EXPECT_TRUE(popups->InfoShown());
    EXPECT_EQ(InfoText(), "<b>Logged in on another device</b>") << "the server's text as it came";
    EXPECT_FALSE(popups->infoPopUpText->style.markup) << "and drawn as text, not as markup";
}

TEST_F(SocketChannelTest, ADisconnectWhileLoadingWaitsForTheWorldToShowItsPopup) {
    Pushed disconnect("disconnect");
    channel->SocketDisconnect(disconnect.event);
    for (int i = 0; i < 5; ++i) loop.Frame();
    EXPECT_FALSE(popups->ConfirmShown()) << "nothing over the loading screen";

    // No second disconnect is sent here: the one received during loading must have been
    // remembered, and the frame after the flag goes up shows it.
    Pipeline().isMainLoadingComplete = true;
    loop.Frame();
    ASSERT_TRUE(popups->ConfirmShown());
    EXPECT_EQ(ConfirmText(), "OOPS! Disconnected From Socket..");
    EXPECT_EQ(ConfirmYes(), "Reload");
    EXPECT_EQ(ConfirmNo(), "Quit");

    // Shown once: closing it and playing on brings it back only with another disconnect.
    popups->confirmNegetiveButton->Click();
    for (int i = 0; i < 5; ++i) loop.Frame();
    EXPECT_FALSE(popups->ConfirmShown());
    channel->SocketDisconnect(disconnect.event);
    EXPECT_TRUE(popups->ConfirmShown()) << "in the world the popup comes at once";
}

TEST_F(SocketChannelTest, OpeningWithoutALoginIdOrAKingdomLogsAndRegistersNothing) {
    struct Case {
        std::string loginId;
        std::string kingdom;
        std::string error;
    };
    const Case cases[] = {
        {"", "North", "Error in InitialiseSocketData, Login ID is Empty!"},
        {"u-7", "", "Error in InitialiseSocketData, Kingdom Not Assigned! For loginID: u-7"},
    };
    int welcomed = 0;
    // A row for the greeting is in place so that a connection opened by mistake would be counted;
    // zero at the end shows that none was.
    VHSocketManager::Table() = {Counting("welcome", welcomed)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        Pipeline().logIn_id = c.loginId;
        Pipeline().kingdomName = c.kingdom;
        channel->InitialiseSocketData();
        EXPECT_EQ(channel->socketMaster, nullptr);
        EXPECT_TRUE(Logged(c.error));
    }
    // With no connection the switches, emits and the server's time do nothing harmful.
    channel->TurnSocketOnforGettingInAllianceGift();
    channel->ConnectToAlliance();
    channel->OnAllianceLeftEmit("Wolves");
    // The callback fails the test if it is ever run, as there is no server whose time it could be
    // given.
    channel->UpdateTimeStamps([](const core::ServerTimeStampUnit&) { ADD_FAILURE() << "no server to answer"; });
    channel->TurnOffSocketforBuilding();
    EXPECT_FALSE(channel->Emit("echo", {"1"}));
    // Leaves time for a late connection or answer to show itself before the count is checked.
    loop.RunFor(0.2);
    EXPECT_EQ(welcomed, 0);
}

TEST_F(SocketChannelTest, TheConnectionCarriesItsQueryEncodedAndInAllianceSwitchesAddOneHandlerUntilTheLeave) {
    int welcomed = 0;
    int echoes = 0;
    int questions = 0;
    VHSocketManager::Table() = {Counting("welcome", welcomed)};
    VHSocketManager::InAllianceTable() = {Counting("echo", echoes, "TurnSocketOnforGettingInAllianceGift"),
                                          Counting("question", questions, "TurnSocketOnforGettingInAllianceComments")};
    ASSERT_TRUE(Connect());
    EXPECT_EQ(welcomed, 1);
    EXPECT_THAT(lastPayload, HasSubstr(R"("user_id":"u-7")"));
    // Sent unencoded, the `&` would end the value after "North " and the rest would be read as
    // another parameter.
    EXPECT_THAT(lastPayload, HasSubstr(R"("kingdomname":"North & South/1?x=2")")) << "the query arrives whole";

    // Off at opening.
    auto push = [&] {
        ASSERT_TRUE(channel->Emit("echo", {"1"}));
        ASSERT_TRUE(channel->Emit("askme", {"2"}));
        ASSERT_TRUE(channel->Emit("ask", {"3"}, [](const engine::SocketIoEvent&) {}));
        bool answered = false;
        channel->Emit("ask", {"4"}, [&](const engine::SocketIoEvent&) { answered = true; });
        ASSERT_TRUE(loop.RunUntil([&] { return answered; }));  // the server has sent all before this answer
        loop.Frame();
    };
    push();
    EXPECT_EQ(echoes + questions, 0);

    // The alliance screens switch on again after every fetch: still one handler each.
    channel->TurnSocketOnforGettingInAllianceGift();
    channel->TurnSocketOnforGettingInAllianceGift();
    channel->TurnSocketOnforGettingInAllianceComments();
    push();
    EXPECT_EQ(echoes, 1);
    EXPECT_EQ(questions, 1);

    // Leaving takes off both handlers, so the next push leaves the counts at 1 and 1. Switching
    // one on again afterwards brings back that row alone: `echoes` goes to 2 and `questions` stays
    // at 1.
    channel->OnAllianceLeftEmit("Wolves");
    push();
    EXPECT_EQ(echoes, 1) << "all off after the leave";
    EXPECT_EQ(questions, 1);

    channel->TurnSocketOnforGettingInAllianceGift();
    push();
    EXPECT_EQ(echoes, 2);
    EXPECT_EQ(questions, 1);

    // A switch without a row is logged, and changes nothing.
    channel->TurnSocketOnForRunningRallyInOwnAlliance();
    EXPECT_TRUE(Logged("no in-alliance event is switched on by TurnSocketOnForRunningRallyInOwnAlliance"));
}

// The disconnect row as the game registers it, against a server that drops the player or a scene that goes.
TEST_F(SocketChannelTest, AServerDropShowsThePopupInTheWorldButTheChannelsOwnEndDoesNot) {
    int welcomed = 0;
    const SocketEventRow disconnect{
        "disconnect",       "DISCONNECT",
        "SocketDisconnect", "none",
        "channel",          [](VHSocketManager& to, const engine::SocketIoEvent& e) { to.SocketDisconnect(e); }};
    VHSocketManager::Table() = {Counting("welcome", welcomed), disconnect};
    Pipeline().isMainLoadingComplete = true;
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(channel->Emit("kickme", {}));
    ASSERT_TRUE(loop.RunUntil([this] { return popups->ConfirmShown(); }));
    EXPECT_EQ(ConfirmText(), "OOPS! Disconnected From Socket..");
    popups->confirmNegetiveButton->Click();

    // The first greeting is still stored here, and Connect would take it for the second one.
    lastPayload.clear();
    ASSERT_TRUE(Connect());
    EXPECT_EQ(welcomed, 2) << "a new connection registers its rows afresh";
    // The disconnect row is still registered and the world is loaded, so a popup would appear if
    // the channel's own closing reached that handler. `channel` must not be used after this line.
    loop.engine.GetWorld().DestroyImmediate(channel->Owner());
    loop.RunFor(0.3);
    EXPECT_FALSE(popups->ConfirmShown()) << "the channel went with its scene";
}

}  // namespace
