// Toggles, sliders, drop-downs and text fields.
#include "engine/widgets/widget_fixture.h"

namespace {
using namespace engine;
using platform::InputKind;
using platform::Key;
using testing_support::WidgetTest;

class ControlsTest : public WidgetTest {};

TEST_F(ControlsTest, SetFromCodeTogglesAndSlidersFireAtOnceAndOnlyOnARealChange) {
    Toggle& toggle = MakeToggle(*screen);
    std::vector<bool> heard;
    toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, std::vector<bool>{true}) << "before any frame runs";
    toggle.SetIsOn(true);
    // The quiet setter skips the event but still changes the state, which is why the graphic is
    // checked as hidden below.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(toggle.graphic->ActiveSelf());

    Slider& slider = MakeSlider(*screen, 0, 10, 2);
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });
    slider.SetValue(2.3f);  // rounds to the value it has
    slider.SetValue(7.6f);
    slider.SetValue(99.0f);
    slider.SetValue(std::nanf(""));
    // Calls in order: 2.3 rounds to the 2 it already has and is not reported, 7.6 rounds to 8, 99
    // is held to the maximum 10, and NaN becomes 0, the minimum here.
    EXPECT_EQ(values, (std::vector<float>{8, 10, 0}));
    Frame();
    // Dragging it: a touch at three quarters of its width.
    RectTransform& rect = RectOf(slider.Owner());
    Tap(PixelOf(rect.Owner(), {0.75f, 0.5f}));
    // Three quarters of 0 to 10 is 7.5, which whole numbers round to 8.
    EXPECT_EQ(slider.Value(), 8.0f);
    // The fill follows the rounded value, 8 / 10, and not the touched point at 0.75.
    EXPECT_NEAR(slider.fillRect->anchorMax.x, 0.8f, 1e-5f);
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    auto& group = screen->AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle(*screen, true, "A");
    Toggle& b = MakeToggle(*screen, false, "B");
    a.SetGroup(&group);
    b.SetGroup(&group);
    // Moved aside so that a tap on B cannot land on A.
    RectOf(b.Owner()).anchoredPosition = {300, 0};
    Frame();
    int aOff = 0;
    // Counts only the times A is told it went off, which here can come only from the group when B
    // is tapped.
    a.onValueChanged.Add([&](bool on) { aOff += on ? 0 : 1; });
    Tap(PixelOf(b.Owner()));
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    EXPECT_EQ(aOff, 1);
    Tap(PixelOf(b.Owner()));
    EXPECT_TRUE(b.IsOn()) << "with no switching off, the last one stays on";
    EXPECT_EQ(group.ActiveToggle(), &b);
}

TEST_F(ControlsTest, ADropdownOpensOverItsScreenAndPicksAnOption) {
    Dropdown& dropdown = MakeDropdown(*screen, {"Wood", "Stone", "Ore"});
    std::vector<int> picked;
    dropdown.onValueChanged.Add([&](int value) { picked.push_back(value); });
    Frame();
    EXPECT_EQ(dropdown.caption->Text(), "Wood");
    Tap(PixelOf(dropdown.Owner()));
    ASSERT_TRUE(dropdown.Expanded());
    // Options are named by their index from 0, so this is the third one, "Ore".
    Object* option = dropdown.ListObject()->Find("Option2");
    ASSERT_NE(option, nullptr);
    Tap(PixelOf(*option));
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(dropdown.caption->Text(), "Ore");
    Frame();
    EXPECT_FALSE(dropdown.Expanded());

    Tap(PixelOf(dropdown.Owner()));
    ASSERT_TRUE(dropdown.Expanded());
    Tap({5, 5});  // outside: closes, picks nothing
    EXPECT_FALSE(dropdown.Expanded());
    // Still one entry: closing the list from outside must not report a value again.
    EXPECT_EQ(picked.size(), 1u);

    dropdown.SetValue(7);  // out of range: logged and skipped
    EXPECT_EQ(dropdown.Value(), 2);

    // A long list scrolls within a few rows' height.
    std::vector<std::string> many;
    many.reserve(20);
    for (int i = 0; i < 20; ++i) many.push_back("Rank " + std::to_string(i));
    dropdown.SetOptions(many);
    Tap(PixelOf(dropdown.Owner()));
    ASSERT_TRUE(dropdown.Expanded());
    // The list stops growing at six rows, plus 16 units, although it holds twenty options.
    EXPECT_EQ(RectOf(*dropdown.ListObject()).Size().y, 6 * dropdown.rowHeight + 16);
    // The last option is built as well, even though it lies beyond the six rows that show.
    EXPECT_NE(dropdown.ListObject()->FindDeep("Option19"), nullptr);
    dropdown.Hide();
}

// Puts a single input field on the screen and writes both of its events to one log, so that tests
// can check the order in which they arrive.
class FieldTest : public WidgetTest {
protected:
    // The base class goes first because the field is made on its screen, and the closing Frame
    // gives the field a rectangle that a tap can hit.
    void SetUp() override {
        WidgetTest::SetUp();
        field = &MakeInputField(*screen, "Name");
        field->onValueChanged.Add([this](const std::string& text) { log.push_back("changed:" + text); });
        field->onEndEdit.Add([this](const std::string& text) { log.push_back("end:" + text); });
        Frame();
    }
    void TearDown() override {
        // The engine goes after this fixture's log, and a focused field still ends its edit as it goes.
        field->onEndEdit.RemoveAll();
        field->onValueChanged.RemoveAll();
        WidgetTest::TearDown();
    }
    InputField* field = nullptr;
    std::vector<std::string> log;
};

// Keys sent between two frames take effect in the order they were sent, so a whole edit can be
// queued before one Frame and checked afterwards.
TEST_F(FieldTest, TypingEditsAtTheCaretAndTheClipboardWorks) {
    Tap(PixelOf(field->Owner()));
    ASSERT_TRUE(field->Focused());
    Type("Sir ");
    Type("Gärd");
    Frame();
    EXPECT_EQ(field->Text(), "Sir Gärd");
    Key(Key::Left);
    Key(Key::Left, true);  // select the "ä"... and the "r" before the caret
    // The selection is now "är", three bytes but two steps: the caret moves by characters, not by
    // bytes.
    Key(Key::Left, true);
    Key(Key::Copy);
    Key(Key::Backspace);
    Frame();
    EXPECT_EQ(clipboard.GetText(), "är");
    EXPECT_EQ(field->Text(), "Sir Gd");
    Key(Key::End);
    Key(Key::Paste);
    Frame();
    EXPECT_EQ(field->Text(), "Sir Gdär");
    // Composition shows in place, underlined, until it is committed.
    Type("ß", InputKind::TextEditing);
    Frame();
    EXPECT_EQ(field->DisplayText(), "Sir Gdärß");
    EXPECT_EQ(field->Text(), "Sir Gdär");
    // Committed text takes the place of the composition, so the "ß" is gone and "ss" is what
    // stays.
    Type("ss");
    Key(Key::Enter);
    Frame();
    EXPECT_FALSE(field->Focused());
    EXPECT_EQ(log.back(), "end:Sir Gdärss");
    EXPECT_EQ(field->textLabel->Text(), "Sir Gdärss");
}

TEST_F(FieldTest, ALongLineSlidesUnderItsClipToKeepTheCaretInViewAndShowsItsStartOnceLeft) {
    RectOf(field->Owner()).sizeDelta = {300.0f, 132.0f};
    Frame();
    // The label's parent is the clipping area. It stays put while the label slides inside it, so
    // positions are compared against its edges.
    const RectTransform& area = RectOf(*field->textLabel->Owner().Parent());
    ASSERT_NE(area.Owner().GetComponent<RectMask>(), nullptr);
    // Takes the lower corner of the rectangle through ToCanvas, so that two rectangles with
    // different parents can be compared in the same space.
    const auto left = [](const RectTransform& rect) {
        return (rect.ToCanvas() * glm::vec4(rect.Rect().min, 0.0f, 1.0f)).x;
    };
    const float areaLeft = left(area);
    const float areaRight = areaLeft + area.Rect().size.x;
    Tap(PixelOf(field->Owner()));
    Type("A line far too long for a field this narrow");
    Frame();
    const RectTransform& text = RectOf(field->textLabel->Owner());
    // CaretAt measures from the label's own left edge, so the label's place on the canvas has to
    // be added.
    const float caret =
        left(text) + field->textLabel->LastLayout().CaretAt(static_cast<std::uint32_t>(field->Caret())).x;
    EXPECT_LT(left(text), areaLeft) << "the line slid left";
    EXPECT_LE(caret, areaRight);
    EXPECT_GE(caret, areaLeft);
    Key(Key::Enter);
    Frame();
    EXPECT_FLOAT_EQ(left(text), areaLeft) << "its start shows again";
}

TEST_F(FieldTest, ContentRulesLimitWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        int limit;
        bool multiLine;
        const char* typed;
        const char* kept;
    };
    // A minus sign is kept only at the front of an integer, and letters and the point are dropped.
    // The limit counts characters, so three of "äöüß" are six bytes. A single-line field drops
    // line breaks, and a byte that is not valid UTF-8 becomes the replacement character, EF BF BD.
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, 0, false, "-12a3-4.5", "-12345"},
        {InputField::ContentType::Standard, 5, false, "Varnholt", "Varnh"},
        {InputField::ContentType::Standard, 3, false, "äöüß", "äöü"},
        {InputField::ContentType::Standard, 0, false, "one\ntwo", "onetwo"},
        {InputField::ContentType::Standard, 0, true, "one\ntwo", "one\ntwo"},
        {InputField::ContentType::Standard, 0, false, "bad\xff\xfe", "bad\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // Emptied before the rules change, so that text kept from the case before does not count
        // towards the new limit.
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->multiLine = c.multiLine;
        field->Focus();
        Type(c.typed);
        Frame();
        EXPECT_EQ(field->Text(), c.kept) << c.typed;
        // Text set from code has to pass through the same rules as typed text.
        field->SetText(c.typed);
        EXPECT_EQ(field->Text(), c.kept) << "set from code: " << c.typed;
    }
    // Up and down keep the caret's place along the line.
    field->multiLine = true;
    field->SetText("abc\ndef\nghi");
    field->Select(5, 5);  // after the "e"
    Frame();
    Key(Key::Up);
    Frame();
    EXPECT_EQ(field->Caret(), 1u);
    Key(Key::Down);
    Key(Key::Down);
    Frame();
    // The lines start at offsets 0, 4 and 8 and the caret keeps its place one character in: up
    // from 5 to 1, then down through 5 to 9.
    EXPECT_EQ(field->Caret(), 9u);
    Key(Key::Down);
    Frame();
    // There is no line below the last one, so Down goes to the end of the text.
    EXPECT_EQ(field->Caret(), field->Text().size());
    field->multiLine = false;
    field->characterLimit = 0;
    field->contentType = InputField::ContentType::Password;
    field->SetText("secret");
    EXPECT_EQ(field->DisplayText(), "\u2022\u2022\u2022\u2022\u2022\u2022");
    // A known text put there first shows whether the copy wrote anything at all.
    clipboard.SetText("before");
    Key(Key::SelectAll);
    Key(Key::Copy);
    Frame();
    EXPECT_EQ(clipboard.GetText(), "before") << "a password never reaches the clipboard";

    field->readOnly = true;
    // Back to the standard type, so that only readOnly can be what refuses the typing.
    field->contentType = InputField::ContentType::Standard;
    Type("more");
    Key(Key::Backspace);
    Frame();
    EXPECT_EQ(field->Text(), "secret");
}

TEST_F(FieldTest, EndOfEditComesBeforeTheTapThatTookTheFocusAndNeverFromCode) {
    Button& save = MakeButton(*screen, "Save");
    // Kept well clear of the field, so that the tap on it also counts as a tap outside the field.
    RectOf(save.Owner()).anchoredPosition = {0, -400};
    save.onClick.Add([this] { log.push_back("click"); });
    Frame();
    field->SetText("Hugo");
    // Setting text from code reports a change but no end of edit.
    EXPECT_EQ(log, std::vector<std::string>{"changed:Hugo"});
    Tap(PixelOf(field->Owner()));
    Type("!");
    Frame();
    Tap(PixelOf(save.Owner()));
    // The edit ends before the click is delivered, so a click handler can rely on the finished
    // text.
    EXPECT_EQ(log, (std::vector<std::string>{"changed:Hugo", "changed:Hugo!", "end:Hugo!", "click"}));
    EXPECT_EQ(ui.FocusedField(), nullptr);
    // With no field focused, typed text has nowhere to go and is dropped.
    Type("ignored");
    Frame();
    EXPECT_EQ(field->Text(), "Hugo!");
}

}  // namespace
