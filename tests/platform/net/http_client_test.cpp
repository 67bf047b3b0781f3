// HTTP against the node test peer: answers, error statuses, network errors, redirects, limits and TLS.
#include "platform/net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <map>

#include "platform/net/net_test_wait.h"
#include "support/peers/peer_process.h"
#include "support/peers/test_certificates.h"

namespace {

using platform::HttpClient;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;
using testing::HasSubstr;
using testing::Not;

// Sends one request and polls until its answer comes, for at most the ten seconds PollUntil waits
// by default. The client must have nothing else in flight, since exactly one completion is
// expected and its id must be the one Send returned.
HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    const auto id = client.Send(std::move(request));
    std::vector<platform::HttpCompletion> done;
    EXPECT_TRUE(net_test::PollUntil([&] { client.Poll(done); }, [&] { return !done.empty(); }));
    EXPECT_EQ(done.size(), 1u);
    // EXPECT does not leave the function, so a wait that ran out gets here with an empty list, and
    // front() would be undefined. The test is already marked failed.
    if (done.empty()) return {};
    EXPECT_EQ(done.front().id, id);
    return std::move(done.front().response);
}

HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

// A loopback port that nothing listens on.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port makes bind pick a free one, and getsockname then writes its number back into
    // address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "no free port";
    }
    // The socket never listened, so once it is closed a connect to its port is refused. The number
    // outlives it in address, in network byte order until ntohs turns it.
    close(fd);
    return ntohs(address.sin_port);
}

// One peer process serves the whole suite, while gtest builds a new fixture, and so a new client,
// for each test. A transfer left in flight by one test cannot complete in the next.
class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { peer = new testing_support::PeerProcess(); }
    static void TearDownTestSuite() { delete peer; }
    static testing_support::PeerProcess* peer;
    HttpClient client;
};
testing_support::PeerProcess* HttpClientTest::peer = nullptr;

// The peer's /echo answers with JSON that describes the request it received, so these checks look
// at what really went over the wire.
TEST_F(HttpClientTest, GetAndPostCarryHeadersQueryAndBody) {
    HttpRequest get = Get(peer->Http("/echo?kingdom=North"));
    get.headers = {{"x-access-token", "secret"}, {"x-second", "2"}};
    const HttpResponse got = Fetch(client, get);
    EXPECT_FALSE(got.networkError) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_THAT(got.body, HasSubstr(R"("method":"GET")"));
    // One substring spans both headers, so it also fails when they arrive swapped or with another
    // header between them.
    EXPECT_THAT(got.body, HasSubstr(R"("x-access-token":"secret","x-second":"2")")) << "headers in order";
    EXPECT_THAT(got.body, HasSubstr(R"("kingdom":"North")"));
    EXPECT_EQ(platform::FindHeader(got.headers, "Content-Type"), "application/json");

    HttpRequest post = Get(peer->Http("/echo"));
    post.method = HttpMethod::Post;
    post.body = R"({"plot":"rural_7"})";
    post.contentType = "application/json";
    const HttpResponse posted = Fetch(client, post);
    EXPECT_THAT(posted.body, HasSubstr(R"("method":"POST")"));
    EXPECT_THAT(posted.body, HasSubstr(R"("content-type":"application/json")"));
    // The peer puts the body inside a JSON string of its own, so the quotes that were sent come
    // back with a backslash before each.
    EXPECT_THAT(posted.body, HasSubstr(R"("body":"{\"plot\":\"rural_7\"}")"));
}

// A 4xx or 5xx is still a complete answer: networkError stays false, and status, body and headers
// must all reach the caller.
TEST_F(HttpClientTest, AnErrorStatusIsNoNetworkErrorAndKeepsItsBody) {
    for (const long status : {400L, 404L, 500L}) {
        const HttpResponse response = Fetch(client, Get(peer->Http("/status/" + std::to_string(status))));
        EXPECT_FALSE(response.networkError);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "body of " + std::to_string(status));
        EXPECT_EQ(platform::FindHeader(response.headers, "x-peer"), "status");
    }
}

TEST_F(HttpClientTest, BinaryBodiesArriveWhole) {
    const HttpResponse response = Fetch(client, Get(peer->Http("/bytes")));
    ASSERT_EQ(response.body.size(), 256u);
    // Where char is signed, byte 200 would compare as -56 without the cast. Starting at byte 0
    // also catches a body handled as a zero-terminated string.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(static_cast<unsigned char>(response.body[i]), i);
}

TEST_F(HttpClientTest, NetworkErrorsSayWhatHappened) {
    struct Case {
        std::string url;
        double timeout;
        std::size_t limit;
        std::string error;
    };
    // The last four cases depend on the peer: a 3000 ms answer against a 0.3 s timeout, 5000 bytes
    // against a limit of 1000, and endless redirects. The chunked answer carries no
    // Content-Length, so there the limit has to be kept by counting what arrives.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5.0, 1024, "connection refused"},
        {"http://no-such-host.invalid/", 5.0, 1024, "host name not found"},
        {"ftp://127.0.0.1/file", 5.0, 1024, "bad address"},
        {"not an address", 5.0, 1024, "bad address"},
        {peer->Http("/slow?ms=3000"), 0.3, 1024, "timed out"},
        {peer->Http("/big?bytes=5000"), 5.0, 1000, "too large"},
        {peer->Http("/big?bytes=5000&chunked=1"), 5.0, 1000, "too large"},
        {peer->Http("/loop"), 5.0, 1024, "too many redirects"},
    };
    for (const auto& c : cases) {
        HttpRequest request = Get(c.url);
        request.timeoutSeconds = c.timeout;
        request.maxBodyBytes = c.limit;
        const HttpResponse response = Fetch(client, request);
        EXPECT_TRUE(response.networkError) << c.url;
        // The status is zero even where the peer did answer, as for /big, so callers can't take a
        // cut-off answer for a good one.
        EXPECT_EQ(response.status, 0) << c.url;
        EXPECT_THAT(response.error, HasSubstr(c.error)) << c.url;
    }
    HttpRequest injected = Get(peer->Http("/echo"));
    // Written out as it is, this value would end its own header line and start a second one named
    // x-admin, so the request has to be refused.
    injected.headers = {{"x-access-token", "a\r\nx-admin: 1"}};
    const HttpResponse refused = Fetch(client, injected);
    EXPECT_TRUE(refused.networkError);
    EXPECT_THAT(refused.error, HasSubstr("line break")) << "a header value cannot add a header";

    // The limit is inclusive: a body of 1000 bytes passes a limit of 1000.
    HttpRequest fits = Get(peer->Http("/big?bytes=1000"));
    fits.maxBodyBytes = 1000;
    EXPECT_EQ(Fetch(client, fits).body.size(), 1000u);
}

// Send only starts a transfer. Even an address that cannot be parsed counts as in flight until
// Poll hands over its failure, so a caller can store the id before any result shows up.
TEST_F(HttpClientTest, NothingCompletesInsideSendEvenAFailure) {
    client.Send(Get("not an address"));
    std::vector<platform::HttpCompletion> done;
    EXPECT_EQ(client.InFlight(), 1u);
    client.Poll(done);
    EXPECT_EQ(done.size(), 1u);
    const auto id = client.Send(Get(peer->Http("/slow?ms=200")));
    client.Cancel(id);
    done.clear();
    // The condition is never true, so this polls for the full 0.4 s, twice the peer's 200 ms
    // delay. A completion that slipped past Cancel would have arrived by then.
    net_test::PollUntil([&] { client.Poll(done); }, [] { return false; }, 0.4);
    EXPECT_TRUE(done.empty()) << "a cancelled transfer never completes";
}

TEST_F(HttpClientTest, TheTokenFollowsARedirectOnlyToTheSameOrigin) {
    const std::string sameHost = peer->Http("/redirect?to=/echo");
    // localhost is the same server under another host name: another origin.
    const std::string otherHost = peer->Http("/redirect?to=" + peer->Origin("http", "localhost") + "/echo");
    // Two hops, away to localhost and back to the first origin. The inner "?to=" is written
    // %3Fto%3D so that it stays part of the first redirect's target. Coming back must not bring
    // the token back.
    const std::string otherAndBack =
        peer->Http("/redirect?to=" + peer->Origin("http", "localhost") + "/redirect%3Fto%3D" + peer->Http("/echo"));
    for (const auto& [url, keeps] :
         std::map<std::string, bool>{{sameHost, true}, {otherHost, false}, {otherAndBack, false}}) {
        HttpRequest request = Get(url);
        request.headers = {{"x-access-token", "secret"}};
        const HttpResponse response = Fetch(client, request);
        EXPECT_EQ(response.status, 200) << url << " " << response.error;
        EXPECT_THAT(response.finalUrl, HasSubstr("/echo"));
        // The final /echo repeats the headers it received, so "secret" in the body means that the
        // token was sent on the last hop.
        if (keeps) {
            EXPECT_THAT(response.body, HasSubstr("secret")) << url;
        } else {
            EXPECT_THAT(response.body, Not(HasSubstr("secret"))) << url;
        }
    }
}

// The peer redirects with the code asked for, and /echo reports the method of the request that
// follows, so the check sees the client's choice after the redirect and not the first POST.
TEST_F(HttpClientTest, A303TurnsAPostIntoAGetWhileA307KeepsIt) {
    for (const auto& [code, method] : std::map<int, std::string>{{303, "GET"}, {307, "POST"}}) {
        HttpRequest request = Get(peer->Http("/redirect?code=" + std::to_string(code) + "&to=/echo"));
        request.method = HttpMethod::Post;
        request.body = "a=1";
        request.contentType = "application/x-www-form-urlencoded";
        const HttpResponse response = Fetch(client, request);
        EXPECT_THAT(response.body, HasSubstr("\"method\":\"" + method + "\"")) << code;
    }
}

class HttpsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The certificates come first because the peer's arguments name their files. Teardown runs
        // the other way: the peer stops before the files are removed, and the object that knows
        // their paths goes last.
        certificates = new testing_support::TestCertificates(testing_support::TestCertificates::Make());
        peer = new testing_support::PeerProcess({"--cert", certificates->serverCert, "--key", certificates->serverKey});
    }
    static void TearDownTestSuite() {
        delete peer;
        certificates->Remove();
        delete certificates;
    }
    static testing_support::TestCertificates* certificates;
    static testing_support::PeerProcess* peer;
};
testing_support::TestCertificates* HttpsTest::certificates = nullptr;
testing_support::PeerProcess* HttpsTest::peer = nullptr;

TEST_F(HttpsTest, AGoodChainPassesAWrongHostOrUnknownIssuerIsRefused) {
    HttpClient trusting({certificates->authority});
    HttpClient other({certificates->otherAuthority});
    HttpClient systemOnly;
    const HttpResponse good = Fetch(trusting, Get(peer->Origin("https", "localhost") + "/echo"));
    EXPECT_FALSE(good.networkError) << good.error;
    EXPECT_EQ(good.status, 200);

    // The server and the trusted authority are the same as in the good case and only the host in
    // the address differs, so the host name check alone causes this refusal.
    const HttpResponse wrongHost = Fetch(trusting, Get(peer->Origin("https", "127.0.0.1") + "/echo"));
    EXPECT_TRUE(wrongHost.networkError);
    EXPECT_THAT(wrongHost.error, HasSubstr("TLS refused"));
    // Here the host is the right one and only the issuer is in question: one client is given
    // another authority, the other is given none.
    for (HttpClient* untrusting : {&other, &systemOnly}) {
        const HttpResponse unknown = Fetch(*untrusting, Get(peer->Origin("https", "localhost") + "/echo"));
        EXPECT_TRUE(unknown.networkError);
        EXPECT_THAT(unknown.error, HasSubstr("TLS refused"));
        EXPECT_TRUE(unknown.body.empty());
    }
}

}  // namespace
