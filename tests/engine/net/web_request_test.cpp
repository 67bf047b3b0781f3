// The game's web requests through the hub, against the test peer; and the percent-encoding they rely on.
#include "engine/net/web_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/engine_loop.h"
#include "engine/net/url_encode.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "support/peers/peer_process.h"

namespace {

using engine::WebRequest;
using testing::HasSubstr;
using testing::Not;

TEST(UrlEncodeTest, EscapesEverythingButTheUnreservedCharacters) {
    EXPECT_EQ(engine::UrlEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(engine::UrlEncode("a b/c?d=e&f#g%+"), "a%20b%2Fc%3Fd%3De%26f%23g%25%2B");
    // Each byte is escaped by itself with upper-case hex digits, so one two-byte letter gives two
    // escapes and the line break gives %0A.
    EXPECT_EQ(engine::UrlEncode("\xc3\xb6\n"), "%C3%B6%0A");
    // Form bodies write a space as %20, not as a plus sign; keys are escaped like values, and an
    // empty value keeps its equals sign.
    EXPECT_EQ(engine::FormEncode({{"plot_id", "rural 7"}, {"b&c", "="}, {"empty", ""}}),
              "plot_id=rural%207&b%26c=%3D&empty=");
    // The address already has a query, so the new pair is joined with "&", and it goes before the
    // fragment, which would otherwise swallow it.
    EXPECT_EQ(engine::WithQuery("http://s/api?x=1#top", {{"min_x", "-3"}}), "http://s/api?x=1&min_x=-3#top");
    // Dots are unreserved and stay, but the slash is escaped, so the value cannot be read as a
    // path.
    EXPECT_EQ(engine::WithQuery("http://s/api", {{"a", "1"}, {"b", "../x"}}), "http://s/api?a=1&b=..%2Fx");
    EXPECT_EQ(engine::WithQuery("http://s/api", {}), "http://s/api");
}

// One peer process serves the whole suite, while each test gets a loop of its own, so no request
// of one test is in flight in the next.
class WebRequestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { peer = new testing_support::PeerProcess(); }
    static void TearDownTestSuite() { delete peer; }
    WebRequestTest() { engine::ResetFaultCount(); }
    ~WebRequestTest() override { EXPECT_EQ(engine::FaultCount(), 0); }

    // Sends, then turns the loop until the answer is in. Answers come only from the loop, so a
    // caller can still set things up after Send without missing one.
    void SendAndWait(const std::shared_ptr<WebRequest>& request) {
        request->Send();
        EXPECT_FALSE(request->IsDone()) << "no answer inside Send";
        ASSERT_TRUE(loop.RunUntil([&] { return request->IsDone(); }));
    }

    static testing_support::PeerProcess* peer;
    net_test::EngineLoop loop;
};
testing_support::PeerProcess* WebRequestTest::peer = nullptr;

TEST_F(WebRequestTest, FormsAndJsonArePostedWithTheirHeaders) {
    // The peer's echo page returns the request as JSON, with header names in lower case, so what
    // went over the wire is checked in the response text.
    auto form = WebRequest::PostForm(peer->Http("/echo"), {{"name", "Sir Knight"}, {"note", "a&b=c"}, {"z", "1"}});
    form->SetHeader("x-access-token", "secret");
    SendAndWait(form);
    EXPECT_FALSE(form->IsNetworkError());
    EXPECT_FALSE(form->IsHttpError());
    EXPECT_EQ(form->ResponseCode(), 200);
    EXPECT_THAT(form->Text(), HasSubstr(R"("body":"name=Sir%20Knight&note=a%26b%3Dc&z=1")"));
    EXPECT_THAT(form->Text(), HasSubstr(R"("content-type":"application/x-www-form-urlencoded")"));
    EXPECT_THAT(form->Text(), HasSubstr(R"("x-access-token":"secret")"));

    auto json = WebRequest::PostJson(peer->Http("/echo"), R"({"step":3})");
    SendAndWait(json);
    EXPECT_THAT(json->Text(), HasSubstr(R"("content-type":"application/json")"));
    // The body is itself a string inside the echoed JSON, hence the backslashes before its quotes.
    EXPECT_THAT(json->Text(), HasSubstr(R"("body":"{\"step\":3}")"));

    auto bytes = WebRequest::Get(peer->Http("/bytes"));
    SendAndWait(bytes);
    ASSERT_EQ(bytes->Bytes().size(), 256u);
    // Bytes gives the body as raw data: 255 is no valid UTF-8 byte and must arrive unchanged.
    EXPECT_EQ(bytes->Bytes()[255], std::byte{255});
}

TEST_F(WebRequestTest, AnErrorStatusAndANetworkErrorAreToldApart) {
    // Three outcomes side by side: a server that answers with an error, a connection that cannot
    // be made, and an address that cannot be parsed. Only the first has a status and a body.
    auto missing = WebRequest::Get(peer->Http("/status/404"));
    auto refused = WebRequest::Get("http://127.0.0.1:1/");
    auto badAddress = WebRequest::Get("://nowhere");
    missing->Send();
    refused->Send();
    badAddress->Send();
    EXPECT_FALSE(badAddress->IsDone()) << "not even a bad address is answered inside Send";
    EXPECT_EQ(loop.hub.InFlight(), 3u);
    ASSERT_TRUE(loop.RunUntil([&] { return missing->IsDone() && refused->IsDone() && badAddress->IsDone(); }));
    EXPECT_EQ(loop.hub.InFlight(), 0u) << "failures are answers too";
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_FALSE(missing->IsNetworkError());
    EXPECT_EQ(missing->ResponseCode(), 404);
    EXPECT_EQ(missing->Text(), "body of 404");
    // A network error has no response, so its code is 0 and the cause is in Error. The two error
    // flags are never set together here.
    for (const auto& failed : {refused, badAddress}) {
        EXPECT_TRUE(failed->IsNetworkError());
        EXPECT_FALSE(failed->IsHttpError());
        EXPECT_EQ(failed->ResponseCode(), 0);
        EXPECT_FALSE(failed->Error().empty());
    }
}

class Fetcher : public engine::Component {
public:
    // The url is taken by value so that it lives in the coroutine's frame; a reference could
    // outlive the caller's temporary.
    engine::Task FetchCor(std::string url) {
        auto request = WebRequest::Get(std::move(url));
        request->Send();
        // Suspends the task until the request is done, and the frame's own pointer keeps the
        // request alive meanwhile. Text is read only after that.
        co_await engine::OperationEnd{request};
        answer = request->Text();
    }
    std::string answer;
};

TEST_F(WebRequestTest, AFrameTaskAwaitsItsAnswerAndADroppedRequestIsCancelled) {
    engine::Object* root = nullptr;
    // root is filled in by the scene's builder, not by registering the scene, so frames are run
    // before it is used.
    loop.engine.GetWorld().RegisterScene(0, "test", [&](engine::Scene& scene) { root = &scene.CreateRoot("root"); });
    loop.engine.GetWorld().LoadScene(0);
    loop.Frame();
    loop.Frame();
    ASSERT_NE(root, nullptr);
    auto& fetcher = root->AddComponent<Fetcher>();
    fetcher.StartTask(fetcher.FetchCor(peer->Http("/status/201")));
    EXPECT_TRUE(fetcher.answer.empty());
    ASSERT_TRUE(loop.RunUntil([&] { return !fetcher.answer.empty(); }));
    EXPECT_EQ(fetcher.answer, "body of 201");

    auto dropped = WebRequest::Get(peer->Http("/slow?ms=100"));
    dropped->Send();
    // This is the caller's last pointer. The hub must not keep the request alive by itself, so its
    // count falls to 0 at once.
    dropped.reset();
    EXPECT_EQ(loop.hub.InFlight(), 0u) << "a dropped request waits for nothing";
    // 0.3 seconds outlast the 100 milliseconds of the slow page, so the late answer would fall
    // within this run.
    loop.RunFor(0.3);  // the answer comes for nobody, and harms nothing

    auto sentTwice = WebRequest::Get(peer->Http("/echo"));
    sentTwice->Send();
    // A second Send must neither raise a fault, which the fixture's destructor would count, nor
    // spoil the first one's answer.
    sentTwice->Send();
    ASSERT_TRUE(loop.RunUntil([&] { return sentTwice->IsDone(); }));
    EXPECT_EQ(sentTwice->ResponseCode(), 200);
}

TEST_F(WebRequestTest, DownloadProgressFollowsTheBodyAsItComes) {
    auto request = WebRequest::Get(peer->Http("/trickle?bytes=200000&ms=400"));
    EXPECT_EQ(request->DownloadProgress(), 0.0f) << "nothing before it is sent";
    request->Send();
    // Also stops when the request is done, so a missed halfway point fails at the next check
    // instead of waiting for the time limit.
    ASSERT_TRUE(loop.RunUntil([&] { return request->DownloadProgress() >= 0.49f || request->IsDone(); }));
    ASSERT_FALSE(request->IsDone()) << "the second half waits on the server";
    // With half of the 200000 bytes in, progress has to rest near 0.5; the window of 0.49 to 0.51
    // leaves room for rounding.
    EXPECT_LE(request->DownloadProgress(), 0.51f);
    ASSERT_TRUE(loop.RunUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    EXPECT_EQ(request->Text().size(), 200000u);
}

TEST_F(WebRequestTest, TheTokenStaysWithItsOwnHostAcrossRedirects) {
    // The target is the same peer under the name localhost, which counts as another host. The echo
    // page lists the headers it got, so a token carried along would show in the text.
    auto request = WebRequest::Get(peer->Http("/redirect?to=" + peer->Origin("http", "localhost") + "/echo"));
    request->SetHeader("x-access-token", "secret");
    SendAndWait(request);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_THAT(request->Text(), Not(HasSubstr("secret")));
}

}  // namespace
