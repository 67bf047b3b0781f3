// The socket.io client against the npm socket.io server of the test peer, in both wire revisions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/engine_loop.h"
#include "engine/net/json_scan.h"
#include "engine/net/socketio_client.h"
#include "support/peers/peer_process.h"

namespace {

using engine::EngineIoRevision;
using engine::SocketIoClient;
using engine::SocketIoEvent;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs SocketIoClient against a separate server process, with the parameterised tests repeated for
// both Engine.IO revisions. Start launches the peer, hooks up listeners that collect into the
// fixture's members, connects, and runs frames until the client is connected and the welcome event
// is in. Events and answers arrive while the loop runs frames, so tests emit first, then run the
// loop, then compare. The last test uses no peer and checks a connection that is refused.
class SocketIoPeerTest : public ::testing::TestWithParam<EngineIoRevision> {
protected:
    SocketIoPeerTest() { engine::ResetFaultCount(); }
    // The destructor body runs before the members are destroyed, so the client and the loop still
    // exist when the count is read.
    ~SocketIoPeerTest() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // A client on its own peer, whose heartbeat settings are given in milliseconds.
    void Start(int pingInterval = 25000, int pingTimeout = 20000) {
        peer = std::make_unique<testing_support::PeerProcess>(std::vector<std::string>{
            "--ping-interval", std::to_string(pingInterval), "--ping-timeout", std::to_string(pingTimeout)});
        engine::SocketIoSettings settings;
        settings.revision = GetParam();
        client = std::make_unique<SocketIoClient>(settings);
        // Copied into a string, because the view need not outlive the callback.
        client->onDisconnect.Add([this](std::string_view reason) { disconnects.emplace_back(reason); });
        client->onError.Add([this](std::string_view what) { errors.emplace_back(what); });
        client->On("welcome", [this](const SocketIoEvent& event) { welcome = event.Arg(0); });
        // The space, &, = and non-ASCII bytes would break or split the query if the client didn't
        // escape the values.
        client->Connect(peer->Http("/"), {{"user_id", "u 1&x=2"}, {"kingdomname", "N\xc3\xb6rd/Land"}});
        ASSERT_TRUE(loop.RunUntil([&] { return client->Connected() && !welcome.empty(); })) << Errors();
    }
    std::string Errors() const {
        std::string all;
        for (const auto& error : errors) all += error + "\n";
        return all;
    }

    // Declared first so that it is destroyed last: client and peer go while the engine and its hub
    // still exist.
    net_test::EngineLoop loop;
    std::unique_ptr<testing_support::PeerProcess> peer;
    std::unique_ptr<SocketIoClient> client;
    std::vector<std::string> disconnects;
    std::vector<std::string> errors;
    std::string welcome;
};

INSTANTIATE_TEST_SUITE_P(BothRevisions, SocketIoPeerTest, testing::Values(EngineIoRevision::V3, EngineIoRevision::V4),
                         [](const auto& info) { return info.param == EngineIoRevision::V3 ? "V3" : "V4"; });

TEST_P(SocketIoPeerTest, EventsAndAcknowledgementsGoBothWays) {
    Start();
    EXPECT_THAT(welcome, HasSubstr(R"("user_id":"u 1&x=2")")) << "the query arrives whole, not split";
    EXPECT_THAT(welcome, HasSubstr("\"kingdomname\":\"N\xc3\xb6rd/Land\""));
    EXPECT_THAT(welcome, HasSubstr(GetParam() == EngineIoRevision::V3 ? R"("revision":3)" : R"("revision":4)"));

    std::vector<std::string> echoed;
    client->On("echo", [&](const SocketIoEvent& event) {
        for (const auto arg : event.Args()) echoed.emplace_back(arg);
    });
    // Arguments are passed as raw JSON text, one string for each argument.
    ASSERT_TRUE(client->Emit("echo", {R"({"chat":"<i>hi</i> \u00e9"})", "[1,2.5,null]"}));
    std::vector<std::string> answer;
    // The callback receives the server's acknowledgement of this one emit; it isn't tied to an
    // event name.
    ASSERT_TRUE(client->Emit("ask", {"7"}, [&](const SocketIoEvent& event) {
        for (const auto arg : event.Args()) answer.emplace_back(arg);
    }));
    // The opposite direction: askme makes the server send question, the client acknowledges with
    // Reply, and the server reports what it got as replied.
    client->On("question", [](const SocketIoEvent& event) { event.Reply({R"("yes")", event.Arg(0)}); });
    std::vector<std::string> replied;
    client->On("replied", [&](const SocketIoEvent& event) {
        for (const auto arg : event.Args()) replied.emplace_back(arg);
    });
    ASSERT_TRUE(client->Emit("askme", {R"("why")"}));
    EXPECT_TRUE(echoed.empty() && answer.empty()) << "nothing answers inside the emit";
    ASSERT_TRUE(loop.RunUntil([&] { return !echoed.empty() && !answer.empty() && !replied.empty(); })) << Errors();
    EXPECT_THAT(echoed, ElementsAre("{\"chat\":\"<i>hi</i> \xc3\xa9\"}", "[1,2.5,null]"));
    EXPECT_THAT(answer, ElementsAre(R"("answered")", "7"));
    EXPECT_THAT(replied, ElementsAre(R"("yes")", R"("why")"));
    EXPECT_TRUE(errors.empty()) << Errors();
}

TEST_P(SocketIoPeerTest, AQuietConnectionLivesOnItsHeartbeat) {
    Start(250, 250);
    // Interval plus timeout is 500 ms, so a heartbeat missed early in these 1.6 s would have time
    // to show up as a disconnect.
    loop.RunFor(1.6);  // six intervals
    EXPECT_TRUE(client->Connected());
    EXPECT_TRUE(disconnects.empty());
    EXPECT_TRUE(errors.empty()) << Errors();
}

TEST_P(SocketIoPeerTest, ASilentPeerIsNoticed) {
    Start(200, 200);
    peer->Pause();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(loop.RunUntil([&] { return !disconnects.empty(); }, 3.0));
    // Interval plus timeout is 400 ms; 1500 leaves room for a slow machine, while the 3 s above
    // only keep the test from hanging.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_THAT(disconnects, ElementsAre("ping timeout"));
    EXPECT_FALSE(client->Connected());
    peer->Resume();
}

TEST_P(SocketIoPeerTest, TheServerEndingTheConnectionIsReportedOnce) {
    Start();
    client->Emit("kickme");
    ASSERT_TRUE(loop.RunUntil([&] { return !disconnects.empty(); }));
    // Runs on for a moment so that a second report of the same ending would be caught.
    loop.RunFor(0.1);
    EXPECT_THAT(disconnects, ElementsAre("io server disconnect"));
}

TEST(SocketIoPeerTestNoServer, ARefusedConnectionIsAnErrorAndNoDisconnect) {
    // Comes before the client, so the client is destroyed while the engine still exists.
    net_test::EngineLoop loop;
    SocketIoClient client;
    std::string error;
    int disconnects = 0;
    client.onError.Add([&](std::string_view what) { error = what; });
    client.onDisconnect.Add([&](std::string_view) { ++disconnects; });
    // A local port where no server is expected to listen, so the connection is refused quickly.
    client.Connect("http://127.0.0.1:1/");
    ASSERT_TRUE(loop.RunUntil([&] { return !error.empty(); }));
    EXPECT_THAT(error, HasSubstr("connection refused"));
    EXPECT_EQ(client.State(), engine::SocketIoState::Closed);
    // The connection was never up, so its failure is reported through onError alone.
    EXPECT_EQ(disconnects, 0);
}

}  // namespace
