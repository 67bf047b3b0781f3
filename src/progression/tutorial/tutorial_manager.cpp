/*
 * Runs a tutorial as a list of steps: it shows a line of dialogue, points an arrow or the camera
 * at a target, and lets the player touch little else until the step is done. InitiateTutorial
 * locks the game through StartEvents and enters a loop in which NextInList picks a step, RunStep
 * shows it and SetUpTarget prepares what is to be tapped. A tap, the next button or a goal already
 * met leads back to NextInList, and past the last step EndTutorial unlocks the game and calls the
 * waiting callbacks. What a step changes is noted in step_, so UndoStep has to run before the next
 * step is set up. LateUpdate looks again for targets that do not exist yet and keeps the copy and
 * the dialogue in place.
 */
#include "progression/tutorial/tutorial_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "army/barracks/troop_references.h"
#include "army/barracks/window_open_to_character.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/level_holders.h"
#include "city/buildings/plot_element_3d.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "progression/tutorial/camera_translation.h"
#include "progression/tutorial/image_translation.h"
#include "progression/tutorial/tutorial_rects.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/input/button_mod0.h"
#include "world/cameras/gesture_controller.h"

namespace progression {
namespace {

using EnumData::ComponentsToDisable;
using EnumData::TranslationEnum;
using EnumData::TutorialGuide;

// Gives the kind a readable name for the error that SwitchListed logs.
std::string_view KindName(ComponentsToDisable kind) {
    switch (kind) {
        case ComponentsToDisable::BoxCollider:
            return "BoxCollider";
        case ComponentsToDisable::MeshCollider:
            return "MeshCollider";
        case ComponentsToDisable::Button:
            return "Button";
    }
    // Reached only by a value outside the three enumerators, since each case above returns.
    return "BoxCollider";
}

// The components of a listed kind on the object and its shown descendants.
std::vector<engine::Component*> ListedComponents(const engine::Object& object, ComponentsToDisable kind) {
    // The search fills a vector of the exact type, and a vector of derived pointers does not
    // convert to a vector of base pointers. So each case collects its own type first, and assign
    // converts the pointers one by one.
    std::vector<engine::Component*> found;
    switch (kind) {
        case ComponentsToDisable::BoxCollider: {
            std::vector<engine::BoxCollider*> boxes;
            object.GetComponentsInChildren(boxes);
            found.assign(boxes.begin(), boxes.end());
            break;
        }
        case ComponentsToDisable::MeshCollider: {
            std::vector<engine::MeshCollider*> meshes;
            object.GetComponentsInChildren(meshes);
            found.assign(meshes.begin(), meshes.end());
            break;
        }
        case ComponentsToDisable::Button: {
            std::vector<engine::Button*> buttons;
            object.GetComponentsInChildren(buttons);
            found.assign(buttons.begin(), buttons.end());
            break;
        }
    }
    return found;
}

// The target's own canvas: the nearest one above it.
engine::Canvas* CanvasOf(const engine::Object& object) {
    // The walk starts at the object itself, so a target that carries a canvas is its own answer.
    // Null means that neither it nor anything above it has one.
    for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<engine::Canvas>()) return canvas;
    }
    return nullptr;
}

// Whether a vertical layout group (a list, a column) places the object or one of its holders.
bool InVerticalLayout(const engine::Object& object) {
    // Starts at the parent, because a layout group on the object itself arranges its children and
    // not the object.
    for (const engine::Object* at = object.Parent(); at != nullptr; at = at->Parent()) {
        if (at->GetComponent<engine::VerticalLayoutGroup>() != nullptr) return true;
    }
    return false;
}

}  // namespace

// The first live instance keeps the static handle; a later one destroys its whole owner object and
// leaves the handle alone.
void TutorialManager::Awake() {
    if (tutorialManagerInstance.Alive() && tutorialManagerInstance.TryGet() != this) {
        engine::Destroy(Owner());
        return;
    }
    tutorialManagerInstance = engine::Handle<TutorialManager>(*this);
}

void TutorialManager::OnDestroy() {
    // The comparison matters for the duplicate that Awake destroys: without it, its end would
    // clear the handle of the instance still in use.
    if (tutorialManagerInstance.TryGet() == this) tutorialManagerInstance = {};
}

// Starts at startingIndex, with a negative value taken as 0. With 10 steps and a start of 12,
// checkPointIndex becomes 10 and NextInList, finding 12 above 9, ends the tutorial at once; the
// callback still runs, since it was added before.
void TutorialManager::InitiateTutorial(int startingIndex, std::function<void()> actionOnComplete) {
    // The end callbacks gather: each caller's runs when the tutorial ends. The tutorial itself runs once, so a
    // later call while it runs does not start it over, and one after its end has no end left to wait for.
    if (ended_) {
        engine::LogError("tutorial: it has ended already in this run of the game; not started again");
        return;
    }
    // Added before the test of running_, so that a caller who comes while the tutorial runs is
    // called back too.
    if (actionOnComplete) OnTutorialEnded.Add(*this, std::move(actionOnComplete));
    if (running_) {
        engine::LogWarning("tutorial: it runs already; its end will call this caller back too");
        return;
    }
    currentIndex = std::max(0, startingIndex);
    // A resume past the last step (a skip or end the server did not hear of) ends at once: what is saved next
    // must say so, as a skip does, rather than send the player back to the start.
    if (currentIndex >= static_cast<int>(tutorialDataUnitList.size()))
        checkPointIndex = static_cast<int>(tutorialDataUnitList.size());
    // The veil's home has to be noted before the first step, since InterfaceTarget moves the veil
    // into other canvases and UndoStep brings it back to this parent.
    if (engine::Image* overlay = imageOverlayObject.TryGet()) {
        if (engine::Object* parent = overlay->Owner().Parent()) initialParentOfOverlayImage = *parent;
    }
    running_ = true;
    // Has to come before NextInList: the first step may already look for its canvas group in
    // addedGroups_, which is filled here.
    StartEvents();
    NextInList();
}

// Locks the game in four ways: the veil takes touches, world gestures are off, the listed
// components are off, and the listed canvases let no touch through. Each step then opens just what
// it needs, and EndEvents lifts the lock.
void TutorialManager::StartEvents() {
    if (engine::Image* overlay = imageOverlayObject.TryGet()) {
        overlay->Owner().SetActive(true);
        overlay->raycastTarget = true;
    }
    if (engine::Object* skip = skipButton.TryGet()) skip->SetActive(true);
    if (auto* gestures = gestureDetectionImage.TryGet()) {
        gestures->enableClick = false;
        gestures->enableDrag = false;
    }
    SwitchListed(false, true);
    for (const auto& handle : canvasesToBlockClick) {
        engine::Canvas* canvas = handle.TryGet();
        if (canvas == nullptr) continue;
        // The group is added by the tutorial and kept in addedGroups_, the one list from which
        // GroupOf finds it and EndEvents destroys it.
        auto& group = canvas->Owner().AddComponent<engine::CanvasGroup>();
        group.blocksTouches = false;
        addedGroups_.emplace_back(group);
    }
}

// The counterpart of StartEvents. It must follow the last UndoStep, which for a step in the world
// turns the veil's touches on and clicks off again.
void TutorialManager::EndEvents() {
    if (engine::Image* overlay = imageOverlayObject.TryGet()) {
        overlay->raycastTarget = false;
        overlay->Owner().SetActive(false);
    }
    if (engine::Object* skip = skipButton.TryGet()) skip->SetActive(false);
    if (engine::Object* panel = tutorialDilogeObject.TryGet()) panel->SetActive(false);
    if (auto* arrow = imageTranslationObject.TryGet()) {
        arrow->ResetInitialPositionRotation();
        arrow->Owner().SetActive(false);
    }
    if (auto* gestures = gestureDetectionImage.TryGet()) {
        gestures->enableClick = true;
        gestures->enableDrag = true;
    }
    SwitchListed(true);
    // A canvas may have gone while the tutorial ran, and its group with it; such a handle yields
    // null and is passed over.
    for (const auto& handle : addedGroups_) {
        if (engine::CanvasGroup* group = handle.TryGet()) engine::Destroy(*group);
    }
    addedGroups_.clear();
}

// Off: every component of the listed kinds that is on now is switched off, also those of buildings placed since
// the last time. On: every listed component the tutorial met stands again as it did when first met.
void TutorialManager::SwitchListed(bool enable, bool reportMissing) {
    // Puts back the noted state rather than switching everything on: a button that was off when
    // first met is off again afterwards. The handles of components destroyed meanwhile yield null.
    if (enable) {
        for (const Switched& seen : firstSeen_) {
            if (engine::Component* component = seen.component.TryGet()) component->SetEnabled(seen.enabled);
        }
        firstSeen_.clear();
        return;
    }
    for (const DisableObject& entry : disableObjectsAtStart) {
        const engine::Object* object = entry.gameObjectToDisable.TryGet();
        if (object == nullptr) continue;
        const std::vector<engine::Component*> found = ListedComponents(*object, entry.componentToDisable);
        // Only StartEvents asks for the report. RunStep repeats this call for each step it shows,
        // and the same empty entry would otherwise be logged every time.
        if (found.empty() && reportMissing) {
            engine::LogError("Nither the gameObject {} nor any of its children has a {} attached to it.",
                             object->Name(), KindName(entry.componentToDisable));
            continue;
        }
        for (engine::Component* component : found) {
            // Must come before the switch, or the state noted would be the one the tutorial itself
            // has set.
            Remember(*component);
            component->SetEnabled(false);
        }
    }
}

// Keeps only the first state seen. A collider that was on at the start is met again at the next
// step, now off; its entry still says on, and that is what SwitchListed(true) restores.
void TutorialManager::Remember(engine::Component& component) {
    for (const Switched& seen : firstSeen_) {
        if (seen.component.TryGet() == &component) return;
    }
    firstSeen_.push_back({engine::Handle<engine::Component>(component), component.Enabled()});
}

// Switches a collider on for the running step and notes it twice: in firstSeen_ for the end of the
// tutorial, and in step_ for UndoStep, which returns it to the state it had just before this step.
void TutorialManager::EnableForStep(engine::Component& collider) {
    Remember(collider);
    // A second call for the same collider within a step would note it as on, which is this step's
    // own doing, so only the first call adds an entry.
    const bool known = std::any_of(step_.enabledColliders.begin(), step_.enabledColliders.end(),
                                   [&collider](const Switched& each) { return each.component.TryGet() == &collider; });
    if (!known) step_.enabledColliders.push_back({engine::Handle<engine::Component>(collider), collider.Enabled()});
    collider.SetEnabled(true);
}

// Goes to the step at currentIndex, which during a step already names the following one;
// runningIndex_ names the step on show.
void TutorialManager::NextInList() {
    if (!running_) return;
    // The cast comes before the subtraction because size() is unsigned. For an empty list this
    // gives -1, so index 0 is already past the end and the tutorial finishes; an unsigned 0 - 1
    // would wrap to a huge number.
    if (currentIndex > static_cast<int>(tutorialDataUnitList.size()) - 1) {
        EndTutorial();
        return;
    }
    const int index = currentIndex;
    // Advanced before RunStep, which calls NextInList again when the step's goal is already met;
    // otherwise it would pick the same step without end.
    ++currentIndex;
    RunStep(index);
}

// Jumps past the last step and lets NextInList do the ending. With 8 steps, both indices become 8,
// one beyond the last valid 7, and that is how a finished tutorial reads in checkPointIndex.
// Unlike NextButton, it does not test blocking_.
void TutorialManager::SkipTutorial() {
    if (!running_) return;
    UndoStep();
    currentIndex = static_cast<int>(tutorialDataUnitList.size());
    checkPointIndex = currentIndex;
    NextInList();
}

void TutorialManager::NextButton() {
    // Calls during the wait of a step are dropped, not kept for later.
    if (!running_ || blocking_) return;
    UndoStep();
    NextInList();
}

// Ends the run for good, whether it was played through or skipped. The step is undone first, while
// the canvas groups still exist and before EndEvents gives the game its touches back.
void TutorialManager::EndTutorial() {
    engine::Log("TUTORIAL COMPLETE !!");
    UndoStep();
    running_ = false;
    ended_ = true;
    runningIndex_ = -1;
    // The stopped wait never reaches its own last lines, so blocking_ and the touch block are
    // cleared by hand below.
    StopAllTasks();
    blocking_ = false;
    if (engine::Image* block = blockAllClicksImage.TryGet()) block->raycastTarget = false;
    EndEvents();
    if (auto* camera = cameraTranslationObject.TryGet()) camera->LoadToInitialValues();
    // Comes last, so that the callbacks find the game unlocked. As ended_ is already set, one that
    // calls InitiateTutorial is refused.
    OnTutorialEnded.Invoke();
}

// Shows one step: dialogue, arrow, target, checkpoint, then the wait. It assumes that the step
// before has been undone.
void TutorialManager::RunStep(int index) {
    runningIndex_ = index;
    TutorialDataUnit& unit = tutorialDataUnitList.at(static_cast<std::size_t>(index));
    // A step whose goal is met already is passed over before anything of it is shown, and it sets
    // no checkpoint. Several such steps in a row are handled by nested calls.
    if (unit.doneAlready && unit.doneAlready()) {
        NextInList();
        return;
    }
    // Buildings placed since the last step lose their taps too.
    SwitchListed(false);

    // 1. Dialogue.
    engine::Object* panel = tutorialDilogeObject.TryGet();
    engine::Label* text = tutorialMessageText.TryGet();
    if (unit.message.empty() || unit.message == "-") {
        if (panel != nullptr) panel->SetActive(false);
        if (text != nullptr) text->SetText("");
    } else {
        if (panel != nullptr) panel->SetActive(true);
        if (text != nullptr) text->SetText(unit.message);
        // Both guides are hidden first, so that the one from the last step does not stay when this
        // step uses the other or none.
        if (engine::Object* left = tutorialGuideLeftImage.TryGet()) left->SetActive(false);
        if (engine::Object* right = tutorialGuideRightImage.TryGet()) right->SetActive(false);
        if (unit.guidPosition == TutorialGuide::Left) {
            if (engine::Object* left = tutorialGuideLeftImage.TryGet())
                left->SetActive(true);
            else
                engine::LogError("tutorialGuidLeftImage has not been assigned");
        } else if (unit.guidPosition == TutorialGuide::Right) {
            if (engine::Object* right = tutorialGuideRightImage.TryGet())
                right->SetActive(true);
            else
                engine::LogError("tutorialGuideRightImage has not been assigned");
        }
        if (engine::Button* next = nextButton.TryGet()) next->Owner().SetActive(unit.enableNextButton);
    }

    // 2. Arrow.
    ImageTranslation* arrow = imageTranslationObject.TryGet();
    // Hidden and back at rest until SetUpTarget has something to point at; a step with no target,
    // or one still waited for, shows no arrow.
    if (arrow != nullptr) {
        arrow->Owner().SetActive(false);
        arrow->ResetInitialPositionRotation();
    }

    // 3. Target.
    targetPending_ = false;
    // May leave targetPending_ set; the step then goes on with its dialogue and wait while
    // LateUpdate repeats this call.
    SetUpTarget(unit, index);

    // 4. Checkpoint.
    if (unit.isCheckPoint) checkPointIndex = index;

    // 5. Wait: every touch is swallowed until the step's time has passed, and at least until the next frame.
    StopAllTasks();
    // The wait of the step before was stopped just above. Left running, it would clear blocking_
    // in the middle of this one.
    StartTask(BlockCor(unit.waitTimeForStep), "TutorialStepWait");
}

// Called once by RunStep and then each frame by LateUpdate while the target is missing. A step
// with a find function has its target looked up anew on each call; one without uses goToIndicate
// as it was set.
void TutorialManager::SetUpTarget(TutorialDataUnit& unit, int index) {
    TutorialObject& target = unit.tutorialObject;
    if (target.find) {
        engine::Object* found = target.find();
        target.goToIndicate =
            found != nullptr ? engine::Handle<engine::Object>(*found) : engine::Handle<engine::Object>();
        if (found == nullptr) {
            // Logged only on the first failed try, while targetPending_ is still false; the
            // repeats in later frames stay silent.
            if (!targetPending_) engine::Log("tutorial: step {} waits for {} to point at", index, target.label);
            targetPending_ = true;
            if (placeDialogue) placeDialogue(nullptr);
            return;
        }
    }
    targetPending_ = false;
    engine::Object* goal = target.goToIndicate.TryGet();
    // A step without a target, such as one of dialogue alone, is complete here; it is not pending
    // and is not tried again.
    if (goal == nullptr) {
        if (placeDialogue) placeDialogue(nullptr);
        return;
    }
    ImageTranslation* arrow = imageTranslationObject.TryGet();
    if (arrow != nullptr) arrow->Owner().SetActive(true);
    // For a target in the interface the arrow is aimed at the original here, and InterfaceTarget
    // aims it again at the copy.
    if (unit.translationObject == TranslationEnum::Move_Arrow && arrow != nullptr) {
        arrow->RepositionAndRotate(*goal, target.isInWorld);
    } else if (unit.translationObject == TranslationEnum::Move_Camera) {
        if (auto* camera = cameraTranslationObject.TryGet()) camera->TranslateTo(goal->WorldPosition());
        // The arrow follows the target while the view comes to it, rather than wait where it last stood.
        if (arrow != nullptr && target.isInWorld) arrow->RepositionAndRotate(*goal, true);
    }
    if (target.isInWorld)
        WorldTarget(*goal);
    else
        InterfaceTarget(*goal);
    // What is tapped can differ from the goal, such as the building standing on a plot. If no tap
    // target could be set up, the dialogue keeps clear of the goal itself.
    if (placeDialogue) placeDialogue(step_.tapTarget.TryGet() != nullptr ? step_.tapTarget.TryGet() : goal);
}

void TutorialManager::LateUpdate() {
    if (!running_ || runningIndex_ < 0 || runningIndex_ >= static_cast<int>(tutorialDataUnitList.size())) return;
    TutorialDataUnit& unit = tutorialDataUnitList[static_cast<std::size_t>(runningIndex_)];
    if (targetPending_) {
        // The player may reach the goal another way while the target is still missing; the step
        // then ends by itself, but not before its wait is over.
        if (unit.doneAlready && unit.doneAlready() && !blocking_) {
            UndoStep();
            NextInList();
            return;
        }
        SetUpTarget(unit, runningIndex_);
        return;
    }
    engine::Object* copy = step_.copy.TryGet();
    const engine::Object* original = step_.original.TryGet();
    if (copy != nullptr && original != nullptr) CopyRect(*original, *copy);
    // A target shown this frame is laid out only now: the dialogue keeps clear of where it stands.
    if (placeDialogue) {
        // For a copied widget the original is the one followed, then the tap target in the world,
        // then the goal. Null is passed on when none of them lives.
        const engine::Object* target = original != nullptr ? original : step_.tapTarget.TryGet();
        if (target == nullptr) target = unit.tutorialObject.goToIndicate.TryGet();
        placeDialogue(target);
    }
}

// Holds a step for one frame plus its seconds: 0 gives just the frame, 1.5 gives the frame and
// then a second and a half. blocking_ stops the handlers here, while the image stops touches on
// the screen.
engine::Task TutorialManager::BlockCor(float seconds) {
    blocking_ = true;
    if (engine::Image* block = blockAllClicksImage.TryGet()) {
        // Raised to the end of its siblings so that it lies over the rest of the overlay; a block
        // further down would leave widgets above it open to touch.
        block->Owner().SetAsLastSibling();
        block->Owner().SetActive(true);
        block->raycastTarget = true;
    }
    co_await engine::NextFrame();
    if (seconds > 0.0f) co_await engine::Seconds{seconds};
    if (engine::Image* block = blockAllClicksImage.TryGet()) block->raycastTarget = false;
    blocking_ = false;
}

// Lets taps through the veil to the world for this step. Only clicks come back; enableDrag stays
// off until EndEvents. worldOpen tells UndoStep to close it again.
void TutorialManager::OpenWorld() {
    if (engine::Image* overlay = imageOverlayObject.TryGet()) overlay->raycastTarget = false;
    if (auto* gestures = gestureDetectionImage.TryGet()) gestures->enableClick = true;
    step_.worldOpen = true;
}

// Makes a plot, the building on it, a troop type or a window tappable. Each branch checks what it
// needs before it changes anything, so an early return leaves the world closed and the step
// without a tap target.
void TutorialManager::WorldTarget(engine::Object& target) {
    if (auto* plot = target.GetComponent<city::PlotElement3D>()) {
        const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
        const city::PlotDataRef data = buildings != nullptr ? buildings->FindPlot(plot->plotID) : nullptr;
        if (data == nullptr) {
            engine::LogError("In TutorialManager --> 'plotDataDic' does NOT contain a plot for plotID: {}",
                             plot->plotID);
            return;
        }
        // On an occupied plot the building is to be tapped, not the ground under it; it stays null
        // if its object is gone, which the test below catches.
        engine::Object* building =
            data->isOccupied && data->placedBuildingInfo ? data->placedBuildingInfo->buildingGO.TryGet() : nullptr;
        if (data->isOccupied) {
            auto* holders = building != nullptr ? building->GetComponent<city::LevelHolders>() : nullptr;
            auto* button = building != nullptr ? building->GetComponent<ui::Button3DMod0>() : nullptr;
            if (holders == nullptr || button == nullptr) {
                engine::LogError("tutorial: the building on {} has no colliders or button", plot->plotID);
                return;
            }
            // Every live collider in the list is switched on, as SwitchListed may have turned them
            // off when the step began.
            for (const auto& handle : holders->buildingColliders) {
                if (engine::MeshCollider* collider = handle.TryGet()) EnableForStep(*collider);
            }
            // The building's own tap area round its model, where it has one.
            if (auto* box = building->GetComponent<engine::BoxCollider>()) EnableForStep(*box);
            step_.tapTarget = *building;
            OpenWorld();
            AddWorldAdvance(*button);
            return;
        }
        // A free plot is tapped on its own box and button.
        auto* box = target.GetComponent<engine::BoxCollider>();
        auto* button = target.GetComponent<ui::Button3DMod0>();
        if (box == nullptr || button == nullptr) {
            engine::LogError("tutorial: the plot {} has no tap area", plot->plotID);
            return;
        }
        EnableForStep(*box);
        step_.tapTarget = target;
        OpenWorld();
        AddWorldAdvance(*button);
        return;
    }
    if (target.GetComponent<army::TroopReferences>() != nullptr ||
        target.GetComponent<army::WindowOpenToCharacter>() != nullptr) {
        auto* box = target.GetComponent<engine::BoxCollider>();
        auto* button = target.GetComponent<ui::Button3DMod0>();
        if (box == nullptr || button == nullptr) return;
        EnableForStep(*box);
        step_.tapTarget = target;
        OpenWorld();
        AddWorldAdvance(*button);
        return;
    }
    engine::LogError("tutorial: {} is neither a plot, a troop type nor a window", target.Name());
}

void TutorialManager::AddWorldAdvance(ui::Button3DMod0& button) {
    step_.button3D = button;
    // The listener id is kept for UndoStep. A tap leads through AdvanceFromStep to UndoStep, so
    // the listener is removed while the button's event is still calling it.
    step_.button3DListener = button.onClickFunctions.Add(*this, [this] { AdvanceFromStep(); });
}

// Leaves the original widget where it is and puts a copy of it under the veil object; the player
// taps the copy, and that tap ends the step.
void TutorialManager::InterfaceTarget(engine::Object& target) {
    engine::Image* overlay = imageOverlayObject.TryGet();
    engine::Canvas* canvas = CanvasOf(target);
    if (overlay == nullptr || canvas == nullptr) {
        engine::LogError("tutorial: {} lies on no canvas", target.Name());
        return;
    }
    ResetOverlayInto(canvas->Owner());
    // Set right after the move, so that UndoStep brings the veil home even if one of the returns
    // below cuts the setup short.
    step_.overlayMoved = true;

    // The group that blocks the target is the one on its own canvas or, for a canvas nested in a blocked screen,
    // the screen's: every group above a widget gates its touches.
    engine::CanvasGroup* group = nullptr;
    // Takes the nearest group going upward. If a canvas without one of the tutorial's groups sits
    // inside a blocked screen, the loop passes it and opens the screen's group.
    for (const engine::Object* at = &canvas->Owner(); at != nullptr && group == nullptr; at = at->Parent()) {
        if (const auto* above = at->GetComponent<engine::Canvas>()) group = GroupOf(*above);
    }
    if (group == nullptr) {
        engine::LogError("The {} does not have a CanvasGroup attached to it.", canvas->Owner().Name());
    } else {
        // The veil keeps its raycastTarget on here, unlike in OpenWorld; only the group's gate is
        // opened, and UndoStep shuts it.
        group->blocksTouches = true;
        step_.openedGroup = *group;
    }
    // A row of a list is copied straight under the overlay, so that the list does not move; anything else is
    // copied beside itself first, so that it wakes as its original did, then moved.
    engine::Object* made = nullptr;
    // If copying throws, the moved veil and the opened group are already noted in step_, so the
    // step can still be left and undone as usual.
    try {
        made = InVerticalLayout(target) ? &engine::Instantiate(target, &overlay->Owner())
                                        : &engine::Instantiate(target, target.Parent());
    } catch (const std::exception& error) {
        engine::LogError("tutorial: {} cannot be copied ({}); the step has no tap target", target.Name(), error.what());
        return;
    }
    engine::Object& copy = *made;
    if (copy.Parent() != &overlay->Owner()) copy.SetParent(&overlay->Owner(), false);
    copy.SetActive(true);
    step_.copy = copy;
    step_.original = target;
    if (!CopyRect(target, copy))
        engine::LogError("Either {} OR {} does not have RectTranform attached.", copy.Name(), target.Name());

    if (auto* button = copy.GetComponent<engine::Button>()) {
        const auto* original = target.GetComponent<engine::Button>();
        // An original that cannot be pressed gets no tappable copy. step_.original stays set, so
        // LateUpdate still keeps the dialogue clear of it.
        if (original != nullptr && !original->Interactable()) {
            engine::Destroy(copy);
            step_.copy = {};
            return;
        }
        step_.copyButton = *button;
        step_.copyListener = button->onClick.Add(*this, [this] { AdvanceFromStep(); });
    } else if (auto* mod0 = copy.GetComponent<ui::ButtonMod0>()) {
        step_.copyButtonMod0 = *mod0;
        step_.copyListener = mod0->onClickFunctions.Add(*this, [this] { AdvanceFromStep(); });
    } else {
        engine::LogError("The {} does not have ButtonMod0 or Button Component attached to it", target.Name());
        return;
    }
    step_.tapTarget = copy;
    // SetUpTarget aimed the arrow before the copy existed; now it moves to what is really tapped.
    if (ImageTranslation* arrow = imageTranslationObject.TryGet();
        arrow != nullptr && tutorialDataUnitList.at(static_cast<std::size_t>(runningIndex_)).translationObject ==
                                TranslationEnum::Move_Arrow) {
        arrow->RepositionAndRotate(copy, false);
    }
}

// Makes the veil fill a new parent. Position, rotation and scale are reset because values from the
// last canvas would shift or shrink it in this one. Used both for the way into a target's canvas
// and for the way home.
void TutorialManager::ResetOverlayInto(engine::Object& parent) {
    engine::Image* overlay = imageOverlayObject.TryGet();
    if (overlay == nullptr) return;
    engine::Object& object = overlay->Owner();
    object.SetParent(&parent, false);
    object.SetLocalPosition(glm::vec3(0.0f));
    object.SetLocalEulerAngles(glm::vec3(0.0f));
    object.SetLocalScale(glm::vec3(1.0f));
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->Stretch();
        rect->scale = glm::vec3(1.0f);
        rect->rotation = glm::vec3(0.0f);
    }
}

// Finds only groups that StartEvents added. A group the screen had of its own is not returned, so
// no step changes it.
engine::CanvasGroup* TutorialManager::GroupOf(const engine::Canvas& canvas) const {
    for (const auto& handle : addedGroups_) {
        engine::CanvasGroup* group = handle.TryGet();
        if (group != nullptr && &group->Owner() == &canvas.Owner()) return group;
    }
    return nullptr;
}

// The end of a step by a tap on its target, with the same guard as NextButton: taps during the
// wait do nothing.
void TutorialManager::AdvanceFromStep() {
    if (!running_ || blocking_) return;
    UndoStep();
    NextInList();
}

// Takes back all that the step has set up. A second call finds an empty step_ and changes nothing,
// which EndTutorial relies on when it calls this after NextButton or SkipTutorial already has.
void TutorialManager::UndoStep() {
    StepSetup setup = std::move(step_);
    // Needed after the move, which leaves plain flags such as worldOpen at their old values; the
    // next call would act on them again.
    step_ = {};
    for (auto it = setup.enabledColliders.rbegin(); it != setup.enabledColliders.rend(); ++it) {
        if (engine::Component* collider = it->component.TryGet()) collider->SetEnabled(it->enabled);
    }
    if (ui::Button3DMod0* button = setup.button3D.TryGet()) button->onClickFunctions.Remove(setup.button3DListener);
    // Only one of the two copy buttons is set in a step, so they can share copyListener; the
    // handle of the other yields null.
    if (engine::Button* button = setup.copyButton.TryGet()) button->onClick.Remove(setup.copyListener);
    if (ui::ButtonMod0* button = setup.copyButtonMod0.TryGet()) button->onClickFunctions.Remove(setup.copyListener);
    if (engine::Object* copy = setup.copy.TryGet()) engine::Destroy(*copy);
    if (engine::CanvasGroup* group = setup.openedGroup.TryGet()) group->blocksTouches = false;
    if (setup.worldOpen) {
        if (engine::Image* overlay = imageOverlayObject.TryGet()) overlay->raycastTarget = true;
        if (auto* gestures = gestureDetectionImage.TryGet()) gestures->enableClick = false;
    }
    if (setup.overlayMoved) {
        if (engine::Object* parent = initialParentOfOverlayImage.TryGet()) {
            // Back home, the veil becomes the first sibling so that the dialogue, the arrow and
            // the block lie above it again.
            ResetOverlayInto(*parent);
            if (engine::Image* overlay = imageOverlayObject.TryGet()) overlay->Owner().SetAsFirstSibling();
        }
    }
}

// Null when the step has nothing to tap or its target is still awaited.
engine::Object* TutorialManager::TapTarget() const { return step_.tapTarget.TryGet(); }

// Null before the start and after the end. The pointer leads into tutorialDataUnitList, so it must
// not be kept across a change to that list.
const TutorialDataUnit* TutorialManager::CurrentStep() const {
    if (!running_ || runningIndex_ < 0 || runningIndex_ >= static_cast<int>(tutorialDataUnitList.size()))
        return nullptr;
    return &tutorialDataUnitList[static_cast<std::size_t>(runningIndex_)];
}

}  // namespace progression
