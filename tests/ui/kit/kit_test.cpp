// The screen kit's pieces as a finger meets them: touch areas, the press motion, disabled and unmet looks,
// the empty-list line, tabs, pager, progress and popups.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "art/skins/skins.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace {

using engine::Object;

// Builds kit widgets on the fixture's canvas, touches them, and checks sizes, skins, motion and
// callbacks. The skins are built once per test before any widget exists, and widgets are told
// apart by comparing their sprite with a named skin. Sizes and positions are read after a Frame,
// since layout has to run first. Motion is checked by counting frames, about 16.7 ms each, against
// the animation times. Callbacks write into local counters, which show both that a call came and
// that no extra one did.
class KitTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        // The store is filled before the base SetUp runs, so it must not depend on anything that
        // SetUp creates.
        art::Skins::Shared().Build(store);
        WidgetTest::SetUp();
        root = &canvas->Owner();
    }
    glm::vec2 SizeOf(Object& object) { return object.Require<engine::RectTransform>().Size(); }
    // The widget must have a child called Skin: Find gives null for a missing path, and the result
    // is used unchecked.
    const engine::Sprite& SkinOf(Object& widget) { return widget.Find("Skin")->Require<engine::Image>().sprite; }
    static bool Same(const engine::Sprite& a, art::Skin skin) {
        // Two sprites count as the same skin when they share their uv.
        return a.uv == art::Skins::Shared().Get(skin).sprite.uv;
    }

    Object* root = nullptr;
};

TEST_F(KitTest, EveryControlTakesTouchesAtLeast132EachWay) {
    Object& column = kit::Column(*root, 14.0f, kit::theme::kScreenMargin);
    Object& row = kit::Row(column);
    kit::FixSize(row, kit::theme::kButtonHeight);
    std::vector<Object*> controls = {
        &kit::PrimaryButton(row, "Go", {}).Owner(), &kit::SpendGoldButton(row, "640", {}).Owner(),
        &kit::RoundButton(column, kit::ButtonKind::Plain, icons::Back, {}).Owner(),
        &kit::MakeToggle(column, "Sound", false).Owner(), &kit::MakeSlider(column, "Troops", 0, 10, 3).Owner()};
    Frame();
    // The lower bound holds for each side separately, so a wide but low control fails. Path in the
    // message tells which control it was.
    for (Object* control : controls) {
        EXPECT_GE(SizeOf(*control).x, kit::theme::kTouchMinimum) << control->Path();
        EXPECT_GE(SizeOf(*control).y, kit::theme::kTouchMinimum) << control->Path();
    }
    // A full-width row may be as low as 92.
    Object& info = *kit::InfoRow(column, icons::Power, "Power", "+3,200").row;
    Frame();
    EXPECT_EQ(SizeOf(info).y, kit::theme::kRowHeight);
    // The row fills the 1080 wide canvas less the margin on both sides, with half a unit allowed
    // for rounding.
    EXPECT_NEAR(SizeOf(info).x, 1080.0f - 2 * kit::theme::kScreenMargin, 0.5f);
}

// A price shows whole on the gold button at the widths the screens use: a short one at full size, a long one (or
// one set after the button was made) shrunk to fit its room, never running past the button's face.
TEST_F(KitTest, APriceShowsWholeOnTheGoldButton) {
    struct Case {
        const char* price;
        const char* caption;
        float width;
        bool fullSize;
    };
    // The longest price has to shrink at both widths. The short one keeps its full size even when
    // it shares a 350 wide button with a caption.
    const Case cases[] = {
        {"990", "", kit::theme::kPriceButtonWidth, true},
        {"1.5K", "", kit::theme::kPriceButtonWidth, true},
        {"12.5K", "", kit::theme::kPriceButtonWidth, true},
        {"999.99K", "", kit::theme::kPriceButtonWidth, false},
        {"1.5K", "Instant", 350.0f, true},
        {"999.99K", "Instant", 350.0f, false},
    };
    // Takes the lowest and highest x over all four corners, so the result does not depend on the
    // order in which they are returned.
    auto extent = [](Object& object) {
        glm::vec2 corners[4];
        object.Require<engine::RectTransform>().CanvasCorners(corners);
        glm::vec2 low = corners[0], high = corners[0];
        for (const glm::vec2& corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        return std::pair{low.x, high.x};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Made with a placeholder and priced later, as the pack rows are.
        engine::Button& button = kit::SpendGoldButton(*root, "0", {}, c.caption, c.width);
        engine::RectOf(button.Owner()).Place({0.5f, 0.5f}, {c.width, kit::theme::kButtonHeight});
        auto& amount = button.Owner().Find("Face")->Find("Amount")->Require<engine::Label>();
        // Set before the frame runs, so the layout has to fit the new text and not the
        // placeholder.
        amount.SetText(c.price);
        Frame();
        const glm::vec2 box = amount.Owner().Require<engine::RectTransform>().Size();
        // Laid out for the label's own box: Measured is the room the text takes and UsedSize the
        // letter size it ended up with.
        const engine::TextLayout& laid = amount.Layout(box);
        EXPECT_LE(laid.Measured().x, box.x + 0.5f);
        // Compares two truths, so it fails for a short price that shrinks as well as for a long
        // one that stays at full size.
        EXPECT_EQ(laid.UsedSize() == kit::theme::text::kButton.size, c.fullSize) << laid.UsedSize();
        const auto [left, right] = extent(amount.Owner());
        const auto [buttonLeft, buttonRight] = extent(button.Owner());
        EXPECT_GE(left, buttonLeft);
        EXPECT_LE(right, buttonRight);
        // Each case clears its button away, so the next one is not built on top of it.
        engine::Destroy(button.Owner());
        Frame();
    }
}

TEST_F(KitTest, APressShrinksTheButtonAndLetsItBackOnRelease) {
    int clicks = 0;
    engine::Button& button = kit::PrimaryButton(*root, "Invest", [&] { ++clicks; });
    Frame();
    const glm::vec2 at = PixelOf(button.Owner());
    auto scale = [&] { return button.Owner().Require<engine::RectTransform>().scale.x; };
    Send(platform::InputKind::PointerDown, at);
    for (int i = 0; i < 6; ++i) Frame();  // 100 ms: past the 60 of the press
    EXPECT_FLOAT_EQ(scale(), kit::theme::kPressScale);
    EXPECT_TRUE(Same(SkinOf(button.Owner()), art::Skin::ButtonGoPressed));
    Send(platform::InputKind::PointerUp, at);
    // One frame is enough for the click, while the button is still growing back: the action does
    // not wait for the motion.
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(scale(), 1.0f);  // on its way back, over 120 ms
    // With the frame above this makes ten, about 167 ms, which is past the 120 of the way back.
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_TRUE(Same(SkinOf(button.Owner()), art::Skin::ButtonGo));
}

TEST_F(KitTest, ADisabledButtonLooksGreyAndNeitherClicksNorMoves) {
    int clicks = 0;
    engine::Button& button = kit::StopButton(*root, "Demolish", [&] { ++clicks; });
    button.SetInteractable(false);
    Frame();
    EXPECT_TRUE(Same(SkinOf(button.Owner()), art::Skin::ButtonDisabled));
    Tap(PixelOf(button.Owner()));
    EXPECT_EQ(clicks, 0);
    // The scale is read after the tap, so a press motion that had started would show here.
    EXPECT_FLOAT_EQ(button.Owner().Require<engine::RectTransform>().scale.x, 1.0f);
    // A click made by code is refused too, and the false return says so.
    EXPECT_FALSE(button.Click());
}

TEST_F(KitTest, AnUnmetRequirementTurnsRedWithACrossAndBack) {
    Object& column = kit::Column(*root);
    Object& row = kit::RequirementRow(column, icons::Stone, "Stone: 5.2K / 9.5K", false);
    Frame();
    EXPECT_TRUE(Same(SkinOf(row), art::Skin::RowUnmet));
    EXPECT_TRUE(row.Find("Words/Mark/Unmet")->ActiveSelf());
    EXPECT_FALSE(row.Find("Words/Mark/Met")->ActiveSelf());
    // The skin and the marks are read with no frame in between, so the change has to be immediate.
    // One mark goes on as the other goes off.
    kit::SetRequirementMet(row, true);
    EXPECT_TRUE(Same(SkinOf(row), art::Skin::Row));
    EXPECT_TRUE(row.Find("Words/Mark/Met")->ActiveSelf());
    EXPECT_FALSE(row.Find("Words/Mark/Unmet")->ActiveSelf());
}

TEST_F(KitTest, RequirementAmountsDrawNamesAsTheyCameAndRedWhileShort) {
    Object& column = kit::Column(*root);
    // This form takes the name and the two amounts apart, so the amount in hand can be coloured by
    // itself.
    Object& row = kit::RequirementRow(column, icons::Stone, "<b>Stone</b>", "5.2K", "9.5K", false);
    Frame();
    Frame();
    const engine::Label& name = row.Find("Words/Amounts/Name")->Require<engine::Label>();
    EXPECT_FALSE(name.style.markup);  // a name from the tables is text, never tags
    // The row adds the colon, and the tags stay in the text as plain characters.
    EXPECT_EQ(name.Text(), "<b>Stone</b>:");
    // The single text child belongs to the other form of the row and must not be made here as
    // well.
    EXPECT_EQ(row.Find("Words/Text"), nullptr);
    const engine::Label& have = row.Find("Words/Amounts/Have")->Require<engine::Label>();
    EXPECT_EQ(have.color, kit::Rgba(art::palette::kTextLack));
    // The label found earlier is recoloured in place; the row is not rebuilt, so the reference
    // stays good.
    kit::SetRequirementMet(row, true);
    EXPECT_EQ(have.color, kit::Rgba(art::palette::kTextOnParchment));
}

TEST_F(KitTest, TheEmptyListLineShowsExactlyWhileNoRowIsShown) {
    kit::ListParts list = kit::List(*root, "No letters yet.");
    Frame();
    // The label's parent is what gets shown and hidden, so that is the object to watch.
    Object& line = *list.emptyLine->Owner().Parent();
    EXPECT_TRUE(line.ActiveSelf());
    Object& row = *kit::InfoRow(*list.rows, icons::Mail, "From Maren").row;
    Frame();
    EXPECT_FALSE(line.ActiveSelf());
    row.SetActive(false);  // a filtered-out row counts as none
    Frame();
    EXPECT_TRUE(line.ActiveSelf());
    // Shown again before it is destroyed. Otherwise the line would already be visible and the last
    // check would prove nothing about a row that is removed.
    row.SetActive(true);
    Frame();
    engine::Destroy(row);
    Frame();
    Frame();
    EXPECT_TRUE(line.ActiveSelf());
}

TEST_F(KitTest, TabsChooseByTapAndIgnoreAnIndexOutOfRange) {
    std::vector<int> chosen;
    kit::TabBar& tabs = kit::Tabs(*root, {"All", "Speed-ups", "War"}, [&](int index) { chosen.push_back(index); });
    Frame();
    Object& war = *tabs.tabs[2].object;
    // Measured while the tab is not chosen, as the base for the rise expected after the tap.
    const float restingHeight = SizeOf(war).y;
    Tap(PixelOf(war));
    Frame();
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(tabs.Selected(), 2);
    EXPECT_FLOAT_EQ(SizeOf(war).y, restingHeight + kit::theme::kActiveTabRise);
    EXPECT_TRUE(Same(tabs.tabs[2].skin->sprite, art::Skin::TabActive));
    EXPECT_TRUE(Same(tabs.tabs[0].skin->sprite, art::Skin::TabInk));
    tabs.Select(2);  // no change, no call
    // Both indexes lie outside the three tabs: the choice stays at 2 and the callback stays
    // silent.
    tabs.Select(7);
    tabs.Select(-1);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(tabs.Selected(), 2);
}

TEST_F(KitTest, ThePagerStepsWithinItsPages) {
    std::vector<int> pages;
    Object& column = kit::Column(*root);
    kit::Pager& pager = kit::MakePager(column, 3, [&](int page) { pages.push_back(page); });
    Frame();
    EXPECT_FALSE(pager.previous->IsInteractable());
    EXPECT_EQ(pager.caption->Text(), "1 / 3");
    // Pages count from 0 and the caption from 1. Starting on page 0, the first two taps reach
    // pages 1 and 2; the other two meet a button that is off and report nothing.
    for (int i = 0; i < 4; ++i) {
        Tap(PixelOf(pager.next->Owner()));
        Frame();
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
    EXPECT_EQ(pager.caption->Text(), "3 / 3");
    EXPECT_FALSE(pager.next->IsInteractable());
    // Page 2 no longer exists with two pages, so the pager falls back to page 1, captioned 2 / 2.
    pager.SetPageCount(2);  // fewer pages: the page follows
    EXPECT_EQ(pager.Page(), 1);
    EXPECT_EQ(pager.caption->Text(), "2 / 2");
}

TEST_F(KitTest, ProgressIsClampedAndAnEmptyBarShowsNoFill) {
    kit::ProgressBar& bar = kit::MakeProgressBar(*root, 0.5f, "01:00", 400.0f);
    // Values past either end go to that end, but infinity is treated like NaN and gives 0, not a
    // full bar.
    struct Case {
        float given, shown;
    } cases[] = {{0.25f, 0.25f},
                 {1.5f, 1.0f},
                 {-2.0f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const Case& c : cases) {
        bar.SetFraction(c.given);
        EXPECT_EQ(bar.Fraction(), c.shown) << c.given;
        // At zero the fill object is switched off, not drawn with no width.
        EXPECT_EQ(bar.fill->Owner().ActiveSelf(), c.shown > 0.0f);
    }
    bar.SetText("00:59");
    EXPECT_EQ(bar.text->Text(), "00:59");
    // The shadow follows, or the first time stays drawn under the new one.
    engine::Object* shadow = bar.Owner().Find("TextShadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetComponent<engine::Label>()->Text(), "00:59");
}

TEST_F(KitTest, APopupOpensWithItsMotionAndKeepsTouchesFromWhatLiesBelow) {
    int below = 0;
    engine::Button& covered = kit::PlainButton(*root, "Below", [&] { ++below; });
    Frame();
    // Read before the popup opens; the same pixel is tapped again while the popup is open and
    // while it closes.
    const glm::vec2 at = PixelOf(covered.Owner());
    kit::PopupFrame popup = kit::Popup(*root, "Confirm purchase");
    kit::ValueRow(*popup.body, icons::Gold, "Buy this item for 500 gold?");
    Frame();
    Object& panel = *popup.root->Find("Panel");
    EXPECT_LT(panel.Require<engine::RectTransform>().scale.x, 1.0f);
    // Twelve frames are 200 ms.
    for (int i = 0; i < 12; ++i) Frame();  // 180 ms and more
    EXPECT_FLOAT_EQ(panel.Require<engine::RectTransform>().scale.x, 1.0f);
    EXPECT_FLOAT_EQ(panel.Require<engine::CanvasGroup>().alpha, 1.0f);
    EXPECT_NEAR(SizeOf(panel).x, kit::theme::kPopupWidth, 0.5f);
    EXPECT_GT(SizeOf(panel).y, kit::theme::kPopupHeader + kit::theme::kRowHeight);  // it grew with its content
    Tap(at);
    EXPECT_EQ(below, 0);
    // Closing plays out over 120 ms, letting touches through at once, then the popup is gone.
    kit::ClosePopup(popup);
    kit::ClosePopup(popup);  // harmless twice
    // The popup is still alive and shrinking at this point, yet the tap already reaches the button
    // below.
    Tap(at);
    EXPECT_EQ(below, 1);
    ASSERT_TRUE(popup.root.Alive());
    // The panel may still be read only because the popup was just found alive; after the frames
    // below the reference is dead.
    EXPECT_LT(panel.Require<engine::RectTransform>().scale.x, 1.0f);
    // Ten frames are about 167 ms, more than the closing takes.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(popup.root.Alive());
    kit::ClosePopup(popup);  // and once it is gone
}

TEST_F(KitTest, TheBackButtonOfAScreenCallsBack) {
    int backs = 0;
    kit::ScreenFrame screen = kit::FullScreen(*root, "Treasury", [&] { ++backs; });
    Frame();
    EXPECT_EQ(screen.title->Text(), "Treasury");
    Tap(PixelOf(screen.back->Owner()));
    EXPECT_EQ(backs, 1);
    const glm::vec2 back = SizeOf(screen.back->Owner());
    // The smaller of the two sides counts, so both have to reach the minimum.
    EXPECT_GE(std::min(back.x, back.y), kit::theme::kTouchMinimum);
}

}  // namespace
