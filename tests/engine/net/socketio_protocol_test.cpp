// The socket.io client's protocol on a hand-driven wire and a stepped clock: the handshake of both revisions,
// events, acknowledgements, heartbeats, refused frames and handlers whose owners go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/net/fake_transport.h"
#include "engine/net/socketio_client.h"
#include "platform/system/clock.h"

namespace {

using engine::EngineIoRevision;
using engine::SocketIoClient;
using engine::SocketIoEvent;
using engine::SocketIoState;
using testing::ElementsAre;
using testing::HasSubstr;

// The leading 0 marks an Engine.IO open packet. Its times are in milliseconds: a ping every 1000
// and a tolerance of 500, which the heartbeat test adds up to 1.5 seconds of allowed silence.
const std::string kOpen = R"(0{"sid":"e1","upgrades":[],"pingInterval":1000,"pingTimeout":500,"maxPayload":1000000})";

// An empty owner for On and BindTo. Destroying it is what has to silence the handlers tied to it.
struct Owner : engine::detail::Tracked {};

// Each test below runs once per revision, so expectations that differ between the two are chosen
// through V3().
class SocketIoProtocolTest : public ::testing::TestWithParam<EngineIoRevision> {
protected:
    // The recorders are attached to this first client only. A test that builds another client has
    // to add the handlers it wants again, because they go with the old one.
    SocketIoProtocolTest() {
        engine::ResetFaultCount();
        settings.revision = GetParam();
        settings.connectSeconds = 5.0;
        // The fixture keeps its own share of the wire that the transport works on, so a test can
        // queue frames and read what was sent even after the client has been destroyed.
        client = std::make_unique<SocketIoClient>(std::make_unique<net_test::FakeTransport>(wire), clock, settings);
        client->onConnect.Add([this] { ++connects; });
        client->onDisconnect.Add([this](std::string_view reason) { disconnects.emplace_back(reason); });
        client->onError.Add([this](std::string_view what) { errors.emplace_back(what); });
    }
    // A destructor's body runs before the members are destroyed, so this counts the faults of the
    // test itself, not those raised while the client is torn down.
    ~SocketIoProtocolTest() override { EXPECT_EQ(engine::FaultCount(), 0); }

    bool V3() const { return GetParam() == EngineIoRevision::V3; }
    // Push only queues the frame; the handlers run inside Poll. Nothing is touched after Poll, so
    // a handler may destroy the client during this call.
    void Receive(std::string frame) {
        wire->Push(std::move(frame));
        client->Poll();
    }
    // Brings the client to the connected state, and serves again after a close to reconnect the
    // same client. A failed ASSERT here leaves only Join, not the calling test.
    void Join() {
        client->Connect("http://game.test/", {{"user_id", "a b"}, {"kingdomname", "N\xc3\xb6rd/Land&x=1"}});
        // The transport's own opening is queued ahead of the open packet, and the one Poll inside
        // Receive takes both in that order.
        wire->incoming.push_back({platform::WebSocketEvent::Kind::Open, {}});
        Receive(kOpen);
        Receive(V3() ? "40" : R"(40{"sid":"n1"})");
        ASSERT_TRUE(client->Connected());
        // Revision 4 has sent its "40" by now. Clearing it lets a test compare the wire with
        // exactly the frames it caused.
        wire->sent.clear();
    }

    platform::SteppedClock clock;
    std::shared_ptr<net_test::Wire> wire = std::make_shared<net_test::Wire>();
    engine::SocketIoSettings settings;
    std::unique_ptr<SocketIoClient> client;
    int connects = 0;
    std::vector<std::string> disconnects;
    std::vector<std::string> errors;
};

INSTANTIATE_TEST_SUITE_P(BothRevisions, SocketIoProtocolTest,
                         testing::Values(EngineIoRevision::V3, EngineIoRevision::V4),
                         [](const auto& info) { return info.param == EngineIoRevision::V3 ? "V3" : "V4"; });

TEST_P(SocketIoProtocolTest, JoinsTheNamespaceOfItsRevisionWithAnEncodedQuery) {
    client->Connect("https://game.test/", {{"user_id", "a b"}, {"kingdomname", "N\xc3\xb6rd/Land&x=1"}});
    // The https scheme becomes wss, and values are escaped byte by byte: the two UTF-8 bytes of
    // the o-umlaut give %C3%B6. Escaping "/", "&" and "=" keeps "Land&x=1" one value instead of
    // starting a new parameter x.
    EXPECT_EQ(wire->url, std::string("wss://game.test/socket.io/?EIO=") + (V3() ? "3" : "4") +
                             "&transport=websocket&user_id=a%20b&kingdomname=N%C3%B6rd%2FLand%26x%3D1");
    EXPECT_EQ(client->State(), SocketIoState::Connecting);
    Receive(kOpen);
    EXPECT_EQ(wire->sent, V3() ? std::vector<std::string>{} : std::vector<std::string>{"40"})
        << "revision 4 asks for the namespace; revision 3 is joined by the server";
    EXPECT_EQ(connects, 0);
    wire->Push(V3() ? "40" : R"(40{"sid":"n1"})");
    EXPECT_EQ(connects, 0) << "nothing is told before Poll";
    client->Poll();
    EXPECT_EQ(connects, 1);
    // The session id is the one from the namespace answer. Revision 3 sends a bare "40", so it
    // stays empty, and the "e1" of the open packet is not shown in its place.
    EXPECT_EQ(client->SessionId(), V3() ? "" : "n1");
    EXPECT_TRUE(errors.empty());
}

TEST_P(SocketIoProtocolTest, EventsReachTheirHandlersWithTheRawTextOfEachArgument) {
    Join();
    std::vector<std::string> seen;
    // The handlers capture locals by reference. That holds because they run only inside Poll, and
    // no Poll follows the end of the test body.
    client->On("getresources", [&](const SocketIoEvent& event) {
        seen.emplace_back(event.Name());
        for (const auto arg : event.Args()) seen.emplace_back(arg);
        // Arg and Args give the JSON text as it stood in the frame, quotes and escapes included,
        // while StringArg decodes it: the same argument is expected once with a backslash and n,
        // and once with a real line break.
        seen.push_back(event.StringArg(1).value_or("?"));
        seen.emplace_back(event.Arg(7));  // past the end: logged, empty
        EXPECT_FALSE(event.WantsReply());
    });
    std::string escapedName;
    client->On("a\"b", [&](const SocketIoEvent& event) { escapedName = event.Name(); });
    // In "42", 4 is a message and 2 an event. The first array item is the event's name and is not
    // counted among the arguments, so the object is argument 0 and the string argument 1.
    Receive(R"(42["getresources",{"gold":5,"note":"<b>x</b>"},"line\nbreak",[1,2]])");
    // Handlers are found by the decoded name, so the escaped quote in the frame matches the plain
    // one given to On.
    Receive(R"(42["a\"b"])");
    Receive(R"(42["nobody listens",1])");
    EXPECT_THAT(seen, ElementsAre("getresources", R"({"gold":5,"note":"<b>x</b>"})", R"("line\nbreak")", "[1,2]",
                                  "line\nbreak", ""));
    EXPECT_EQ(escapedName, "a\"b");
    client->Off("getresources");
    Receive(R"(42["getresources",{}])");
    // Six entries came from the first frame: the name, three raw arguments, the decoded string and
    // the empty one past the end. A handler still attached after Off would have added more.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_TRUE(wire->sent.empty()) << "an event that asks for nothing is not answered";
}

// The defaults differ from every value in the frame, so a field that was left alone can be told
// from one that was written.
struct PushedGold {
    std::int64_t gold = 7;
    std::string note = "kept";
};
VH_JSON_FIELDS(PushedGold, gold, note)

// The frame's decoder checks only the shape of the argument list, so an argument that is not JSON reaches the
// handler; every way of reading it must still refuse it and change nothing, and leave its neighbours readable.
TEST_P(SocketIoProtocolTest, AnArgumentThatIsNotJsonIsRefusedWhenItIsRead) {
    Join();
    std::vector<std::string> seen;
    PushedGold fromBad;
    PushedGold fromGood;
    // Starts as true so that the test also fails if the handler never runs.
    bool badRead = true;
    client->On("getresources", [&](const SocketIoEvent& event) {
        badRead = event.ReadArg(0, fromBad).ok;
        EXPECT_TRUE(event.ReadArg(1, fromGood));
        EXPECT_FALSE(event.ReadArg(5, fromGood)) << "past the end";
        seen.emplace_back(event.Arg(0));
        for (const auto arg : event.Args()) seen.emplace_back(arg);
    });
    // The first argument breaks off at a bare x after a valid gold of 5, so a reader that stored
    // fields as it went would leave 5 in fromBad instead of 7. The third holds an escape that JSON
    // does not know.
    Receive(R"(42["getresources",{"gold":5,"note":x},{"gold":9,"note":"<b>ok</b>"},["\q"]])");
    EXPECT_FALSE(badRead);
    EXPECT_EQ(fromBad.gold, 7);
    EXPECT_EQ(fromBad.note, "kept");
    EXPECT_EQ(fromGood.gold, 9);
    EXPECT_EQ(fromGood.note, "<b>ok</b>");
    // The first entry is Arg(0), the other three come from Args. Refused arguments read as empty
    // but keep their place, so the good one stays at index 1.
    EXPECT_THAT(seen, ElementsAre("", "", R"({"gold":9,"note":"<b>ok</b>"})", ""));
}

TEST_P(SocketIoProtocolTest, AcknowledgementsGoBothWays) {
    Join();
    std::vector<std::string> answer;
    // Arguments are handed over as JSON text and put into the frame unchanged, which is why the
    // string brings its own quotes. Asking for an answer adds an id after "42"; the first id is 0,
    // hence "420[".
    ASSERT_TRUE(client->Emit("getservertimestamp", {R"("user 1")", "2"}, [&](const SocketIoEvent& event) {
        for (const auto arg : event.Args()) answer.emplace_back(arg);
    }));
    EXPECT_THAT(wire->sent, ElementsAre(R"(420["getservertimestamp","user 1",2])"));
    // Reported as an error, and the entry waiting under id 0 must stay, since the next frame
    // answers it.
    Receive(R"(431[1])");  // an id nobody waits for
    EXPECT_EQ(errors.size(), 1u);
    Receive(R"(430[{"servertimestamp":1767225600000}])");
    EXPECT_THAT(answer, ElementsAre(R"({"servertimestamp":1767225600000})"));
    Receive(R"(430[2])");
    EXPECT_EQ(answer.size(), 1u) << "an acknowledgement is answered once";

    client->On("question", [](const SocketIoEvent& event) {
        if (event.Arg(0) == "1") event.Reply({R"("yes")", "{}"});
    });
    wire->sent.clear();
    // The ids 7, 8 and 9 come back after "43". Only the first question gets a Reply; the second
    // handler returns without one and the third event has no handler, and both are closed with an
    // empty list so the server does not wait on.
    Receive(R"(427["question",1])");
    Receive(R"(428["question",2])");
    Receive(R"(429["unheard"])");
    EXPECT_THAT(wire->sent, ElementsAre(R"(437["yes",{}])", "438[]", "439[]"))
        << "a question nobody answers still gets an empty answer";
}

TEST_P(SocketIoProtocolTest, EmitsWaitForTheNamespaceAndArgumentsMustBeJson) {
    client->Connect("ws://game.test", {});
    // Arguments are checked at the call, before anything is queued, so the bad one returns false
    // and never shows up among the frames sent later.
    EXPECT_FALSE(client->Emit("typinginkingdom", {"{not json"}));
    // True here means accepted, not sent: the namespace is not joined yet, and the frame must
    // appear only after the server's "40".
    EXPECT_TRUE(client->Emit("typinginkingdom", {R"({"user":"a"})"}));
    Receive(kOpen);
    EXPECT_EQ(wire->sent, V3() ? std::vector<std::string>{} : std::vector<std::string>{"40"});
    wire->sent.clear();
    Receive(V3() ? "40" : R"(40{"sid":"n1"})");
    EXPECT_THAT(wire->sent, ElementsAre(R"(42["typinginkingdom",{"user":"a"}])"));
    client->Disconnect();
    // Waiting is for a connection on its way. After Disconnect there is none, so Emit refuses
    // instead of queueing.
    EXPECT_FALSE(client->Emit("typinginkingdom", {}));
}

TEST_P(SocketIoProtocolTest, BadFramesAreReportedAndChangeNothing) {
    // The limits must be set before the client is built from them. They are small so that short
    // frames in the list can exceed both.
    settings.maxFrameBytes = 4096;
    settings.maxDepth = 16;
    client = std::make_unique<SocketIoClient>(std::make_unique<net_test::FakeTransport>(wire), clock, settings);
    client->onError.Add([this](std::string_view what) { errors.emplace_back(what); });
    Join();
    int calls = 0;
    client->On("x", [&](const SocketIoEvent&) { ++calls; });
    std::string acked;
    // This takes id 0, so the malformed answers "430" and "430{}" below aim at a live entry and
    // would use it up if they were accepted.
    client->Emit("ask", {}, [&](const SocketIoEvent& event) { acked = event.Arg(0); });
    wire->sent.clear();
    // Besides malformed frames the list holds a foreign namespace, a binary event, an oversized
    // id, 20 nested arrays against a depth of 16 and 5000 letters against 4096 bytes. The second
    // open packet and the second namespace answer are well formed but come at the wrong time.
    const std::vector<std::string> bad = {
        "",
        "9",
        "4",
        "47",
        "42",
        "42[",
        "42[]",
        "42[1]",
        R"(42{"x":1})",
        R"(42["x",])",
        "42[\"x\",\"\xff\"]",
        "43",
        "430",
        "430{}",
        "41x",
        R"(42/chat,["x"])",
        R"(451-["x",{"_placeholder":true,"num":0}])",
        R"(4299999999999999999999["x"])",
        "42[\"x\"," + std::string(20, '[') + std::string(20, ']') + "]",
        "42[\"x\",\"" + std::string(5000, 'a') + "\"]",
        kOpen,
        R"(0{"pingInterval":"soon"})",
        V3() ? "40" : R"(40{"sid":"again"})",
    };
    for (const auto& frame : bad) {
        const std::size_t before = errors.size();
        Receive(frame);
        // Exactly one error per frame: a silent drop fails here, and so does a frame reported
        // twice.
        EXPECT_EQ(errors.size(), before + 1) << frame;
        EXPECT_EQ(client->State(), SocketIoState::Connected) << frame;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(disconnects.empty());
    EXPECT_TRUE(wire->sent.empty());
    Receive(R"(42["x"])");
    Receive(R"(430["ok"])");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(acked, R"("ok")") << "the pending acknowledgement survived every bad frame";
}

TEST_P(SocketIoProtocolTest, AHeartbeatKeepsTheConnectionAndSilenceEndsIt) {
    Join();
    // Six intervals of the revision's heartbeat: the server pings (4), or the client does and the server pongs (3).
    for (int i = 0; i < 6; ++i) {
        // One full ping interval per step, so a heartbeat is due in each round.
        clock.Advance(1.0);
        client->Poll();
        if (V3()) {
            ASSERT_THAT(wire->sent, ElementsAre("2"));
            Receive("3");
        } else {
            Receive("2");
            ASSERT_THAT(wire->sent, ElementsAre("3"));
        }
        wire->sent.clear();
    }
    EXPECT_TRUE(client->Connected());
    // Still waiting when the connection ends. Its handler must not run at the close, nor for the
    // late "430[]" below.
    client->Emit("ask", {}, [](const SocketIoEvent&) { FAIL() << "an acknowledgement after the close"; });
    // The silence allowed is 1.0 + 0.5 = 1.5 seconds. 1.4 stays inside it; the 0.2 that follow
    // make 1.6 and end the connection.
    clock.Advance(1.4);
    client->Poll();
    EXPECT_TRUE(client->Connected()) << "within the interval and the timeout";
    clock.Advance(0.2);
    client->Poll();
    EXPECT_EQ(client->State(), SocketIoState::Closed);
    EXPECT_THAT(disconnects, ElementsAre("ping timeout"));
    EXPECT_GE(wire->closes, 1);
    Receive(R"(430[])");
    Receive(R"(42["x"])");
    EXPECT_EQ(disconnects.size(), 1u);
}

TEST_P(SocketIoProtocolTest, ClosesAreToldOnceWithTheirReason) {
    Join();
    // "41" is the server leaving the namespace, a different reason from the client's own
    // Disconnect or a lost transport.
    Receive("41");
    EXPECT_THAT(disconnects, ElementsAre("io server disconnect"));

    // The same client connects again and keeps its listeners, which is why the list of reasons
    // goes on growing.
    Join();
    client->Disconnect();
    EXPECT_THAT(wire->sent, ElementsAre("41"));
    EXPECT_EQ(disconnects.size(), 1u) << "not inside Disconnect";
    client->Poll();
    EXPECT_THAT(disconnects, ElementsAre("io server disconnect", "io client disconnect"));

    Join();
    wire->incoming.push_back({platform::WebSocketEvent::Kind::Closed, "connection lost: reset"});
    client->Poll();
    EXPECT_THAT(disconnects.back(), HasSubstr("transport close: connection lost"));

    client->Connect("ws://game.test", {});
    Receive(kOpen);
    // Poll is still running when this destroys its client, so the client may not touch its own
    // members after the handler. The fixture's recorder must have seen the message as well.
    client->onError.Add([&](std::string_view) { client.reset(); });  // the error handler may end the client
    Receive(R"(44{"message":"not authorized"})");
    ASSERT_EQ(client, nullptr);
    EXPECT_THAT(errors.back(), HasSubstr(R"(refused the namespace: {"message":"not authorized"})"));

    client = std::make_unique<SocketIoClient>(std::make_unique<net_test::FakeTransport>(wire), clock, settings);
    client->onError.Add([this](std::string_view what) { errors.emplace_back(what); });
    client->Connect("ws://game.test", {});
    // Six seconds pass the five of connectSeconds, and no open packet has come.
    clock.Advance(6.0);
    client->Poll();
    EXPECT_EQ(client->State(), SocketIoState::Closed);
    EXPECT_THAT(errors.back(), HasSubstr("connect timeout")) << "a connection never made is an error, no disconnect";
    EXPECT_EQ(disconnects.size(), 3u);
    EXPECT_EQ(client->State(), SocketIoState::Closed);
}

TEST_P(SocketIoProtocolTest, HandlersWhoseOwnerIsGoneAreDroppedAndAHandlerMayEndTheClient) {
    Join();
    auto owner = std::make_unique<Owner>();
    int ownerCalls = 0;
    int plainCalls = 0;
    client->On(*owner, "pushed", [&](const SocketIoEvent&) { ++ownerCalls; });
    client->On("pushed", [&](const SocketIoEvent&) { ++plainCalls; });
    // BindTo ties an acknowledgement to an owner in the way the owner overload of On ties a
    // listener.
    client->Emit("ask", {}, engine::BindTo(*owner, [&](const SocketIoEvent&) { ++ownerCalls; }));
    Receive(R"(42["pushed"])");
    owner.reset();
    Receive(R"(42["pushed"])");
    Receive(R"(430[])");
    EXPECT_EQ(ownerCalls, 1) << "neither the listener nor the acknowledgement of a gone owner runs";
    EXPECT_EQ(plainCalls, 2);

    // The handler removes the listener that is being run, so the dispatch has to bear its list
    // changing under it.
    client->On("off", [&](const SocketIoEvent&) { client->Off("off"); });
    client->On("end", [&](const SocketIoEvent&) { client.reset(); });
    Receive(R"(42["off"])");
    // Both frames are queued before one Poll. The first asks for an answer under id 1, so with its
    // client gone neither the automatic empty reply nor the frame behind it may be handled.
    wire->Push(R"(421["end"])");
    wire->Push(R"(42["pushed"])");
    client->Poll();
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(plainCalls, 2) << "nothing runs after the client is gone";
}

}  // namespace
