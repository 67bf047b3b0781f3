/*
 * Hides the root when a tagged object enters the trigger and starts a task that counts isStaying
 * down once a frame. Stay reports refill the count; when it falls below zero the task shows the
 * root again and ends.
 */
#include "ui/effects/detect_override.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace ui {

namespace {
constexpr int kFull = 2;
}

void DetectOverride::Awake() {
    auto* trigger = Owner().GetComponent<engine::Collider>();
    if (trigger == nullptr) {
        engine::LogWarning("'{}' watches for overlaps but has no trigger volume", Owner().Path());
        return;
    }
    trigger->triggerEnter.Add(*this, engine::Bind(*this, &DetectOverride::OnTriggerEnter));
    trigger->triggerStay.Add(*this, engine::Bind(*this, &DetectOverride::OnTriggerStay));
}

void DetectOverride::OnEnable() { SetRootActive(true); }

void DetectOverride::SetRootActive(bool active) {
    if (engine::Object* root = rootToDisable.TryGet()) root->SetActive(active);
}

void DetectOverride::OnTriggerEnter(const engine::TriggerContact& contact) {
    if (contact.otherTag != kOverrideTag) return;
    SetRootActive(false);
    // Another tagged object may enter while a count is running; stopping the old task keeps a
    // single one decrementing isStaying.
    StopTask(stayCheck_);
    stayCheck_ = StartTask(StayCheck(), "stay");
}

void DetectOverride::OnTriggerStay(const engine::TriggerContact& contact) {
    if (contact.otherTag != kOverrideTag) return;
    isStaying = kFull;
}

engine::Task DetectOverride::StayCheck() {
    isStaying = kFull;
    while (true) {
        co_await engine::EndOfFrame();
        --isStaying;
        // With no refill the count goes 2, 1, 0, -1, so the root returns at the third end of
        // frame.
        if (isStaying < 0) {
            isStaying = 1;
            SetRootActive(true);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace ui
