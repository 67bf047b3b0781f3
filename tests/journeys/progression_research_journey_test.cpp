// Research by taps: the Academy opens the book in landscape, the contents lead to a lesson, its open tier to the
// detail screen, and Research starts a timer that a restart keeps and the server's push completes; a running
// research is sped up through the shop; Instant raises the level at once.
#include <gmock/gmock.h>

#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "progression/research/lesson_ui_data.h"
#include "progression/research/research_manager.h"
#include "progression/research/tier_children_script.h"
#include "progression/research_book/book_of_knowledge1.h"
#include "progression/research_screen/research_screen.h"
#include "support/journey.h"
#include "support/screen_registry.h"

namespace {

using ::testing::HasSubstr;

// Drives research through the book and compares the row on the page, the form sent and the running
// timer at each step. The order is login, OpenBook, Contents, TapTier, then Research or Instant;
// the helpers wait for fades and page turns so that the next tap meets a still screen. Contents
// takes lesson names with spaces, Page takes titles with underscores. The free functions below the
// tests repeat the opening steps for the sweep, which has a Player but no fixture.
class ResearchJourney : public support::Journey {
protected:
    progression::ResearchScreen& Screen() { return *progression::ResearchScreen::instance; }

    // The book counts as shown only when its scene is active and the fade panel is off again; the
    // scene alone may already be active behind the fade. A missing object reads as not shown, so
    // this can be polled at any moment.
    bool BookShown() {
        const engine::Object* book = Screen().researchScene.TryGet();
        const engine::Object* fade = Screen().fadePanel.TryGet();
        return book != nullptr && book->ActiveSelf() && fade != nullptr && !fade->ActiveSelf();
    }
    // Read from the window's size, so it tells whether the window really turned: 1280 x 720 is
    // landscape, 720 x 1280 is not.
    bool Landscape() { return player.Host().ScreenSize().x > player.Host().ScreenSize().y; }

    void OpenBook() {
        player.Tap("Academy", "Open Research");
        player.PlayUntil([&] { return BookShown(); }, "the research book");
    }
    // Waits for the scene and the fade panel both to be off, so that a caller can check the
    // window's shape or tap the castle view right after it.
    void CloseBook() {
        player.Tap("Close Book");
        player.PlayUntil([&] { return !Screen().researchScene->ActiveSelf() && !Screen().fadePanel->ActiveSelf(); },
                         "the castle view again");
    }
    // Turns the book to a lesson through its contents.
    void Contents(const std::string& chapter, const std::string& lesson) {
        player.Tap(chapter, lesson);
        // TapTier reads positions from the screen, so the page must have stopped turning before
        // this returns.
        player.PlayUntil([&] { return !Screen().bookOfKnowledge->transitioning; }, "the page");
    }

    // Compares the lesson's title, not the map's key. An unknown title throws with its name, which
    // lets the callers use a plain reference without a null check.
    progression::LessonUIData& Page(const std::string& title) {
        for (const auto& [key, page] : progression::ResearchManager::instance->lessonUIDataDic) {
            if (page->lessonData.title == title) return *page;
        }
        throw std::runtime_error("no page for " + title);
    }
    // The tier counts from 0, and at() throws when the lesson has fewer tiers. The text is the
    // level reached over the tier's levels, such as "0/3".
    std::string RowText(const std::string& title, std::size_t tier) {
        return Page(title).myChildrens.at(tier)->myLevelUI->Text();
    }
    // Taps a tier row where it stands on screen.
    void TapTier(const std::string& title, std::size_t tier) {
        const engine::Object& row = Page(title).myChildrens.at(tier)->Owner();
        // Matches by the row's address, since captions such as "0/3" can stand on several rows at
        // once.
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.object == &row) {
                player.TapAt(control.rect.Center());
                return;
            }
        }
        // FAIL returns from this helper and not from the test, and compiles only because the
        // helper returns void. The message counts tiers from 1.
        FAIL() << "tier " << tier + 1 << " of " << title << " is not on screen";
    }

    // The map holds timers of several kinds: the cast drops those that are no castle view timers,
    // and the type picks research among the rest. Null means that no research runs. The shared
    // pointer keeps the timer readable after the manager has let it go.
    std::shared_ptr<core::CastleViewTimerDataUnit> ResearchTimer() {
        for (const auto& [id, timer] : core::TimeManager::instance->timerDataDic) {
            auto castle = std::dynamic_pointer_cast<core::CastleViewTimerDataUnit>(timer);
            if (castle != nullptr && castle->castleTimerTypes == EnumData::CastleViewTimer::Research) return castle;
        }
        return nullptr;
    }
};

TEST_F(ResearchJourney, AResearchStartsFromTheBookSurvivesARestartAndEndsWithTheServersPush) {
    player.Login("ally@varnholt.test", "varnholt");
    EXPECT_FALSE(Landscape());
    OpenBook();
    EXPECT_TRUE(Landscape()) << "the window turns with the book";

    Contents("Economy", "FOOD PRODUCTION");
    EXPECT_EQ(Screen().bookOfKnowledge->ShownSpread(), 2) << "lesson 3 lies on page 4";
    EXPECT_EQ(RowText("FOOD_PRODUCTION", 0), "0/3");
    TapTier("FOOD_PRODUCTION", 0);
    ASSERT_TRUE(Screen().detailScreen->ActiveSelf());
    EXPECT_TRUE(Shown("Raises food production by 2%."));
    player.Tap("Research");
    const std::string form = LastBody("/api/auth/updateresearch");
    EXPECT_THAT(form, HasSubstr(R"("title":"FOOD_PRODUCTION")"));
    EXPECT_THAT(form, HasSubstr(R"("level":"1")"));
    EXPECT_THAT(form, HasSubstr(R"("type":"usual")"));
    EXPECT_THAT(form, HasSubstr(R"("plot_id":"urban_1")"));
    // Level 1 is the first entry of the lesson's levels, so its id at index 0 must be in the form.
    EXPECT_THAT(form, HasSubstr(Page("FOOD_PRODUCTION").lessonData.level_specifics[0]._id));
    EXPECT_FALSE(Screen().detailScreen->ActiveSelf()) << "Research leaves the detail screen";

    auto timer = ResearchTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->uiData, "Researching Level 1 of FOOD PRODUCTION");
    EXPECT_EQ(timer->plot_id, "urban_1");
    EXPECT_TRUE(Screen().openResearchTimerUINode->ActiveSelf()) << "the book shows the running research";
    EXPECT_EQ(Page("FOOD_PRODUCTION").currentResearchLevel, 0) << "the level waits for the server";
    // Copied now, to compare with the timer that the restarted client builds.
    const std::string timerId = timer->timerDicID;

    CloseBook();
    EXPECT_FALSE(Landscape());

    player.Restart();
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    // Looked up again, because the pointer from before the restart would only show the old
    // client's timer.
    timer = ResearchTimer();
    ASSERT_NE(timer, nullptr) << "the running research comes back";
    EXPECT_EQ(timer->timerDicID, timerId);
    EXPECT_EQ(timer->plot_id, "urban_1");
    EXPECT_TRUE(Screen().openResearchTimerUINode->ActiveSelf()) << "the book's bar is back too";

    // The full duration is more than what is left, as some of it has already passed; the two extra
    // seconds leave room for the push to arrive.
    Advance(std::chrono::seconds(timer->timeDuration + 2));
    EXPECT_EQ(Page("FOOD_PRODUCTION").currentResearchLevel, 1) << "one push, one level";
    EXPECT_EQ(RowText("FOOD_PRODUCTION", 0), "1/3");
    EXPECT_EQ(ResearchTimer(), nullptr);
    EXPECT_FALSE(Screen().openResearchTimerUINode->ActiveSelf()) << "the bar goes with its timer";
}

TEST_F(ResearchJourney, InstantResearchRaisesTheLevelAtOnceAndStartsNoTimer) {
    player.Login("ally@varnholt.test", "varnholt");
    OpenBook();
    Contents("Economy", "CONSTRUCTION");
    TapTier("CONSTRUCTION", 0);
    player.Tap("Instant");
    EXPECT_THAT(LastBody("/api/auth/updateresearch"), HasSubstr(R"("type":"instant")"));
    // Read straight after the tap with no wait and no time advanced: the level must already be up.
    EXPECT_EQ(Page("CONSTRUCTION").currentResearchLevel, 1);
    EXPECT_EQ(RowText("CONSTRUCTION", 0), "1/3");
    EXPECT_EQ(ResearchTimer(), nullptr);
    EXPECT_FALSE(Screen().detailScreen->ActiveSelf()) << "Instant leaves the detail screen";

    // The next level is offered, and the server takes it.
    TapTier("CONSTRUCTION", 0);
    // The first Instant closed the detail screen, so the tier had to be tapped again; the form
    // must now ask for level 2, one above the level just reached.
    player.Tap("Instant");
    EXPECT_THAT(LastBody("/api/auth/updateresearch"), HasSubstr(R"("level":"2")"));
    EXPECT_EQ(RowText("CONSTRUCTION", 0), "2/3");
}

TEST_F(ResearchJourney, ARunningResearchIsSpedUpThroughTheShopAndTheLessonRises) {
    player.Login("veteran@varnholt.test", "varnholt");
    // Held through the whole journey: its id and lesson are still read after the manager has
    // dropped the timer.
    const auto timer = ResearchTimer();
    ASSERT_NE(timer, nullptr) << "the veteran's research runs from before";
    OpenBook();
    ASSERT_TRUE(Screen().openResearchTimerUINode->ActiveSelf());
    // Plus moves the slider from 1 to 2, so two one-hour units go to the research timer.
    player.Tap("Speed Up", "Use 1 Hour Speed-up", "Plus", "Use Amount");
    EXPECT_THAT(LastBody("/api/auth/speedupcitytimers"), HasSubstr(timer->timerDicID));
    player.PlayUntil([&] { return ResearchTimer() == nullptr; }, "the research's end");
    const std::string title = timer->researchLesson;
    std::string table = title;
    // The timer names the lesson with spaces and Page wants underscores: "FOOD PRODUCTION" becomes
    // "FOOD_PRODUCTION".
    for (char& c : table) c = c == ' ' ? '_' : c;
    EXPECT_EQ(Page(table).currentResearchLevel, 1);
    EXPECT_EQ(RowText(table, 0), "1/3");
    CloseBook();
    EXPECT_FALSE(Landscape());
}

// The research screens for the sweep, in landscape as they are played.
void OpenBookFor(support::Player& player) {
    player.Login("ally@varnholt.test", "varnholt");
    player.Tap("Academy", "Open Research");
    player.PlayUntil(
        [] {
            // TryGet and the null check let the poll run even when the screen's instance is not
            // there.
            const auto* screen = progression::ResearchScreen::instance.TryGet();
            return screen != nullptr && screen->researchScene->ActiveSelf() && !screen->fadePanel->ActiveSelf();
        },
        "the research book");
}
// The page must be still before a caller taps a tier on it, as the detail screen's opener does.
void TurnTo(support::Player& player, const std::string& chapter, const std::string& lesson) {
    player.Tap(chapter, lesson);
    player.PlayUntil([] { return !progression::ResearchScreen::instance->bookOfKnowledge->transitioning; }, "the page");
}
const bool kScreensRegistered = [] {
    using support::ScreenClient;
    // Stops at the chapter's contents without waiting, as the sweep settles the player after each
    // opener.
    support::RegisterScreen("research contents", ScreenClient::Game, [](support::Player& player) {
        OpenBookFor(player);
        player.Tap("Economy");
    });
    support::RegisterScreen("research lesson", ScreenClient::Game, [](support::Player& player) {
        OpenBookFor(player);
        TurnTo(player, "Economy", "FOOD PRODUCTION");
    });
    support::RegisterScreen("research detail", ScreenClient::Game, [](support::Player& player) {
        OpenBookFor(player);
        TurnTo(player, "Economy", "FOOD PRODUCTION");
        player.Tap("Tier 1");  // the first open tier of the spread
    });
    return true;
}();

}  // namespace
