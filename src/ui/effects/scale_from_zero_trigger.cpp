/*
 * Plays the opening and the closing as coroutines under one task name, so starting either stops
 * the other. Each calls StepTowards once a frame until the scale is close to its target, then sets
 * the exact value and clears isTransitioning. Scales go through the rectangle found in Awake, or
 * through the object itself when there is none.
 */
#include "ui/effects/scale_from_zero_trigger.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "ui/effects/motion_math.h"
#include "ui/effects/self_transform.h"

namespace ui {

namespace {
// A distance over x, y and z together: a uniform scale arrives at about 0.0115 per axis from its
// target.
constexpr float kCloseEnough = 0.02f;
constexpr const char* kTaskName = "scale";
}  // namespace

void ScaleFromZeroTrigger::Awake() { selfRect = Owner().GetComponent<engine::RectTransform>(); }

void ScaleFromZeroTrigger::OnEnable() {
    if (playOnEnable) PlayAnimation();
}

// A new play replaces the one running: a scale-in and a scale-out pulling at once would never settle, and the
// popup would stay in transit for good.
void ScaleFromZeroTrigger::PlayAnimation() {
    SetScale(startScale);
    StopTask(kTaskName);
    StartTask(ScaleIn(), kTaskName);
}

// The current scale is kept, so a close during the opening shrinks from wherever the popup is.
void ScaleFromZeroTrigger::PlayReverse() {
    StopTask(kTaskName);
    StartTask(ScaleOut(), kTaskName);
}

void ScaleFromZeroTrigger::SetOff() { PlayReverse(); }

glm::vec3 ScaleFromZeroTrigger::Scale() const {
    if (const engine::RectTransform* rect = selfRect.TryGet()) return rect->scale;
    return SelfScale(Owner());
}

void ScaleFromZeroTrigger::SetScale(glm::vec3 scale) {
    if (engine::RectTransform* rect = selfRect.TryGet()) {
        rect->scale = scale;
    } else {
        SetSelfScale(Owner(), scale);
    }
}

bool ScaleFromZeroTrigger::StepTowards(glm::vec3 target) {
    if (glm::distance(Scale(), target) <= kCloseEnough) return false;
    // At scaleSpeed 10 and a 1/60 s frame the factor is about 0.17 of the remaining gap, so the
    // motion slows as it nears the target.
    SetScale(Lerp(Scale(), target, scaleSpeed * engine::Time().unscaledDeltaTime));
    return true;
}

engine::Task ScaleFromZeroTrigger::ScaleIn() {
    isTransitioning = true;
    while (StepTowards(endScale * heartBeatMagnitude)) co_await engine::NextFrame();
    while (StepTowards(endScale)) co_await engine::NextFrame();
    SetScale(endScale);
    isTransitioning = false;
}

engine::Task ScaleFromZeroTrigger::ScaleOut() {
    isTransitioning = true;
    while (StepTowards(glm::vec3(0.0f))) co_await engine::NextFrame();
    SetScale(glm::vec3(0.0f));
    isTransitioning = false;
    // Comes after the flag is cleared, so code that runs on hiding already reads the transition as
    // finished.
    if (ignoreDisable) Owner().SetActive(false);
}

}  // namespace ui
