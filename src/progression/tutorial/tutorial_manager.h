#pragma once
// The tutorial: a list of steps that leads a new player through the first actions. Each step may show a line of
// dialogue beside a guide, point the arrow or move the camera to its target and let only that target take the
// touch; an overlay covers the rest, the castle view's taps and drags and a list of colliders, buttons and
// canvases are off while it runs, and each step swallows every touch for its own wait first.
//
// A step is left by a tap on its target, by the next button or by skip. Whichever way, what the step set up
// (colliders switched on, a copy of an interface target, the open canvas, the listener on the target) is undone
// first, so a later tap on that target behaves as outside the tutorial.
//
// The request pipeline reads `checkPointIndex` after the player's successful actions and saves it on the server;
// the tutorial itself sends nothing while it runs.

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "progression/tutorial/tutorial_data_unit.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Component;
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class Button3DMod0;
class ButtonMod0;
}  // namespace ui

namespace world {
class GestureController;
}

namespace progression {

class CameraTranslation;
class ImageTranslation;

class TutorialManager final : public engine::Component {
public:
    static inline engine::Handle<TutorialManager> tutorialManagerInstance;

    int checkPointIndex = 0;
    engine::Event<> OnTutorialEnded;
    engine::Handle<world::GestureController> gestureDetectionImage;
    engine::Handle<CameraTranslation> cameraTranslationObject;
    engine::Handle<ImageTranslation> imageTranslationObject;
    engine::Handle<engine::Object> tutorialGuideLeftImage;
    engine::Handle<engine::Object> tutorialGuideRightImage;
    engine::Handle<engine::Image> imageOverlayObject;
    engine::Handle<engine::Object> tutorialDilogeObject;
    engine::Handle<engine::Label> tutorialMessageText;
    engine::Handle<engine::Button> nextButton;
    engine::Handle<engine::Image> blockAllClicksImage;
    std::vector<engine::Handle<engine::Canvas>> canvasesToBlockClick;
    std::vector<DisableObject> disableObjectsAtStart;
    std::vector<TutorialDataUnit> tutorialDataUnitList;
    int currentIndex = 0;
    engine::Handle<engine::Object> initialParentOfOverlayImage;
    // Shown while the tutorial runs, whatever the step: the way out.
    engine::Handle<engine::Object> skipButton;
    // Called with the target of each step that has one, after it is found: the dialogue keeps clear of it.
    std::function<void(const engine::Object* target)> placeDialogue;

    TutorialManager() : Component(engine::kLateUpdatePhase) {}

    void Awake() override;
    void OnDestroy() override;
    // Keeps a copied control over its original while that one is laid out or moves, and looks again for a
    // target that was not there yet when its step began (a building the server has still to place).
    void LateUpdate() override;

    void InitiateTutorial(int startingIndex, std::function<void()> actionOnComplete);
    void NextInList();
    void SkipTutorial();
    // The next button: leaves the step as its advance would, then goes on.
    void NextButton();

    bool Running() const { return running_; }
    // It has begun in this run of the game (and may have ended).
    bool Started() const { return running_ || ended_; }
    bool Blocking() const { return blocking_; }
    // The object that takes the step's tap: the building, plot, board or window of the city, or the copy of an
    // interface target under the overlay. Null while the step has none.
    engine::Object* TapTarget() const;
    // The step that runs, or null.
    const TutorialDataUnit* CurrentStep() const;

private:
    // A collider as it stood before something switched it: leaving the step, or the end, puts it back so.
    struct Switched {
        engine::Handle<engine::Component> component;
        bool enabled = false;
    };
    // What a step switched on or made, so that leaving it by any way puts it back.
    struct StepSetup {
        std::vector<Switched> enabledColliders;
        engine::Handle<ui::Button3DMod0> button3D;
        engine::ListenerId button3DListener = 0;
        engine::Handle<engine::Object> copy;
        engine::Handle<engine::Button> copyButton;
        engine::Handle<ui::ButtonMod0> copyButtonMod0;
        engine::ListenerId copyListener = 0;
        engine::Handle<engine::CanvasGroup> openedGroup;
        engine::Handle<engine::Object> tapTarget;
        engine::Handle<engine::Object> original;  // the interface target that was copied
        bool worldOpen = false;
        bool overlayMoved = false;
    };

    void StartEvents();
    void EndEvents();
    void EndTutorial();
    void RunStep(int index);
    void SwitchListed(bool enable, bool reportMissing = false);
    void SetUpTarget(TutorialDataUnit& unit, int index);
    void WorldTarget(engine::Object& target);
    void InterfaceTarget(engine::Object& target);
    void OpenWorld();
    // Switches on a collider of the step's target, remembering how it stood for the step's end.
    void EnableForStep(engine::Component& collider);
    // Notes how a listed component stands the first time the tutorial meets it.
    void Remember(engine::Component& component);
    void AddWorldAdvance(ui::Button3DMod0& button);
    // Puts back what the step set up; the listener on its target goes too.
    void UndoStep();
    void AdvanceFromStep();
    void ResetOverlayInto(engine::Object& parent);
    engine::CanvasGroup* GroupOf(const engine::Canvas& canvas) const;
    engine::Task BlockCor(float seconds);

    StepSetup step_;
    int runningIndex_ = -1;
    bool running_ = false;
    bool ended_ = false;
    bool blocking_ = false;
    bool targetPending_ = false;  // the step's finder found nothing yet
    // Every listed component as it stood when the tutorial first met it (at the start, or when it was placed):
    // the end leaves each so.
    std::vector<Switched> firstSeen_;
    std::vector<engine::Handle<engine::CanvasGroup>> addedGroups_;
};

}  // namespace progression
