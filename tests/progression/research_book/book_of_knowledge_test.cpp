// The research book's page turning: which spread a journey ends on, which pages are live on the way, the speed
// ramp, the refusals and the bookmark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "progression/research_book/book_of_knowledge1.h"

namespace {

using progression::BookOfKnowledge1;

class BookTest : public testing_support::WidgetTest {
protected:
    // A book of `pages` pages laid out as the research screen lays its own: the first spread flat, the other
    // left pages standing on the spine and the right ones flat, each a canvas of its own.
    BookOfKnowledge1& MakeBook(int pages) {
        engine::Object& holder = screen->AddChild("Book");
        engine::MakeWidget(holder, "Pages").Owner();
        book = &holder.AddComponent<BookOfKnowledge1>();
        for (int i = 0; i < pages; ++i) {
            const bool left = i % 2 == 0;
            engine::RectTransform& page = engine::MakeWidget(holder, "Page " + std::to_string(i));
            page.pivot = left ? glm::vec2(1.0f, 0.5f) : glm::vec2(0.0f, 0.5f);
            if (left && i >= 2) page.rotation = {0.0f, -90.0f, 0.0f};
            engine::Canvas& canvas = engine::MakeCanvas(page.Owner(), left ? 200 + i / 2 : 200 - i / 2);
            canvas.overrideSorting = true;
            page.Owner().SetActive(i < 2);
            book->allPages.emplace_back(page);
        }
        book->bookMark = [](engine::Object& page) -> engine::Object& { return page.AddChild("Ribbon"); };
        book->InitialiseBookOfKnowledge();
        Frame();
        return *book;
    }

    // Frames until the journey is over; false if it never ends.
    bool Settle(int frames = 4000) {
        for (int i = 0; i < frames && book->transitioning; ++i) Frame();
        return !book->transitioning;
    }

    std::vector<int> ActivePages() const {
        std::vector<int> active;
        for (std::size_t i = 0; i < book->allPages.size(); ++i) {
            if (book->allPages[i]->Owner().ActiveSelf()) active.push_back(static_cast<int>(i));
        }
        return active;
    }
    float Yaw(int page) const { return book->allPages[static_cast<std::size_t>(page)]->rotation.y; }

    BookOfKnowledge1* book = nullptr;
};

TEST_F(BookTest, JourneysEndOnTheSpreadOfTheirPageWithOnlyItsPagesLive) {
    MakeBook(20);
    struct Step {
        const char* what;
        void (*move)(BookOfKnowledge1&);
        int spread;
    };
    const Step steps[] = {
        {"next", [](BookOfKnowledge1& b) { b.GoNext(); }, 1},
        {"to page 13", [](BookOfKnowledge1& b) { b.GoToPageNo(13); }, 6},
        {"previous", [](BookOfKnowledge1& b) { b.GoPrevious(); }, 5},
        {"next after going back", [](BookOfKnowledge1& b) { b.GoNext(); }, 6},
        {"back to page 4", [](BookOfKnowledge1& b) { b.GoToPageNo(4); }, 2},
        {"previous after going back", [](BookOfKnowledge1& b) { b.GoPrevious(); }, 1},
        {"to the last page", [](BookOfKnowledge1& b) { b.GoToPageNo(19); }, 9},
        {"first page", [](BookOfKnowledge1& b) { b.GoToFirstPage(); }, 0},
    };
    for (const Step& step : steps) {
        step.move(*book);
        ASSERT_TRUE(Settle()) << step.what;
        EXPECT_EQ(book->ShownSpread(), step.spread) << step.what;
        EXPECT_EQ(ActivePages(), (std::vector<int>{2 * step.spread, 2 * step.spread + 1})) << step.what;
        // Every leaf before the spread lies on the left, every later one on the right.
        for (int page = 2; page < 20; ++page) {
            const bool left = page % 2 == 0;
            const bool turned = (left ? page / 2 : (page + 1) / 2) <= step.spread;  // its leaf was turned over
            const float flat = 0.0f, standing = left ? 270.0f : 90.0f;
            const float expected = left == turned ? flat : standing;
            EXPECT_NEAR(std::fmod(Yaw(page) + 360.0f, 360.0f), expected, 0.1f) << step.what << ", page " << page;
        }
    }
}

TEST_F(BookTest, TurnsThatLeadNowhereAreRefused) {
    MakeBook(8);
    book->GoPrevious();  // before the first page
    EXPECT_FALSE(book->transitioning);
    book->GoToPageNo(1);  // the spread already shown
    EXPECT_FALSE(book->transitioning);
    EXPECT_EQ(book->doneIndex, 0);
    book->GoToPageNo(8);
    book->GoToPageNo(-1);
    EXPECT_FALSE(book->transitioning);

    book->GoToPageNo(6);
    ASSERT_TRUE(book->transitioning);
    book->GoToPageNo(2);  // ignored while turning
    ASSERT_TRUE(Settle());
    EXPECT_EQ(book->ShownSpread(), 3);
    book->GoNext();  // past the last page
    EXPECT_FALSE(book->transitioning);
    EXPECT_EQ(book->ShownSpread(), 3);
}

TEST_F(BookTest, TheSpeedRisesToTheMiddleOfAJourneyAndFallsAgain) {
    MakeBook(20);
    book->speed = 200.0f;
    book->speedModifier = 100.0f;
    book->MaxSpeed = 600.0f;
    book->speedIndex = 1.0f;
    book->InitialiseBookOfKnowledge();  // baseSpeed 200
    book->GoToPageNo(12);               // six spreads: the ramp turns at 3
    std::vector<float> speeds;
    int shown = book->doneIndex;
    while (book->transitioning) {
        Frame();
        if (book->doneIndex != shown) {
            speeds.push_back(book->speed);
            shown = book->doneIndex;
        }
    }
    // The chain steps give 300, 400, 300, 200, 200, 200; the first two fall in one frame (the leaf's second
    // flip starts past the lapse), so the frames see the second of them.
    EXPECT_EQ(speeds, (std::vector<float>{400.0f, 300.0f, 200.0f, 200.0f, 200.0f}));
    EXPECT_EQ(book->doneIndex, 6);
    EXPECT_FLOAT_EQ(book->speedIndex, 1.0f) << "kept for the next journey";
}

TEST_F(BookTest, AShortJourneyWakesEveryPageOnTheWayAndALongOneAWindow) {
    MakeBook(40);
    book->GoToPageNo(10);  // five spreads: pages 0 to 11
    EXPECT_EQ(ActivePages().size(), 12u);
    EXPECT_EQ(ActivePages().front(), 0);
    EXPECT_EQ(ActivePages().back(), 11);
    ASSERT_TRUE(Settle());

    for (const int target : {36, 4, 39, 0}) {  // long journeys both ways
        book->GoToPageNo(target);
        ASSERT_TRUE(book->longTraversalOn);
        std::size_t most = 0;
        while (book->transitioning) {
            most = std::max(most, ActivePages().size());
            Frame();
        }
        EXPECT_LE(most, static_cast<std::size_t>(book->margin + 2)) << "to page " << target;
        EXPECT_EQ(book->ShownSpread(), target / 2);
        EXPECT_EQ(ActivePages().size(), 2u);
    }
}

TEST_F(BookTest, TheBookmarkMarksTheShownRightPageAndLeadsBackToIt) {
    MakeBook(12);
    book->GoToPageNo(4);
    ASSERT_TRUE(Settle());
    book->SetBookMark();
    EXPECT_EQ(book->markInt, 5);
    ASSERT_TRUE(book->bookMarkRef.Alive());
    EXPECT_EQ(book->bookMarkRef->Parent(), &book->allPages[5]->Owner());

    book->GoToBookMark();  // already there
    EXPECT_FALSE(book->transitioning);
    book->GoToPageNo(10);
    ASSERT_TRUE(Settle());
    book->GoToBookMark();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(book->ShownSpread(), 2);

    book->GoPrevious();
    ASSERT_TRUE(Settle());
    book->SetBookMark();  // after a backward journey: the right page of spread 1
    EXPECT_EQ(book->markInt, 3);
    Frame();
    EXPECT_EQ(book->allPages[5]->Owner().ChildCount(), 0u) << "the old ribbon is taken away";
}

}  // namespace

namespace {

TEST_F(BookTest, ALayerRefreshCutShortOrRepeatedLeavesThePagesWhereTheyWere) {
    MakeBook(6);
    for (int i = 0; i < 90; ++i) Frame();  // the refresh of the book's first showing is over
    std::vector<int> orders;
    orders.reserve(book->allPages.size());
    for (const auto& page : book->allPages) orders.push_back(page->Owner().GetComponent<engine::Canvas>()->sortOrder);
    book->RefreshLayers();
    book->RefreshLayers();           // again at once
    book->Owner().SetActive(false);  // and the book closed mid-way
    book->Owner().SetActive(true);
    book->RefreshLayers();
    for (int i = 0; i < 90; ++i) Frame();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        EXPECT_EQ(book->allPages[i]->Owner().GetComponent<engine::Canvas>()->sortOrder, orders[i]) << "page " << i;
    }
}

}  // namespace
