// WebSocket connections against the node test peer's echo at /raw: frames, headers, limits, closes and TLS.
#include "platform/net/websocket_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/net_test_wait.h"
#include "support/peers/peer_process.h"
#include "support/peers/test_certificates.h"

namespace {

using platform::WebSocketEvent;
using Kind = platform::WebSocketEvent::Kind;
using testing::HasSubstr;

// Collects a client's events until one of the wanted kind comes (or a Closed ends everything).
struct Connection {
    explicit Connection(const platform::TlsSettings& tls = {}) : client(platform::MakeWebSocketClient(tls)) {}
    // Poll appends to events and the whole list is searched, so an event from an earlier wait
    // satisfies this one too. Clear events before waiting for a second one of the same kind. A
    // Closed stops the polling early, and the final Has then makes the result false unless Closed
    // was wanted.
    bool WaitFor(Kind kind, double seconds = 10.0) {
        return net_test::PollUntil([&] { client->Poll(events); },
                                   [&] {
                                       for (const auto& event : events) {
                                           if (event.kind == kind || event.kind == Kind::Closed) return true;
                                       }
                                       return false;
                                   },
                                   seconds) &&
               Has(kind);
    }
    bool Has(Kind kind) const {
        return std::any_of(events.begin(), events.end(),
                           [kind](const WebSocketEvent& event) { return event.kind == kind; });
    }
    // For a Text event the data is the message, for a Closed it is the reason, which is why failed
    // waits print it.
    std::string Last() const { return events.empty() ? std::string() : events.back().data; }
    std::unique_ptr<platform::WebSocketClient> client;
    std::vector<WebSocketEvent> events;
};

class WebSocketClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { peer = new testing_support::PeerProcess(); }
    static void TearDownTestSuite() { delete peer; }
    // The query has to bring its own question mark, as in "?user_id=u1".
    std::string Raw(const std::string& query = "") const { return peer->Origin("ws", "127.0.0.1") + "/raw" + query; }
    static testing_support::PeerProcess* peer;
};
testing_support::PeerProcess* WebSocketClientTest::peer = nullptr;

TEST_F(WebSocketClientTest, TextGoesBothWaysWithHeadersAndQuery) {
    Connection connection;
    platform::WebSocketOptions options;
    options.headers = {{"x-kingdom", "North"}};
    connection.client->Connect(Raw("?user_id=u1"), options);
    // The handshake cannot have finished here, as nothing has been polled yet. The client has to
    // hold the text and send it once the connection is open.
    connection.client->SendText("queued before the handshake");
    EXPECT_TRUE(connection.events.empty());
    ASSERT_TRUE(connection.WaitFor(Kind::Open)) << connection.Last();
    ASSERT_TRUE(connection.WaitFor(Kind::Text));
    EXPECT_EQ(connection.Last(), "queued before the handshake");

    // Without this the Text event from the first echo would end the next wait at once, and Last
    // could still give the old message.
    connection.events.clear();
    // The peer does not echo this word but answers with the headers and query it saw in the
    // handshake.
    connection.client->SendText("headers");
    ASSERT_TRUE(connection.WaitFor(Kind::Text));
    EXPECT_THAT(connection.Last(), HasSubstr(R"("x-kingdom":"North")"));
    EXPECT_THAT(connection.Last(), HasSubstr(R"("user_id":"u1")"));

    connection.events.clear();
    connection.client->Close();
    EXPECT_TRUE(connection.events.empty()) << "nothing is told inside Close";
    ASSERT_TRUE(connection.WaitFor(Kind::Closed));
    EXPECT_THAT(connection.Last(), HasSubstr("closed by the client"));
}

// Both cases first get a message of exactly 4096 bytes through, so the limit is shown to be
// inclusive. Then one breaks it with 5000 bytes and the other has the peer close with code 4001.
TEST_F(WebSocketClientTest, ATooLargeMessageOrAServerCloseEndsTheConnection) {
    struct Case {
        std::string send;
        std::string reason;
    };
    for (const auto& c : {Case{"big:5000", "larger than 4096"}, Case{"close", "4001 asked to"}}) {
        Connection connection;
        platform::WebSocketOptions options;
        options.maxMessageBytes = 4096;
        connection.client->Connect(Raw(), options);
        ASSERT_TRUE(connection.WaitFor(Kind::Open));
        // A text "big:N" makes the peer send back a message of N bytes, so it is the incoming size
        // that is limited here.
        connection.client->SendText("big:4096");
        ASSERT_TRUE(connection.WaitFor(Kind::Text)) << "a message at the limit passes";
        EXPECT_EQ(connection.Last().size(), 4096u);
        connection.client->SendText(c.send);
        ASSERT_TRUE(connection.WaitFor(Kind::Closed));
        EXPECT_THAT(connection.Last(), HasSubstr(c.reason));
        // Sending after the end must be harmless: the count taken here may not grow during the
        // full 0.1 s of polling below, whose condition is never true.
        const std::size_t count = connection.events.size();
        connection.client->SendText("after the end");
        net_test::PollUntil([&] { connection.client->Poll(connection.events); }, [] { return false; }, 0.1);
        EXPECT_EQ(connection.events.size(), count) << "nothing follows Closed";
    }
}

TEST_F(WebSocketClientTest, AddressesThatCannotWorkAreReportedByPoll) {
    // A wrong scheme, a missing host, a user name in the address and a port where no server is
    // expected. They all fail alike: nothing is told inside Connect, then Poll brings a Closed
    // with no Open before it.
    for (const std::string url : {"http://127.0.0.1/raw", "ws://", "ws://user@127.0.0.1/", "ws://127.0.0.1:1/raw"}) {
        Connection connection;
        connection.client->Connect(url, {});
        EXPECT_TRUE(connection.events.empty());
        EXPECT_TRUE(connection.WaitFor(Kind::Closed)) << url;
        EXPECT_FALSE(connection.Has(Kind::Open)) << url;
    }
}

TEST(WebSocketTlsTest, AGoodChainPassesAWrongHostOrUnknownIssuerIsRefused) {
    const auto certificates = testing_support::TestCertificates::Make();
    testing_support::PeerProcess peer({"--cert", certificates.serverCert, "--key", certificates.serverKey});
    struct Case {
        std::string authority;
        std::string host;
        bool opens;
    };
    // Against the first case, the second changes only the host and the third only the authority,
    // so each of these refusals has a single cause.
    const std::vector<Case> cases = {
        {certificates.authority, "localhost", true},
        {certificates.authority, "127.0.0.1", false},
        {certificates.otherAuthority, "localhost", false},
        {"", "localhost", false},
    };
    for (const auto& c : cases) {
        // The trusted authority is given when the client is made, so each case needs a connection
        // of its own.
        Connection connection({c.authority});
        connection.client->Connect(peer.Origin("wss", c.host) + "/raw", {});
        if (c.opens) {
            ASSERT_TRUE(connection.WaitFor(Kind::Open)) << connection.Last();
            connection.client->SendText("over TLS");
            ASSERT_TRUE(connection.WaitFor(Kind::Text));
            EXPECT_EQ(connection.Last(), "over TLS");
        } else {
            EXPECT_TRUE(connection.WaitFor(Kind::Closed)) << c.host;
            EXPECT_FALSE(connection.Has(Kind::Open)) << c.host << " " << c.authority;
            EXPECT_THAT(connection.Last(), HasSubstr("TLS refused"));
        }
    }
    certificates.Remove();
}

}  // namespace
