// Touches, the ray cast, and how pointer events reach widgets.
#include "engine/widgets/widget_fixture.h"

namespace {
using namespace engine;
using platform::InputKind;
using testing_support::WidgetTest;

class PointerTest : public WidgetTest {};

TEST_F(PointerTest, FingerIdsAreSmallAndReusedAndAnEndedTouchShowsForOneFrame) {
    // 71 and 72 are the platform's pointer ids; the input hands out its own finger ids from 0. It
    // takes sent events in when a frame runs, so the checks come after Frame().
    Send(InputKind::PointerDown, {100, 100}, 71);
    Send(InputKind::PointerDown, {200, 200}, 72);
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    EXPECT_EQ(input.Touches()[1].fingerId, 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    Send(InputKind::PointerMove, {110, 100}, 71);
    Send(InputKind::PointerUp, {200, 200}, 72);
    // One frame takes in both events, so one touch can move while the other ends.
    Frame();
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(0)->deltaPosition, glm::vec2(10, 0));
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input.TouchCount(), 1);
    // Finger 0 is still held by pointer 71, so the lowest free id for a new touch is 1.
    Send(InputKind::PointerDown, {300, 300}, 73);
    Frame();
    EXPECT_EQ(input.FindTouch(1)->pointer, 73) << "the freed id 1 is taken again";
    Send(InputKind::PointerCancel, {0, 0}, 73);
    Frame();
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Canceled);
}

TEST_F(PointerTest, BackKeyAndWheelBecomeBackAndPinchAwayFromLists) {
    int backs = 0;
    input.onBack.Add([&] { ++backs; });
    Key(platform::Key::Back);
    platform::InputEvent wheel;
    wheel.kind = InputKind::Wheel;
    wheel.wheel = 2;
    input.Inject(wheel);
    Frame();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(input.BackPressed());
    // Two notches with no list under the pointer give 1.1 * 1.1 = 1.21.
    EXPECT_NEAR(input.PinchFactor(), 1.21f, 1e-4f);
    // Both results last one frame: the next, with no input, brings back false and the neutral
    // factor 1.
    Frame();
    EXPECT_FALSE(input.BackPressed());
    EXPECT_EQ(input.PinchFactor(), 1.0f);
}

TEST_F(PointerTest, TheRayCastListsHitsTopmostFirstWithLayerAndTag) {
    Image& back = MakeColorRect(*screen, glm::vec4(1), "Back");
    RectOf(back.Owner()).sizeDelta = {800, 800};
    back.Owner().SetLayer(5);
    back.Owner().SetTag("Panel");
    Image& front = MakeColorRect(back.Owner(), glm::vec4(1), "Front");
    Image& ghost = MakeColorRect(back.Owner(), glm::vec4(1), "Ghost");
    // Ghost is a later sibling of Front, so it would otherwise be a candidate above it; without
    // blocksTouches it drops out and two hits remain.
    ghost.Owner().AddComponent<CanvasGroup>().blocksTouches = false;
    Frame();
    std::vector<UiHit> hits;
    ui.Raycast(PixelOf(front.Owner()), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, &front.Owner());
    EXPECT_EQ(hits[1].object, &back.Owner());
    EXPECT_EQ(hits[1].layer, 5);
    EXPECT_EQ(*hits[1].tag, "Panel");
    // Back is 800 wide in the middle of a 1080 wide screen, so it starts at 140 and pixel 5 lies
    // outside it.
    EXPECT_FALSE(ui.IsPointerOverUi({5, 5}));

    // A second screen above takes the hit; hidden, it is gone from the cast and from the frame's work.
    Object& popupRoot = engine.GetWorld().CreateObject("Popup");
    MakeCanvas(popupRoot, 10);
    Image& cover = MakeColorRect(popupRoot, glm::vec4(1), "Cover");
    RectOf(cover.Owner()).Stretch();
    Frame();
    UiHit top;
    ASSERT_TRUE(ui.RaycastTop(PixelOf(front.Owner()), top));
    EXPECT_EQ(top.object, &cover.Owner());
    const int objectsWithPopup = ui.LastStats().objects;
    popupRoot.SetActive(false);
    Frame();
    ASSERT_TRUE(ui.RaycastTop(PixelOf(front.Owner()), top));
    EXPECT_EQ(top.object, &front.Owner());
    // The two are the popup root and its cover: an inactive root takes its children out of the
    // count.
    EXPECT_EQ(ui.LastStats().objects, objectsWithPopup - 2);
}

TEST_F(PointerTest, ANestedCanvasSortsOnlyWithinItsScreen) {
    // Screen (order 0) holds a nested canvas of order 500; another screen has order 1.
    Image& base = MakeColorRect(*screen, glm::vec4(1, 0, 0, 1), "Base");
    RectTransform& nested = MakeWidget(*screen, "Nested");
    Canvas& nestedCanvas = nested.Owner().AddComponent<Canvas>();
    nestedCanvas.overrideSorting = true;
    nestedCanvas.sortOrder = 500;
    Image& raised = MakeColorRect(nested.Owner(), glm::vec4(0, 1, 0, 1), "Raised");
    Image& after = MakeColorRect(*screen, glm::vec4(0, 0, 1, 1), "After");  // later sibling, same screen
    Object& other = engine.GetWorld().CreateObject("Other");
    // Order 1 beats the nested canvas's 500, since that number is weighed only inside the screen
    // of order 0.
    MakeCanvas(other, 1);
    Image& above = MakeColorRect(other, glm::vec4(1, 1, 1, 1), "Above");
    (void)base;
    Frame();
    std::vector<UiHit> hits;
    ui.Raycast(PixelOf(raised.Owner()), hits);
    // The four are Above, Raised, After and Base; Nested has no graphic of its own and gives no
    // hit.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].object, &above.Owner());
    EXPECT_EQ(hits[1].object, &raised.Owner()) << "over its own screen's later widgets";
    EXPECT_EQ(hits[2].object, &after.Owner());
}

// Takes the event kinds named in its bit mask and keeps them in the order they come, so a test
// sees what bubbled up to it and what a nearer handler took.
class Recorder final : public Component, public PointerHandler {
public:
    explicit Recorder(std::uint16_t kinds) : kinds_(kinds) {}
    std::uint16_t PointerEvents() const override { return kinds_; }
    void OnPointerEvent(PointerEventKind kind, const PointerEventData&) override { heard.push_back(kind); }
    std::vector<PointerEventKind> heard;

private:
    std::uint16_t kinds_;
};

TEST_F(PointerTest, EventsBubbleToTheNearestHandlerAndADragCancelsTheClick) {
    Image& panel = MakeColorRect(*screen, glm::vec4(1), "Panel");
    RectOf(panel.Owner()).sizeDelta = {800, 800};
    // The mask has enter and exit as well as the drag kinds: the nearer button takes the first
    // two, while drags, which the button does not handle, pass up to the panel.
    auto& outer = panel.Owner().AddComponent<Recorder>(kPointerEnter | kPointerExit | kBeginDrag | kDrag | kEndDrag);
    Button& button = MakeButton(panel.Owner(), "Go");
    Image& icon = MakeColorRect(button.Owner(), glm::vec4(1), "Icon");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Frame();

    Tap(PixelOf(icon.Owner()));  // the icon has no handler: the button above it clicks
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(outer.heard.empty()) << "enter and exit went to the nearer button";

    bool pressedDuringDrag = false;
    // The flag latches a press, because the button is released again by the time Drag returns and
    // its state can be read.
    button.onPressedChanged.Add([&](bool pressed) { pressedDuringDrag = pressedDuringDrag || pressed; });
    const glm::vec2 at = PixelOf(icon.Owner());
    Drag(at, at + glm::vec2(0, 120));
    EXPECT_EQ(clicks, 1) << "a drag is not a tap";
    EXPECT_TRUE(pressedDuringDrag);
    EXPECT_FALSE(button.Pressed());
    ASSERT_GE(outer.heard.size(), 3u);
    EXPECT_EQ(outer.heard.front(), kBeginDrag);
    EXPECT_EQ(outer.heard[1], kDrag);
    // The end is searched for and not taken as the last entry, since enter and exit events may be
    // recorded around it.
    EXPECT_NE(std::find(outer.heard.begin(), outer.heard.end(), kEndDrag), outer.heard.end());

    // A tap that slides off the button before it lifts doesn't click either.
    Send(InputKind::PointerDown, at);
    Frame();
    Send(InputKind::PointerUp, {5, 5});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ListenersMayChangeTheListOrDestroyTheirButtonWhileClicked) {
    Button& button = MakeButton(*screen, "Once");
    // The handle lets the test ask whether the object lives after the button reference has gone
    // dead.
    const Handle<Object> object(&button.Owner());
    std::vector<std::string> calls;
    button.onClick.Add([&] {
        calls.push_back("first");
        button.onClick.Add([&] { calls.push_back("added"); });
        // Destruction waits for the end of the frame, so the second listener still runs; the one
        // added during the call isn't part of it.
        Destroy(button.Owner());
    });
    button.onClick.Add([&] { calls.push_back("second"); });
    Frame();
    // The point is read now because the button can't be asked for it once destroyed.
    const glm::vec2 at = PixelOf(button.Owner());
    Tap(at);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(object.Alive());
    Tap(at);  // the object went at the end of that frame
    EXPECT_EQ(calls.size(), 2u);

    Button& disabled = MakeButton(*screen, "Off");
    int clicks = 0;
    disabled.onClick.Add([&] { ++clicks; });
    disabled.SetInteractable(false);
    Frame();
    // Click() from code obeys the same switch as a tap and returns whether it went through.
    EXPECT_FALSE(disabled.Click());
    Tap(PixelOf(disabled.Owner()));
    EXPECT_EQ(clicks, 0);
    disabled.SetInteractable(true);
    EXPECT_TRUE(disabled.Click());
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {
using namespace engine;
using testing_support::WidgetTest;

class GroupTest : public WidgetTest {};

TEST_F(GroupTest, CanvasGroupsFadeAndDisableAndImagesPassTouchesThroughClearPixels) {
    RectTransform& panel = MakeWidget(*screen, "Panel", {800, 800});
    auto& group = panel.Owner().AddComponent<CanvasGroup>();
    Button& button = MakeButton(panel.Owner(), "Go");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    group.alpha = 0.5f;
    Frame();
    // The top byte of the colour is alpha: 255 * 0.5 = 127.5, rounded to 128. The panel has no
    // image yet, so vertex 0 belongs to the button.
    EXPECT_EQ(ui.DrawList().vertices[0].color >> 24, 128u) << "half the face's alpha";
    group.interactable = false;
    Tap(PixelOf(button.Owner()));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.Click());
    group.interactable = true;
    Tap(PixelOf(button.Owner()));
    EXPECT_EQ(clicks, 1);

    // An image whose left half is clear lets touches there through to the panel's own image below.
    Image& back = panel.Owner().AddComponent<Image>();
    Image& shape = *button.targetGraphic.Cast<Image>().TryGet();
    shape.sprite.texture = TextureId{5};
    shape.alphaHitThreshold = 0.5f;
    // Left of the middle the alpha 0 falls below the threshold 0.5 and the touch goes on to the
    // panel; at 0.75 it is 1 and the shape takes it.
    shape.alphaAt = [](glm::vec2 uv) { return uv.x < 0.5f ? 0.0f : 1.0f; };
    Frame();
    UiHit hit;
    ASSERT_TRUE(ui.RaycastTop(PixelOf(button.Owner(), {0.25f, 0.5f}), hit));
    EXPECT_EQ(hit.graphic, &back);
    ASSERT_TRUE(ui.RaycastTop(PixelOf(button.Owner(), {0.75f, 0.5f}), hit));
    EXPECT_EQ(hit.graphic, &shape);
}

}  // namespace

namespace {
using namespace engine;
using testing_support::WidgetTest;

class LandscapeTest : public WidgetTest {};

TEST_F(LandscapeTest, ATurnedCanvasTakesTapsWhereItDrawsThem) {
    canvas->landscape = true;
    Button& corner = MakeButton(*screen, "Corner");
    RectOf(corner.Owner()).Place({1.0f, 1.0f}, {300, 132});  // the canvas's upper right
    int clicks = 0;
    corner.onClick.Add([&] { ++clicks; });
    Frame();
    ASSERT_TRUE(canvas->Rotated());
    EXPECT_EQ(canvas->CanvasSize(), glm::vec2(1920, 1080));
    // The centre is at (1920 - 150, 1080 - 66) = (1770, 1014) on the canvas. The quarter turn
    // swaps the axes, so it lands at pixel (1014, 1770).
    const glm::vec2 at = PixelOf(corner.Owner());
    // On the portrait screen the canvas's upper right lies at the lower right.
    EXPECT_GT(at.x, 900);
    EXPECT_GT(at.y, 1700);
    Tap(at);
    EXPECT_EQ(clicks, 1);
    glm::vec2 local;
    ASSERT_TRUE(ui.ScreenToLocal(RectOf(corner.Owner()), at + glm::vec2(0, 10), local));
    // Its pivot is its upper right corner: the centre is at (-150, -66), and down the portrait screen is
    // along the landscape canvas.
    EXPECT_NEAR(local.x, -140.0f, 0.01f);
    // Ten pixels down the screen change only the canvas x, so y keeps the centre's -66.
    EXPECT_NEAR(local.y, -66.0f, 0.01f);
}

}  // namespace
