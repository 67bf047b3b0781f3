// The captives on the captor's client: what the start-up lists keep and count down, and what the capture,
// altar, return and execution pushes do to the prison and the altar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "army/captives/altar.h"
#include "army/captives/captive_events.h"
#include "army/captives/captive_heroes.h"
#include "army/captives/captives_layout.h"
#include "city/support/city_fixture.h"
#include "core/frame/game_manager.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/timer_rows.h"
#include "core/timers/timer_script.h"
#include "ui/effects/building_portrait.h"

namespace {

class CaptivesTest : public city_test::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        army::CaptiveHeroes::hooks() = {};
        army::CaptiveHeroes::hooks().heroNameByStatId = [](const std::string& id) -> std::optional<std::string> {
            if (id == "h1") return "Aldric";
            return std::nullopt;
        };
        army::CaptiveHeroes::hooks().heroKeyByStatId = [](const std::string& id) -> std::optional<std::string> {
            if (id == "h1") return "hero_aldric";
            return std::nullopt;
        };
        army::CaptiveHeroes::hooks().closeHeroSelectionScreen = [this] { ++selectionClosed; };
        core::DashboardManager::instance().logIn_id = "me";
        engine::Object& managers = screen->AddChild("Captive Managers");
        auto& registry = managers.AddComponent<core::GameManager>();
        army::RegisterCaptiveTemplates(registry);
        captives = &managers.AddComponent<army::CaptiveHeroes>();
        captives->captiveParent = managers.AddChild("Held");
        timers->ProgressBar = core::BuildTimerProgressRow;
        timers->pardonButtonSprite = "check-mark";
        timers->executeButtonSprite = "cross";
        timers->speedUpButtonSprite = "fast-forward-button";
        army::BuildPrisonPanel(engine::MakeWidget(*screen, "Prison Panel").Owner(), *timers);
        army::BuildAltarPanel(engine::MakeWidget(*screen, "Altar Panel").Owner(), *timers);
        Frame();
    }

    // A captive record of a list: its id, captor, times and hero.
    static std::string Captive(const std::string& id, const std::string& captor, int executed, int total,
                               const std::string& hero = "h1") {
        return R"({"_id":")" + id + R"(","user_id":")" + captor +
               R"(","other_user_id":"rival","other_username":"rival",)" + R"("execution_time":)" +
               std::to_string(executed) + R"(,"total_time":)" + std::to_string(total) + R"(,"hero_stat_id":")" + hero +
               R"("})";
    }
    static std::string List(const std::vector<std::string>& records) {
        std::string list;
        for (const std::string& record : records) list += (list.empty() ? "" : ",") + record;
        return R"({"success":true,"data":[)" + list + "]}";
    }
    static std::vector<std::string> Ids(const army::Prison& building) {
        std::vector<std::string> ids;
        ids.reserve(building.capturedHeros.size());
        for (const auto& hero : building.capturedHeros) ids.push_back(hero._id);
        return ids;
    }
    std::string Label(const std::string& id) const {
        const auto timer = timers->Find(id);
        return timer != nullptr ? timer->uiData : "(no countdown)";
    }
    // The hero a countdown row pictures, or "" while it shows its plain icon.
    std::string Pictured(const std::string& id) const {
        const auto timer = timers->Find(id);
        engine::Object* row = timer != nullptr ? timer->timerToDestroy.TryGet() : nullptr;
        const auto* picture = row != nullptr ? row->GetComponentInChildren<ui::BuildingPortrait>(true) : nullptr;
        if (picture == nullptr) return "";
        EXPECT_EQ(picture->Pose(), art::HeroPose::Captured);
        return picture->Building();
    }
    std::size_t Buttons(const std::string& id) const {
        const auto timer = timers->Find(id);
        engine::Object* row = timer != nullptr ? timer->timerToDestroy.TryGet() : nullptr;
        auto* script = row != nullptr ? row->GetComponentInChildren<core::TimerScript>(true) : nullptr;
        return script != nullptr ? script->buttons.size() : 0;
    }

    army::CaptiveHeroes* captives = nullptr;
    int selectionClosed = 0;
};

TEST_F(CaptivesTest, TheListsKeepTheirCaptivesAndCountDownOnlyThoseStillRunning) {
    captives->OnPrisonList(
        List({Captive("c1", "me", 10, 600), Captive("c2", "someone", 0, 600, "h9"), Captive("c3", "me", 600, 600)}));
    captives->OnAltarList(List({Captive("a1", "me", 0, 300), Captive("a2", "rival", 0, 300)}));
    army::Prison* prison = captives->FindPrison();
    army::Altar* altar = captives->FindAltar();
    ASSERT_NE(prison, nullptr);
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ(prison->id, "id_3");
    EXPECT_EQ(altar->id, "id_2");
    // The prison keeps every record; the altar only those the player holds.
    EXPECT_EQ(Ids(*prison), (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ(Ids(*altar), (std::vector<std::string>{"a1"}));
    EXPECT_EQ(Label("c1"), "rival's Aldric is going to shift to Altar in");
    EXPECT_EQ(Label("c2"), "Captured h9");     // a hero the game does not know
    EXPECT_EQ(Label("c3"), "(no countdown)");  // its countdown has run out
    EXPECT_EQ(Label("a1"), "rival's Aldric is to be Executed in");
    EXPECT_EQ(Buttons("c1"), 1u);  // Pardon
    EXPECT_EQ(Buttons("a1"), 2u);  // Pardon, Execute
    // Each row shows its captive kneeling in irons; one the game does not know keeps the plain icon.
    EXPECT_EQ(Pictured("c1"), "hero_aldric");
    EXPECT_EQ(Pictured("a1"), "hero_aldric");
    EXPECT_EQ(Pictured("c2"), "");

    // A list fetched again replaces the prison; a countdown already running gets no second row.
    const engine::Handle<army::Prison> old(*prison);
    captives->OnPrisonList(List({Captive("c1", "me", 20, 600)}));
    Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(Ids(*captives->FindPrison()), (std::vector<std::string>{"c1"}));
    EXPECT_EQ(timers->timerDataDic.count("c1"), 1u);
}

TEST_F(CaptivesTest, ACaptureFillsTheCaptorsPrisonAndTheAltarShiftMovesIt) {
    captives->OnPrisonList(List({}));
    captives->OnAltarList(List({}));
    const auto capture = [](const std::string& owner, int status) {
        army::CaptiveEvents::AfterHeroCapturedSentToBothAttackerAndDefender(
            R"({"hero_owner_id":")" + owner + R"(","other_username":"rival","hero_capture_status":)" +
            std::to_string(status) +
            R"(,"captured_timer_data":{"data":{"_id":"c7","hero_id":"x","hero_stat_id":"h1","total_time":600}}})");
    };
    capture("me", 1);     // the player's own hero: a popup, and nothing held
    capture("rival", 0);  // held nowhere
    EXPECT_TRUE(captives->FindPrison()->capturedHeros.empty());
    capture("rival", 1);
    capture("rival", 1);  // told twice: still one captive, one countdown
    EXPECT_EQ(Ids(*captives->FindPrison()), (std::vector<std::string>{"c7"}));
    EXPECT_EQ(Label("c7"), "rival's Aldric is going to shift to Altar in");

    army::CaptiveEvents::WhenHeroIsShiftedToAltar(R"({"timer_id":"unknown","sender_id":"me","total_time":300})");
    army::CaptiveEvents::WhenHeroIsShiftedToAltar(R"({"timer_id":"c7","sender_id":"me","total_time":300})");
    army::CaptiveEvents::WhenHeroIsShiftedToAltar(R"({"timer_id":"c7","sender_id":"me","total_time":300})");
    EXPECT_TRUE(captives->FindPrison()->capturedHeros.empty());
    EXPECT_EQ(Ids(*captives->FindAltar()), (std::vector<std::string>{"c7"}));  // told twice: held once
    EXPECT_EQ(Label("c7"), "rival's Aldric is to be Executed in");
    EXPECT_EQ(timers->Find("c7")->timeDuration, 300);
    EXPECT_EQ(selectionClosed, 7);  // every captive push closes the hero selection first
}

TEST_F(CaptivesTest, AnExecutionThatTheServerRanItselfLeavesTheAltarAndItsCountdown) {
    captives->OnAltarList(List({Captive("a1", "me", 0, 300), Captive("a2", "me", 0, 300)}));
    std::vector<std::string> graveyards;
    army::CaptiveHeroes::hooks().GetGraveyard = [&graveyards](const std::string& user) { graveyards.push_back(user); };
    army::CaptiveEvents::WhenHeroIsExecuted(R"({"timer_id":"a1","other_user_id":"rival"})");
    EXPECT_EQ(graveyards, (std::vector<std::string>{"me"}));
    EXPECT_EQ(Ids(*captives->FindAltar()), (std::vector<std::string>{"a2"}));
    EXPECT_FALSE(timers->ContainsTimerID("a1"));
    // The next rows of the altar don't bring it back.
    captives->FindAltar()->onCreateTimer();
    EXPECT_FALSE(timers->ContainsTimerID("a1"));
}

TEST_F(CaptivesTest, AHeroSetFreeLeavesThePrisonAndAPardonAnswerDropsOnlyItsOwnEntry) {
    captives->OnPrisonList(List({Captive("c1", "me", 0, 600), Captive("c2", "me", 0, 600)}));
    army::Prison& prison = *captives->FindPrison();
    army::CharachterData::PardonHeroResponse answer;
    answer.time_id = "c2";
    prison.onPardon(answer);
    prison.onPardon(std::string("not an answer"));
    EXPECT_EQ(Ids(prison), (std::vector<std::string>{"c1"}));
    EXPECT_TRUE(timers->ContainsTimerID("c2"));  // the row stays until the server sends the hero home
    army::CaptiveEvents::AfterHeroStartsToReturnAloneSentToBothAttackerAndDefender(
        R"({"timer_id":"c1","hero_owner_id":"rival","total_time":60,"execution_time":0})");
    EXPECT_TRUE(prison.capturedHeros.empty());
    ASSERT_NE(timers->Find("c1"), nullptr);  // now the march home
    EXPECT_EQ(timers->Find("c1")->masterTimerTypes, EnumData::MasterTimerTypes::KingdomViewTimers);
}

}  // namespace
