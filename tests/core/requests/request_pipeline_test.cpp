// The request pipeline: what each entry point shows, when a callback runs, and every popup of its ladder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/frame/game_manager.h"
#include "core/support/pipeline_fixture.h"
#include "engine/engine.h"

namespace {

using core::DashboardManager;

enum class Entry { TextGet, Get, Form, FormOld, Json, JsonOld };

void Send(DashboardManager& pipeline, Entry entry, const std::string& url,
          std::function<void(const std::string&)> done) {
    switch (entry) {
        case Entry::TextGet:
            return pipeline.GetAPIRequestFiringVessaAction(url, "token", "x-access-token", std::move(done));
        case Entry::Get:
            return pipeline.GetRequest(url, "token", "x-access-token", std::move(done));
        case Entry::Form:
            return pipeline.SendRequestMaster(url, "x-access-token", "token", {{"a", "1"}}, std::move(done));
        case Entry::FormOld:
            return pipeline.SendRequestMasterOld(url, "x-access-token", "token", {{"a", "1"}}, std::move(done));
        case Entry::Json:
            return pipeline.SendRequestRaw(url, "", "", "{}", std::move(done));
        case Entry::JsonOld:
            return pipeline.SendRequestRawOld(url, "", "", "{}", std::move(done));
    }
}

class RequestPipelineTest : public core_test::PipelineTest {};

// One row for each popup the ladder can give: the entry point, the answer, what the player then sees.
TEST_F(RequestPipelineTest, EveryFailureReachesThePlayerByItsPopup) {
    struct Case {
        Entry entry;
        std::string body;
        int status;
        std::string text;    // the info popup's text, or the confirm popup's when `confirm`
        std::string button;  // the info popup's button
        bool confirm = false;
        bool savedAccount = true;
    };
    const std::string suspended = "Contact to admin as Your account is suspended by admin!";
    const std::string empty = "Could not get any response from server!\nTRY RELOADING..";
    const Case cases[] = {
        {Entry::TextGet, "", 500, empty, "Reload"},  // the HTTP error's popup, then the ladder's empty answer
        {Entry::Get, R"({"success":false})", 200, empty, "Reload"},
        {Entry::Get, R"({"success":false,"message":"Failed to authenticate token."})", 200,
         "Failed to authenticate token.", "Restart"},
        // Nobody to log out: the player signed in by hand and saved nothing.
        {Entry::Get, R"({"success":false,"message":"Failed to authenticate token."})", 200, "", "", false, false},
        {Entry::Form, R"({"success":false,"message":"Not enough gold"})", 200, "Not enough gold", "Ok"},
        {Entry::Form, R"({"success":false,"message":")" + suspended + R"("})", 200, suspended, "Ok"},
        {Entry::FormOld, R"({"success":false,"message":")" + suspended + R"("})", 200, suspended, "", true},
        {Entry::FormOld, R"({"success":false,"message":"Invalid credentials entered!"})", 200,
         "Invalid credentials entered!", "Restart"},
        {Entry::Json, "not json at all", 200, empty, "Reload"},
        {Entry::JsonOld, R"({"success":false,"message":"<b>Refused</b>"})", 200, "<b>Refused</b>", "Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        SaveAccount(c.savedAccount);
        bool called = false;
        Send(Pipeline(), c.entry, Answer(c.body, c.status), [&](const std::string&) { called = true; });
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(called) << "a refused request calls nobody";
        if (c.text.empty()) {
            EXPECT_FALSE(popups->InfoShown() || popups->ConfirmShown());
            continue;
        }
        if (c.confirm) {
            EXPECT_TRUE(popups->ConfirmShown());
            EXPECT_EQ(ConfirmText(), c.text);
        } else {
            EXPECT_TRUE(popups->InfoShown());
            EXPECT_EQ(InfoText(), c.text);
            EXPECT_EQ(InfoButton(), c.button);
            EXPECT_FALSE(popups->infoPopUpText->style.markup) << "the server's words are drawn literally";
        }
        EXPECT_FALSE(popups->ProgressShown());
        popups->infoButton->Click();  // Reload and Restart lead elsewhere; here they only close
    }
}

TEST_F(RequestPipelineTest, TransportErrorsNameTheirEntryPointAndPath) {
    struct Case {
        Entry entry;
        std::string network;  // the popup of no answer at all
        std::string http;     // the popup of an error status (before the answer's path)
        std::string button;
    };
    const Case cases[] = {
        {Entry::TextGet, "Network Error. \nPlease Reload the Game..", "HTTP Error. \nPlease Reload the Game..",
         "Reload"},
        {Entry::Get, "Network error!api/x", "isHttpError! ", "Reload"},
        {Entry::Form, "Is network error!api/x", "Is http error!", "Reload"},
        {Entry::FormOld, "Is network error api/x", "Is http error ", "Reload"},
        {Entry::Json, "isNetworkErrorapi/x", "isNetworkError", "Reload"},
        {Entry::JsonOld, "ISHTTPError: api/x", "ISHTTPError: ", "Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        // Nothing listens at the base: the transport popup, then the empty body's, which is the one left up.
        StringConstants::PRODUCTION_BASE_URL = "http://127.0.0.1:1/";
        shown.clear();
        Send(Pipeline(), c.entry, "http://127.0.0.1:1/api/x", [](const std::string&) {});
        ASSERT_TRUE(Settle());
        EXPECT_THAT(shown, testing::ElementsAre(c.network, "Could not get any response from server!\nTRY RELOADING.."));
        popups->infoButton->Click();

        // An error status whose body reports success: the transport popup stays, and the body is still used.
        StringConstants::PRODUCTION_BASE_URL = peer->Http("/");
        const std::string url = Answer(R"({"success":true})", 503);
        bool called = false;
        Send(Pipeline(), c.entry, url, [&](const std::string&) { called = true; });
        ASSERT_TRUE(Settle());
        EXPECT_EQ(InfoText(), c.http + url.substr(peer->Http("/").size()));
        EXPECT_EQ(InfoButton(), c.button);
        EXPECT_TRUE(called);
        popups->infoButton->Click();
    }
}

TEST_F(RequestPipelineTest, ASuccessShowsTheMessageWhereTheEntryPointSaysAndCallsOn) {
    struct Case {
        Entry entry;
        bool showsMessage;
    };
    const Case cases[] = {{Entry::TextGet, false}, {Entry::Get, false}, {Entry::Form, true},
                          {Entry::FormOld, true},  {Entry::Json, true}, {Entry::JsonOld, false}};
    const std::string body = R"({"success":true,"message":"Successfully scheduled!","gold":5})";
    for (const Case& c : cases) {
        std::string received;
        Send(Pipeline(), c.entry, Answer(body), [&](const std::string& text) { received = text; });
        EXPECT_TRUE(popups->ProgressShown()) << "the circle covers the request";
        ASSERT_TRUE(Settle());
        EXPECT_EQ(received, body);
        EXPECT_EQ(popups->InfoShown(), c.showsMessage);
        if (c.showsMessage) {
            EXPECT_EQ(InfoText(), "Successfully scheduled!");
            EXPECT_EQ(InfoButton(), "OK");
            popups->infoButton->Click();
        }
        EXPECT_FALSE(popups->ProgressShown());
        EXPECT_EQ(popups->circularProgressScreenCanvas->sortOrder, 22);
    }
    // An empty message shows nothing.
    Send(Pipeline(), Entry::Form, Answer(R"({"success":true,"message":""})"), [](const std::string&) {});
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(popups->InfoShown());
}

TEST_F(RequestPipelineTest, MapWindowRequestsRunWithoutTheCircle) {
    StringConstants::PRODUCTION_BASE_URL = peer->Http("/");
    const std::string base = StringConstants::PRODUCTION_BASE_URL;
    EXPECT_TRUE(
        Pipeline().IsKingdomURL(base + "api/auth/gettheallelementsfromkingdomview?min_x=12&min_y=0&max_x=3&max_y=9"));
    // A negative bound keeps its minus sign, so such a window is not known as one.
    EXPECT_FALSE(
        Pipeline().IsKingdomURL(base + "api/auth/gettheallelementsfromkingdomview?min_x=12&min_y=0&max_x=-3&max_y=9"));
    EXPECT_TRUE(Pipeline().IsKingdomURL(base + "api/auth/getthetreesfrombigareas?min_x=1&min_y=2&max_x=3&max_y=4"));
    EXPECT_TRUE(Pipeline().IsKingdomURL(base + "api/auth/getthekingdomviewbigareas"));
    EXPECT_FALSE(Pipeline().IsKingdomURL(base + "api/auth/getthekingdomviewbigareas2"));
    EXPECT_FALSE(Pipeline().IsKingdomURL(base + "api/auth/getresources"));
}

// The circle of a request: above the game screens, above the login scene while it is loaded, and with the popups
// above the research book while that is open; hidden at 22 whatever it was shown at.
TEST_F(RequestPipelineTest, TheCircleRisesOverTheLoginSceneAndTheResearchBook) {
    struct Case {
        Entry entry;
        bool loginScene;
        bool research;
        int circle;  // while the request is out
        int popups;
    };
    const Case cases[] = {
        {Entry::FormOld, false, false, 10, 22},  {Entry::FormOld, true, false, 22, 22},
        {Entry::FormOld, false, true, 400, 400}, {Entry::FormOld, true, true, 400, 400},
        {Entry::Form, true, true, 10, 22},  // only the old form knows the login scene and the book
        {Entry::Get, true, false, 10, 22},
    };
    loop.engine.GetWorld().RegisterScene(1, "Login", [](engine::Scene&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        const bool loaded = loop.engine.GetWorld().FindScene(1) != nullptr;
        if (c.loginScene != loaded) {
            auto load = c.loginScene ? loop.engine.GetWorld().LoadScene(1, engine::LoadMode::Additive)
                                     : loop.engine.GetWorld().UnloadScene(1);
            ASSERT_TRUE(loop.RunUntil([&] { return load->IsDone(); }));
        }
        DashboardManager::hooks().researchScreenOpen = [&] { return c.research; };
        Send(Pipeline(), c.entry, Answer(R"({"success":true})"), [](const std::string&) {});
        EXPECT_TRUE(popups->ProgressShown());
        EXPECT_EQ(popups->circularProgressScreenCanvas->sortOrder, c.circle);
        EXPECT_EQ(popups->popUpCanvas->sortOrder, c.popups);
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(popups->ProgressShown());
        EXPECT_EQ(popups->circularProgressScreenCanvas->sortOrder, 22);
        popups->ChangePopUpScreenSortingOrder(22);
    }
}

// Two requests of one manager, each with its own handler: each answer reaches the handler that stood in the
// slot when its request left, and only the forms without a callback mark the manager done.
TEST_F(RequestPipelineTest, AnAnswerGoesToTheHandlerOfItsOwnRequest) {
    engine::Object& object = loop.engine.GetWorld().ActiveScene().CreateRoot("Manager");
    auto& manager = object.AddComponent<core::MainBase>();
    loop.Frame();
    std::vector<std::string> first, second;
    manager.responseData = [&](const std::string& text) { first.push_back(text); };
    manager.GetData(Answer(R"({"success":true,"n":1})"));
    manager.responseData = [&](const std::string& text) { second.push_back(text); };
    manager.GetData(Answer(R"({"success":true,"n":2})"));
    EXPECT_FALSE(manager.getsetDone);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(first, testing::ElementsAre(R"({"success":true,"n":1})"));
    EXPECT_THAT(second, testing::ElementsAre(R"({"success":true,"n":2})"));
    EXPECT_TRUE(manager.getsetDone);

    bool called = false;
    manager.GetData(Answer(R"({"success":true})"), [&](const std::string&) { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(called);
    EXPECT_FALSE(manager.getsetDone) << "the callback forms leave the flag alone";

    manager.GetData(Answer(R"({"success":false,"message":"No"})"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(manager.getsetDone) << "a refused request never sets it";
    popups->infoButton->Click();

    // An answer whose manager is gone is dropped.
    manager.GetData(Answer(R"({"success":true})"));
    engine::Destroy(object);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(first.size(), 1u);
}

// A silent server: after 60 seconds, counted even while game time stands still, "Server timed out!" with
// "Reload", game time stopped, every request abandoned; the next request's end lets time run again.
TEST_F(RequestPipelineTest, ASilentServerTimesOutAndStopsGameTime) {
    bool called = false;
    Send(Pipeline(), Entry::Get, peer->Http("/slow?ms=100000"), [&](const std::string&) { called = true; });
    loop.engine.Time().timeScale = 0.0f;  // an earlier time-out, say
    for (int frame = 0; frame < 61 * 60 && !popups->InfoShown(); ++frame) loop.Frame();
    EXPECT_TRUE(popups->InfoShown());
    EXPECT_EQ(InfoText(), "Server timed out!");
    EXPECT_EQ(InfoButton(), "Reload");
    EXPECT_EQ(loop.engine.Time().timeScale, 0.0f);
    EXPECT_EQ(loop.hub.InFlight(), 0u) << "the request was abandoned";
    EXPECT_FALSE(called);

    Send(Pipeline(), Entry::Get, Answer(R"({"success":true})"), [](const std::string&) {});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(loop.engine.Time().timeScale, 1.0f);
}

TEST_F(RequestPipelineTest, AnAnswerFromBeforeAReloadIsDropped) {
    bool called = false;
    Send(Pipeline(), Entry::Get, Answer(R"({"success":true})"), [&](const std::string&) { called = true; });
    Pipeline().BeginNewRun();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(called);
}

TEST_F(RequestPipelineTest, AStaticFileThatFailsReplacesNothing) {
    struct Case {
        std::string url;
        bool delivered;
    };
    const Case cases[] = {
        {Answer(R"({"data":[]})"), true},
        {Answer(R"({"data":[]})", 404), false},  // an error page is no table
        {Answer(""), false},
        {"http://127.0.0.1:1/gearstat.json", false},
    };
    for (const Case& c : cases) {
        std::string received;
        Pipeline().GetDownloadAssets(c.url, nullptr, [&](const std::string& text) { received = text; });
        EXPECT_FALSE(popups->ProgressShown()) << "files download without the circle";
        ASSERT_TRUE(Settle());
        EXPECT_EQ(!received.empty(), c.delivered) << c.url;
        EXPECT_EQ(popups->InfoShown(), !c.delivered);
        if (!c.delivered) {
            EXPECT_EQ(InfoText(), "Could not download data from server!\nTRY RELOADING..");
            EXPECT_EQ(InfoButton(), "Reload");
            popups->infoButton->Click();
        }
    }
}

// After a successful form, while the tutorial is not done, its step goes to the server; a failed update still
// ends, so that later steps are saved again.
TEST_F(RequestPipelineTest, TheTutorialStepFollowsASuccessfulForm) {
    DashboardManager& pipeline = Pipeline();
    SaveAccount(true);
    int step = 4;
    DashboardManager::hooks().tutorialCheckPoint = [&]() -> std::optional<int> { return step; };
    pipeline.dashBoardInfo.data = core::Data{};
    StringConstants::PRODUCTION_BASE_URL = "http://127.0.0.1:1/";  // the step update fails
    Send(pipeline, Entry::Form, Answer(R"({"success":true})"), [](const std::string&) {});
    loop.RunUntil([&] { return pipeline.tutorialGettingSettingDone; });
    EXPECT_TRUE(pipeline.tutorialGettingSettingDone);
    ASSERT_TRUE(loop.RunUntil([&] { return !pipeline.tutorialGettingSettingDone && loop.hub.InFlight() == 0; }));
    popups->infoButton->Click();

    DashboardManager::hooks().tutorialCheckPoint = [] { return std::optional<int>(); };  // no tutorial any more
    Send(pipeline, Entry::Form, Answer(R"({"success":true})"), [](const std::string&) {});
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(pipeline.tutorialGettingSettingDone) << "without the tutorial nothing is sent";
}

}  // namespace
