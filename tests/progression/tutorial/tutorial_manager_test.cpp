// The tutorial's steps on a small scene: dialogue and checkpoints, a troop board of the city as a world target,
// buttons of the interface copied under the veil, the step's wait, resuming and skipping, and that a step left by
// the next button or skip leaves nothing behind on its target.
#include <gtest/gtest.h>

#include "army/barracks/troop_references.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "progression/tutorial/camera_translation.h"
#include "progression/tutorial/image_translation.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/tutorial_unit.h"
#include "ui/input/button_3d_mod0.h"
#include "world/cameras/gesture_controller.h"

namespace {

using EnumData::TranslationEnum;
using EnumData::TutorialGuide;
using progression::TutorialDataUnit;
using progression::TutorialManager;

// A step without a target, left by the next button. The messages "-" and "" both hide the
// dialogue, but the step still has to be left.
TutorialDataUnit Say(std::string message, TutorialGuide guide, bool checkPoint = false) {
    TutorialDataUnit step;
    step.message = std::move(message);
    step.guidPosition = guide;
    step.enableNextButton = true;
    step.isCheckPoint = checkPoint;
    return step;
}

// A step that waits for a tap on its target. The default message shows no dialogue, and None keeps
// the arrow from being sent to the target; a test that wants the arrow or the next button sets
// that on the returned step.
TutorialDataUnit Target(engine::Object& target, bool inWorld, std::string message = "-") {
    TutorialDataUnit step;
    step.message = std::move(message);
    step.tutorialObject.goToIndicate = target;
    step.tutorialObject.isInWorld = inWorld;
    step.translationObject = TranslationEnum::None;
    return step;
}

// The scene has three sides that the tutorial plays against each other: the city under "World",
// the interface under "Bars" and the tutorial's own screen. Taps are simulated by invoking click
// functions directly, so the flags that would let a real touch through (colliders, groups, raycast
// targets) are checked separately. The raw pointers belong to the scene and are renewed by each
// SetUp, but the counters are not reset there.
class TutorialTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Object& managers = screen->AddChild("Managers");
        tutorial = &managers.AddComponent<TutorialManager>();

        // The city's side: a troop board that takes taps through its collider, and the gesture receiver.
        world = &screen->AddChild("World");
        board = &world->AddChild("Board");
        board->AddComponent<army::TroopReferences>();
        boardBox = &board->AddComponent<engine::BoxCollider>();
        boardButton = &board->AddComponent<ui::Button3DMod0>();
        // The board's own action, added before any step adds its advance. Its count shows that a
        // tap during the tutorial still does the board's normal work.
        boardButton->onClickFunctions.Add([this] { ++boardTaps; });
        gestures = &screen->AddChild("Gestures").AddComponent<world::GestureController>();
        tutorial->gestureDetectionImage = *gestures;
        // The parent is listed rather than the board, so colliders beneath it are covered,
        // including one on a board that is added while the tutorial runs.
        tutorial->disableObjectsAtStart = {
            {engine::Handle<engine::Object>(*world), EnumData::ComponentsToDisable::BoxCollider}};

        // The interface: a canvas whose touches are blocked, a list (a vertical layout) with a row, and a button.
        engine::Object& bars = screen->GetScene().CreateRoot("Bars");
        barsCanvas = &engine::MakeCanvas(bars, 5);
        engine::RectTransform& list = engine::MakeWidget(bars, "List", {600.0f, 800.0f});
        // A layout arranges its children, so taking a row out of it, or adding a copy to it, would
        // disturb the list. This is why the row makes a good target for the copying tests.
        list.Owner().AddComponent<engine::VerticalLayoutGroup>();
        row = &engine::MakeButton(list.Owner(), "Claim", [this] { ++rowTaps; });
        row->Owner().SetName("Claim");
        barButton = &engine::MakeButton(bars, "Quests", [this] { ++barTaps; });
        barButton->Owner().SetName("Quests");
        engine::RectOf(barButton->Owner()).Place({0.5f, 0.0f}, {300.0f, 140.0f}, {0.0f, 100.0f});
        tutorial->canvasesToBlockClick = {engine::Handle<engine::Canvas>(*barsCanvas)};

        // The tutorial's own screen.
        engine::Object& own = screen->GetScene().CreateRoot("Tutorial");
        engine::MakeCanvas(own, 9);
        // Made first on this canvas, so it is sibling 0 and lies under the dialogue. The tutorial
        // moves it to other canvases, and a test checks that it returns to this index.
        engine::Image& veil = engine::MakeColorRect(own, glm::vec4(0.0f, 0.0f, 0.0f, 0.4f), "Overlay");
        engine::RectOf(veil.Owner()).Stretch();
        tutorial->imageOverlayObject = veil;
        engine::RectTransform& panel = engine::MakeWidget(own, "Dialogue");
        tutorial->tutorialDilogeObject = panel.Owner();
        tutorial->tutorialMessageText = engine::MakeLabel(panel.Owner(), "");
        tutorial->tutorialGuideLeftImage = engine::MakeWidget(panel.Owner(), "Left").Owner();
        tutorial->tutorialGuideRightImage = engine::MakeWidget(panel.Owner(), "Right").Owner();
        tutorial->nextButton = engine::MakeButton(panel.Owner(), "Next", [this] { tutorial->NextButton(); });
        // Fully transparent and made after the dialogue, so it lies over it. It takes no touches
        // at rest; the tutorial turns its raycast target on during a step's wait.
        engine::Image& block = engine::MakeColorRect(own, glm::vec4(0.0f), "Block");
        engine::RectOf(block.Owner()).Stretch();
        block.raycastTarget = false;
        tutorial->blockAllClicksImage = block;
        Frame();
    }

    // Starts at step index "from" and counts the end callback in ended. The list must be set
    // before InitiateTutorial, which runs on it.
    void Begin(std::vector<TutorialDataUnit> steps, int from = 0) {
        tutorial->tutorialDataUnitList = std::move(steps);
        tutorial->InitiateTutorial(from, [this] { ++ended; });
        Settle();
    }
    // Past the step's wait.
    void Settle() {
        // Two frames see a step without a wait time of its own through to where it answers. The
        // end of the tutorial needs only one Frame, as no further step has to begin.
        Frame();
        Frame();
    }
    // Looked up afresh on each call, because the tutorial adds this group when it starts and
    // removes it when it ends. Null therefore means that the screen isn't blocked.
    engine::CanvasGroup* BarsGroup() { return barsCanvas->Owner().GetComponent<engine::CanvasGroup>(); }
    // For an interface target this is the copy under the veil; for a world target TapTarget gives
    // the object itself. It is null while a step has no usable target.
    engine::Object* Copy() { return tutorial->TapTarget(); }
    bool Shown(const engine::Handle<engine::Object>& object) { return object->ActiveSelf(); }

    TutorialManager* tutorial = nullptr;
    engine::Object* world = nullptr;
    engine::Object* board = nullptr;
    engine::BoxCollider* boardBox = nullptr;
    ui::Button3DMod0* boardButton = nullptr;
    world::GestureController* gestures = nullptr;
    engine::Canvas* barsCanvas = nullptr;
    engine::Button* row = nullptr;
    engine::Button* barButton = nullptr;
    int boardTaps = 0, rowTaps = 0, barTaps = 0, ended = 0;
};

TEST_F(TutorialTest, DialogueStepsShowTheirGuideAndTextAndCheckpointsCountWhenReached) {
    // Steps 0 and 3 are the checkpoints, so the saved index goes from 0 straight to 3 and is
    // untouched by the two steps between them.
    Begin({Say("Welcome", TutorialGuide::Left, true), Say("-", TutorialGuide::Right),
           Say("Onward", TutorialGuide::Right), Say("", TutorialGuide::None, true)});
    EXPECT_TRUE(Shown(tutorial->tutorialDilogeObject));
    EXPECT_EQ(tutorial->tutorialMessageText->Text(), "Welcome");
    EXPECT_TRUE(Shown(tutorial->tutorialGuideLeftImage));
    EXPECT_FALSE(Shown(tutorial->tutorialGuideRightImage));
    EXPECT_TRUE(tutorial->nextButton->Owner().ActiveSelf());
    EXPECT_EQ(tutorial->checkPointIndex, 0);
    EXPECT_FALSE(gestures->enableClick);
    EXPECT_FALSE(gestures->enableDrag);
    EXPECT_FALSE(boardBox->Enabled()) << "listed colliders are off while the tutorial runs";
    ASSERT_NE(BarsGroup(), nullptr);
    EXPECT_FALSE(BarsGroup()->blocksTouches);

    tutorial->NextButton();
    Settle();
    EXPECT_FALSE(Shown(tutorial->tutorialDilogeObject)) << "\"-\" shows no dialogue";
    // The text is cleared as well as hidden, so "Welcome" can't show up again with a later
    // dialogue.
    EXPECT_EQ(tutorial->tutorialMessageText->Text(), "");
    tutorial->NextButton();
    Settle();
    EXPECT_EQ(tutorial->tutorialMessageText->Text(), "Onward");
    EXPECT_TRUE(Shown(tutorial->tutorialGuideRightImage));
    EXPECT_FALSE(Shown(tutorial->tutorialGuideLeftImage));
    tutorial->NextButton();
    Settle();
    EXPECT_FALSE(Shown(tutorial->tutorialDilogeObject)) << "an empty line shows no dialogue either";
    EXPECT_EQ(tutorial->checkPointIndex, 3) << "a checkpoint is its own index, set when it starts";

    // Leaving the last step ends the tutorial, and everything switched off at the start has to be
    // back: gestures, colliders and the touches of the blocked canvas.
    tutorial->NextButton();
    Frame();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(gestures->enableClick);
    EXPECT_TRUE(gestures->enableDrag);
    EXPECT_TRUE(boardBox->Enabled());
    EXPECT_EQ(BarsGroup(), nullptr) << "the blocking group goes at the end";
    EXPECT_FALSE(tutorial->imageOverlayObject->Owner().ActiveSelf());
}

TEST_F(TutorialTest, AWorldTargetTakesOneTapThenBehavesAsOutsideTheTutorial) {
    // The second step puts its advance on the board while the first tap is still being handled. If
    // that new advance ran in the same Invoke, one tap would skip a step.
    Begin({Target(*board, true), Target(*board, true), Say("Done", TutorialGuide::Left)});
    EXPECT_TRUE(boardBox->Enabled());
    EXPECT_TRUE(gestures->enableClick);
    EXPECT_FALSE(gestures->enableDrag) << "drags stay off while a world target waits";
    // The veil must let touches through here, or it would cover the city and the board could not
    // be tapped.
    EXPECT_FALSE(tutorial->imageOverlayObject->raycastTarget);

    // Two steps on the same board: the first tap advances once, the second step's advance waits for the next tap.
    boardButton->onClickFunctions.Invoke();
    Settle();
    EXPECT_EQ(boardTaps, 1);
    // currentIndex is one past the step on show: 1 during the first step, 2 during the second. One
    // tap has therefore moved the tutorial by exactly one step.
    EXPECT_EQ(tutorial->currentIndex, 2);
    EXPECT_TRUE(boardBox->Enabled());
    boardButton->onClickFunctions.Invoke();
    Settle();
    EXPECT_EQ(tutorial->currentIndex, 3);
    EXPECT_FALSE(boardBox->Enabled()) << "the advance switches its collider off again";
    EXPECT_FALSE(gestures->enableClick);
    EXPECT_TRUE(tutorial->imageOverlayObject->raycastTarget);

    tutorial->NextButton();
    Frame();
    ASSERT_EQ(ended, 1);
    EXPECT_TRUE(boardBox->Enabled());
    boardButton->onClickFunctions.Invoke();
    Frame();
    // Two taps during the tutorial and one after it make three. The last one runs only the board's
    // own action, so ended stays at 1 and the collider stays on.
    EXPECT_EQ(boardTaps, 3);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(boardBox->Enabled());
    EXPECT_TRUE(gestures->enableClick);
}

// Leaving a world step by the next button or by skip takes its advance off the board: a later tap neither moves
// the tutorial on nor switches the city's taps off.
TEST_F(TutorialTest, LeavingAWorldStepByNextOrSkipLeavesNothingOnItsTarget) {
    // The order matters: ended is not reset by SetUp, and the pass with the next button must leave
    // it at 0 for the pass with skip to find exactly 1.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip" : "next");
        // The framework has already set the fixture up, so each pass takes that scene down and
        // builds a new one. The scene of the last pass is left for the framework's own TearDown.
        TearDown();
        SetUp();
        Begin({Target(*board, true), Say("After", TutorialGuide::Left), Say("Last", TutorialGuide::Right)});
        ASSERT_TRUE(boardBox->Enabled());
        if (skip) {
            tutorial->SkipTutorial();
            // Three steps give 3, an index beyond the last one. Starting again from there ends the
            // tutorial at once.
            EXPECT_EQ(tutorial->checkPointIndex, 3) << "a skip saves the step count";
            EXPECT_EQ(ended, 1);
        } else {
            tutorial->NextButton();
        }
        Settle();
        if (!skip) EXPECT_FALSE(boardBox->Enabled()) << "the step's collider goes off with it";
        // Noted before the late tap and compared after it, so one check serves both ways of
        // leaving the step.
        const int index = tutorial->currentIndex;
        boardButton->onClickFunctions.Invoke();
        Settle();
        EXPECT_EQ(tutorial->currentIndex, index);
        EXPECT_EQ(ended, skip ? 1 : 0);
        // After the next button the dialogue step "After" is on show and city taps are off; after
        // a skip the tutorial is over and they are on again.
        EXPECT_EQ(gestures->enableClick, skip);
        if (skip) EXPECT_TRUE(boardBox->Enabled());
    }
}

TEST_F(TutorialTest, AnInterfaceTargetIsCopiedUnderTheVeilAndItsCopyDoesWhatTheTargetDoes) {
    Begin({Target(row->Owner(), false), Target(barButton->Owner(), false), Say("Done", TutorialGuide::Left)});
    engine::Object* copy = Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &row->Owner());
    // The copy hangs under the veil, outside the layout, so it can be drawn and tapped there while
    // the row keeps its place.
    EXPECT_EQ(copy->Parent(), &tutorial->imageOverlayObject->Owner()) << "a row of a list is copied under the veil";
    // The veil itself moves to the target's canvas, which is what lets that canvas take touches
    // again without its other controls answering.
    EXPECT_EQ(tutorial->imageOverlayObject->Owner().Parent(), &barsCanvas->Owner());
    EXPECT_TRUE(BarsGroup()->blocksTouches) << "the target's canvas takes touches again, under the veil";
    ASSERT_EQ(row->Owner().Parent()->ChildCount(), 1u) << "the list keeps its rows";

    // One click on the copy does two things: it runs the row's own action and moves the tutorial
    // on to the button's step.
    copy->Require<engine::Button>().Click();
    Settle();
    EXPECT_EQ(rowTaps, 1) << "the copy carries the row's own click";
    EXPECT_EQ(tutorial->currentIndex, 2);
    engine::Object* second = Copy();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Parent(), &tutorial->imageOverlayObject->Owner());
    EXPECT_EQ(barButton->Owner().Parent()->ChildCount(), barsCanvas->Owner().ChildCount());

    // The next button leaves the step as a tap on the copy would, but without the copy's action.
    tutorial->NextButton();
    Settle();
    EXPECT_EQ(barTaps, 0);
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_FALSE(BarsGroup()->blocksTouches);
    // Between interface targets the veil is guest on another canvas. A step without a target needs
    // it back home, at its old sibling index, or it would cover the dialogue.
    EXPECT_EQ(tutorial->imageOverlayObject->Owner().Parent(), tutorial->initialParentOfOverlayImage.TryGet());
    EXPECT_EQ(tutorial->imageOverlayObject->Owner().SiblingIndex(), 0u) << "back under the dialogue";
    // The original still does its own work, but the advance was put on the copy alone, so the
    // index stays at 3.
    barButton->Click();
    EXPECT_EQ(tutorial->currentIndex, 3) << "the original was never the advance";
}

// A button on a canvas of its own inside a blocked screen: the veil goes under that canvas, so that it and the
// copy draw in that canvas's order, while the group opened is the blocked screen's, which gates the touch.
TEST_F(TutorialTest, AnInterfaceTargetOnANestedCanvasIsVeiledThereAndTakesItsTap) {
    engine::Object& panel = barsCanvas->Owner().AddChild("Panel");
    engine::Canvas& nested = engine::MakeCanvas(panel, 3);
    // With its own sorting this canvas is ordered apart from the one around it, so a veil left on
    // the outer canvas would not be sure to lie directly under the copy.
    nested.overrideSorting = true;
    engine::Button& gift = engine::MakeButton(panel, "Gift", [this] { ++barTaps; });
    gift.Owner().SetName("Gift");
    Begin({Target(gift.Owner(), false), Say("Done", TutorialGuide::Left)});
    EXPECT_EQ(tutorial->imageOverlayObject->Owner().Parent(), &panel);
    // The nested panel lies inside the blocked screen, so its touches depend on the outer group.
    // Opening something on the panel alone would not let the tap in.
    EXPECT_TRUE(BarsGroup()->blocksTouches);
    ASSERT_NE(Copy(), nullptr);
    Copy()->Require<engine::Button>().Click();
    Settle();
    // "Gift" shares the counter of the "Quests" button, which is not touched in this test, so the
    // 1 is the copy's click.
    EXPECT_EQ(barTaps, 1);
    EXPECT_EQ(tutorial->currentIndex, 2);
    EXPECT_FALSE(BarsGroup()->blocksTouches);
    EXPECT_EQ(tutorial->imageOverlayObject->Owner().Parent(), tutorial->initialParentOfOverlayImage.TryGet());
}

// The arrow goes to a control's top edge, turned round at its foot where there is no room above, and rests where
// it started between steps: a step that moves nothing shows it there, unturned.
TEST_F(TutorialTest, TheArrowPointsAtItsTargetAndGoesBackToItsRestingPlace) {
    engine::Object& own = *tutorial->blockAllClicksImage->Owner().Parent();
    engine::RectTransform& rect = engine::MakeWidget(own, "Arrow", {150.0f, 150.0f});
    // Anchored to the canvas's lower left corner with the pivot at the middle of its bottom edge,
    // so anchoredPosition is the arrow's tip in canvas coordinates and can be compared with a
    // button's corners directly.
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.anchoredPosition = {540.0f, 300.0f};
    auto& arrow = rect.Owner().AddComponent<progression::ImageTranslation>();
    // Must come after the placing above: this stores (540, 300) and no rotation as the resting
    // place that the third step checks.
    arrow.RecordInitialValues();
    rect.Owner().SetActive(false);
    tutorial->imageTranslationObject = arrow;
    barButton->Owner().AddComponent<progression::TutorialUnit>();
    engine::Button& top = engine::MakeButton(barsCanvas->Owner(), "Top", [] {});
    // Hung from the top of the canvas, lowered by only half its own height of 140. An arrow 150
    // high has no room above it.
    engine::RectOf(top.Owner()).Place({0.5f, 1.0f}, {300.0f, 140.0f}, {0.0f, -70.0f});
    top.Owner().AddComponent<progression::TutorialUnit>();
    Frame();

    TutorialDataUnit low = Target(barButton->Owner(), false);
    low.translationObject = TranslationEnum::Move_Arrow;
    TutorialDataUnit high = Target(top.Owner(), false);
    high.translationObject = TranslationEnum::Move_Arrow;
    // The three targets try the three cases in turn: room above, no room above, and no movement at
    // all.
    Begin({low, high, Target(row->Owner(), false), Say("Done", TutorialGuide::Left)});
    ASSERT_TRUE(rect.Owner().ActiveSelf());
    glm::vec2 corners[4];
    engine::RectOf(barButton->Owner()).CanvasCorners(corners);
    // Taking the smallest and largest of all four corners makes the check independent of the order
    // in which CanvasCorners lists them.
    const glm::vec2 lo = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const glm::vec2 hi = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    EXPECT_NEAR(rect.anchoredPosition.x, (lo.x + hi.x) / 2.0f, 1.0f);
    EXPECT_NEAR(rect.anchoredPosition.y, hi.y, 1.0f) << "the tip on the button's top edge";
    EXPECT_EQ(rect.rotation.z, 0.0f);

    tutorial->NextButton();
    Settle();
    // Half a turn about z, with the pivot still at the tip, makes the arrow point upwards.
    EXPECT_EQ(rect.rotation.z, 180.0f) << "no room above: it points up from below";

    tutorial->NextButton();
    Settle();
    EXPECT_TRUE(rect.Owner().ActiveSelf()) << "a step with a target shows the arrow";
    // Both the place and the turn left by the second step have to be undone; otherwise the arrow
    // would rest upside down at the top button.
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(540.0f, 300.0f));
    EXPECT_EQ(rect.rotation.z, 0.0f);
}

TEST_F(TutorialTest, ADisabledButtonIsNoTargetAndTheStepWaitsForItsNextButton) {
    // Set before the tutorial starts, so the step finds the button already disabled and makes no
    // copy of it.
    barButton->SetInteractable(false);
    TutorialDataUnit step = Target(barButton->Owner(), false, "Look here");
    // With no copy to tap, the next button is the way out of this step.
    step.enableNextButton = true;
    Begin({step, Say("Done", TutorialGuide::Left)});
    EXPECT_EQ(Copy(), nullptr);
    tutorial->NextButton();
    Settle();
    EXPECT_EQ(tutorial->currentIndex, 2);
}

TEST_F(TutorialTest, DuringAStepsWaitNeitherTheTargetNorTheNextButtonAnswers) {
    TutorialDataUnit wait = Target(*board, true, "Wait for it");
    wait.enableNextButton = true;
    wait.waitTimeForStep = 1.0f;
    // Started without Begin so that the wait can be looked at after a single frame. The end
    // callback is left empty, as this test never reaches the end.
    tutorial->tutorialDataUnitList = {wait, Say("Done", TutorialGuide::Left)};
    tutorial->InitiateTutorial(0, {});
    Frame();
    EXPECT_TRUE(tutorial->Blocking());
    EXPECT_TRUE(tutorial->blockAllClicksImage->raycastTarget);
    // Both ways of leaving are tried during the wait, and the index must stay at 1. The calls
    // bypass the blocking image, so this shows that the tutorial itself ignores them.
    tutorial->NextButton();
    boardButton->onClickFunctions.Invoke();
    EXPECT_EQ(tutorial->currentIndex, 1);
    // Enough frames to outlast the wait of one second. The same tap on the board that was ignored
    // before then advances the step.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_FALSE(tutorial->Blocking());
    EXPECT_FALSE(tutorial->blockAllClicksImage->raycastTarget);
    boardButton->onClickFunctions.Invoke();
    EXPECT_EQ(tutorial->currentIndex, 2);
}

TEST_F(TutorialTest, AResumeBeyondTheLastStepEndsAtOnceAndAStepWhoseWorkIsDoneGoesByItself) {
    // Resuming at 5 in a list of one step shows nothing: the end callback runs, and the checkpoint
    // becomes the step count, 1.
    Begin({Say("One", TutorialGuide::Left)}, 5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tutorial->checkPointIndex, 1) << "what is saved next says it is over, as a skip does";
    EXPECT_FALSE(tutorial->Running());
    EXPECT_TRUE(boardBox->Enabled());
    EXPECT_TRUE(gestures->enableClick);

    // A new scene for the second half. The counter ended still holds 1 from the first half and is
    // not looked at again.
    TearDown();
    SetUp();
    TutorialDataUnit done = Target(*board, true);
    done.doneAlready = [] { return true; };
    // Starts at index 1, on the step whose work is done. It passes by itself to "Two", and its
    // board must not be left with the collider on.
    Begin({Say("Zero", TutorialGuide::Left, true), done, Say("Two", TutorialGuide::Right)}, 1);
    EXPECT_EQ(tutorial->tutorialMessageText->Text(), "Two");
    EXPECT_FALSE(boardBox->Enabled());
}

TEST_F(TutorialTest, ASecondStartWhileItRunsAddsItsCallbackAndStartsNothingOver) {
    Begin({Say("One", TutorialGuide::Left), Say("Two", TutorialGuide::Right)});
    // Moves to the second step first, so that a restart would be visible as the text "One" and a
    // lower index.
    tutorial->NextButton();
    Settle();
    int second = 0;
    tutorial->InitiateTutorial(0, [&second] { ++second; });
    Settle();
    EXPECT_EQ(tutorial->tutorialMessageText->Text(), "Two");
    EXPECT_EQ(tutorial->currentIndex, 2);
    ASSERT_NE(BarsGroup(), nullptr);
    std::vector<engine::CanvasGroup*> groups;
    // Searches the whole canvas, because a second start that blocked the screens again would add a
    // second group, and the end might then remove only one.
    barsCanvas->Owner().GetComponentsInChildren(groups);
    EXPECT_EQ(groups.size(), 1u) << "the screens are blocked once";
    tutorial->NextButton();
    Settle();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(second, 1) << "both callers hear of the end";
    EXPECT_EQ(BarsGroup(), nullptr);
}

// A board placed while its step waits: its collider stays as it was made when the step is left, and the end
// leaves it on; one that was off before the tutorial is off after it, though a step switched it on.
TEST_F(TutorialTest, ATargetMadeLaterIsFoundWhenItAppearsAndKeepsItsTapsAfterwards) {
    engine::Object* later = nullptr;
    TutorialDataUnit step;
    step.message = "Wait for the board";
    step.tutorialObject.isInWorld = true;
    // Captures the pointer by reference, so the step gets null until the board below exists and
    // sees the board as soon as it is assigned.
    step.tutorialObject.find = [&later] { return later; };
    // Switched off before the start, so "as it was" means off for this board. The second step must
    // turn it on for its tap and still give it back off.
    boardBox->SetEnabled(false);
    Begin({step, Target(*board, true), Say("Done", TutorialGuide::Left)});
    EXPECT_EQ(tutorial->TapTarget(), nullptr);
    engine::Object& made = world->AddChild("Later");
    made.AddComponent<army::TroopReferences>();
    auto& madeBox = made.AddComponent<engine::BoxCollider>();
    auto& madeButton = made.AddComponent<ui::Button3DMod0>();
    later = &made;
    Frame();
    // One frame is enough: the step keeps asking for its target while it has none, and a world
    // target is handed out as itself, without a copy.
    EXPECT_EQ(tutorial->TapTarget(), &made);
    madeButton.onClickFunctions.Invoke();
    Settle();
    EXPECT_EQ(tutorial->currentIndex, 2);
    EXPECT_FALSE(madeBox.Enabled()) << "the next step switches the new board off with the rest";
    EXPECT_TRUE(boardBox->Enabled());
    boardButton->onClickFunctions.Invoke();
    Settle();
    EXPECT_FALSE(boardBox->Enabled()) << "leaving the step puts its collider back as it was";
    tutorial->NextButton();
    Frame();
    ASSERT_EQ(ended, 1);
    // Two records are kept apart here: the new board was never off before the tutorial and ends
    // on, while the old one ends off although a step used it.
    EXPECT_TRUE(madeBox.Enabled()) << "placed during the tutorial, on after it";
    EXPECT_FALSE(boardBox->Enabled()) << "off before the tutorial, off after it";
}

// The camera does not move for a target it went to last, nor for the origin as the first target.
TEST_F(TutorialTest, TheCameraStaysForATargetItWentToLastAndForTheOriginFirst) {
    const glm::vec3 goal{4.0f, 0.0f, -3.0f};
    const glm::vec3 standing{1.0f, 9.0f, 2.0f};
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "the same target twice" : "the origin first");
        // Each pass makes a camera with a new mover, so the origin case really is about a first
        // target and doesn't inherit the last target of another pass.
        engine::Object& eye = screen->GetScene().CreateRoot(twice ? "Eye Twice" : "Eye");
        auto& mover = eye.AddComponent<progression::CameraTranslation>();
        Frame();
        if (twice) {
            mover.TranslateTo(goal);
            for (int i = 0; i < 150; ++i) Frame();
            // The first trip must have arrived, or the second request would not be a repeat and
            // the check below would prove nothing.
            ASSERT_EQ(eye.WorldPosition(), mover.GoalFor(goal));
        }
        // The camera is put somewhere else by hand. That it stays there shows that the new target
        // is compared with the last target, not with where the camera stands.
        eye.SetWorldPosition(standing);
        mover.TranslateTo(twice ? goal : glm::vec3(0.0f));
        for (int i = 0; i < 150; ++i) Frame();
        EXPECT_EQ(eye.WorldPosition(), standing);
    }
}

// Sent back while it hangs on another rig (the barracks', the map's), the camera stays there and returns to its
// start only once it hangs where it started.
TEST_F(TutorialTest, TheCameraReturnsToItsStartOnlyUnderItsFirstParent) {
    engine::Object& rig = screen->GetScene().CreateRoot("City Rig");
    engine::Object& elsewhere = screen->GetScene().CreateRoot("Other Rig");
    engine::Object& eye = rig.AddChild("Eye");
    // The frame that follows the component lets the mover start here, so (0, 10, -10) under "City
    // Rig" becomes its start.
    eye.SetLocalPosition({0.0f, 10.0f, -10.0f});
    auto& mover = eye.AddComponent<progression::CameraTranslation>();
    Frame();
    eye.SetLocalPosition({3.0f, 10.0f, -4.0f});
    eye.SetParent(&elsewhere, false);
    // An own local position on the other rig, so that a return applied too early would be seen:
    // the start is local to the first rig and would be a wrong place here.
    eye.SetLocalPosition({1.0f, 2.0f, 3.0f});
    // The request is made while the camera is away. It is kept pending and not dropped, and the
    // frame after it changes nothing.
    mover.LoadToInitialValues();
    Frame();
    EXPECT_EQ(eye.LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f)) << "left alone on the other rig";
    eye.SetParent(&rig, false);
    eye.SetLocalPosition({3.0f, 10.0f, -4.0f});
    // Now that the parent is the first one again, this frame carries out the waiting request.
    Frame();
    EXPECT_EQ(eye.LocalPosition(), glm::vec3(0.0f, 10.0f, -10.0f)) << "back at its start once home";
    // The request must be used up, or the camera would be pulled back to its start again after
    // later moves.
    EXPECT_FALSE(mover.ReturnPending());
}

}  // namespace
