/*
 * Plays keyframed clips by writing sampled values into the objects they name. Play picks a clip
 * and resolves its curve paths once; each Update then advances the time, raises the events passed
 * and applies the pose. Events go out before the new time and pose are set, and their listeners
 * may stop the clip or play another, so current_ is compared again after them. Parameters are a
 * separate store that playback does not read.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"

namespace engine {

glm::vec3 AnimationCurve::Sample(float time) const {
    if (keys.empty()) return glm::vec3(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The keys must be sorted by time. The returns above leave a time strictly inside the keys, so
    // there is a key on both sides. Keys at 1 and 3 with values 0 and 10 give 2.5 at time 1.5.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0.0f ? glm::mix(a.value, b.value, (time - a.time) / span) : b.value;
}

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // A clip of the same name is replaced. If the old one is playing it plays on, because current_
    // shares ownership of it.
    std::erase_if(clips_, [&](const auto& existing) { return existing->name == clip->name; });
    clips_.push_back(std::move(clip));
}

void Animator::SetController(const AnimatorController& controller) {
    Stop();
    clips_.clear();
    for (const auto& clip : controller) AddClip(clip);
}

bool Animator::Play(std::string_view name, float startTime) {
    const auto found = std::find_if(clips_.begin(), clips_.end(), [&](const auto& clip) { return clip->name == name; });
    // This test comes before any change, so an unknown name leaves the current clip running.
    if (found == clips_.end()) {
        LogWarning("animator on '{}' has no clip '{}'", Owner().Name(), name);
        return false;
    }
    current_ = *found;
    targets_.clear();
    for (const AnimationCurve& curve : current_->curves) {
        Object* target = curve.path.empty() ? &Owner() : Owner().Find(curve.path);
        if (!target) LogWarning("clip '{}' animates '{}', which is not there", current_->name, curve.path);
        // A missing target is stored as well, as an empty handle, because Apply pairs targets and
        // curves by index.
        targets_.emplace_back(target);
    }
    time_ = std::max(0.0f, startTime);
    // The first pose shows at once instead of at the next Update.
    Apply();
    return true;
}

// The objects keep the pose they had, ClipTime keeps its last value, and clipEnded is not raised.
void Animator::Stop() {
    current_.reset();
    targets_.clear();
}

std::string_view Animator::CurrentClip() const {
    return current_ ? std::string_view(current_->name) : std::string_view();
}

void Animator::Sample() {
    if (current_) Apply();
}

void Animator::Update() {
    if (!current_) return;
    const FrameTime& clock = Time();
    Advance((unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime) * speed);
}

void Animator::Advance(float seconds) {
    const std::shared_ptr<const AnimationClip> clip = current_;  // a listener may play another clip
    // The lower limit lets the loop below finish for a clip of length 0, where next would
    // otherwise never shrink.
    const float length = std::max(clip->length, 1e-4f);
    float next = time_ + seconds;
    if (clip->loop) {
        // A step past the end is split at the seam: with length 1, going from 0.9 by 0.3 raises
        // the events up to 1, then those from 0 to 0.2. A long step may take several laps.
        while (next >= length) {
            RaiseEvents(time_, length);
            if (current_ != clip) return;
            next -= length;
            time_ = 0.0f;
        }
        RaiseEvents(time_, next);
        if (current_ != clip) return;
        time_ = next;
        Apply();
        return;
    }
    next = std::min(next, length);
    RaiseEvents(time_, next);
    if (current_ != clip) return;
    // True for the step that reaches the end, not for later ones, which start at it. The clip
    // stays current afterwards and its last pose is applied again each frame.
    const bool ended = next >= length && time_ < length;
    time_ = next;
    Apply();
    // Raised last, when time and pose are settled, so that a listener can start the next clip
    // without this step overwriting it.
    if (ended) clipEnded.Invoke(clip->name);
}

void Animator::RaiseEvents(float from, float to) {
    const std::shared_ptr<const AnimationClip> clip = current_;
    // Events go out in the order the clip lists them, which need not be their order in time.
    for (const AnimationEvent& event : clip->events) {
        const bool passed =
            from == 0.0f ? event.time >= from && event.time < to : event.time > from && event.time <= to;
        if (passed) clipEvent.Invoke(event.name);
        if (current_ != clip) return;
    }
}

void Animator::Apply() {
    for (std::size_t i = 0; i < current_->curves.size() && i < targets_.size(); ++i) {
        Object* target = targets_[i].TryGet();
        // Skips both paths that were not found by Play and objects destroyed since.
        if (!target) continue;
        const AnimationCurve& curve = current_->curves[i];
        const glm::vec3 value = curve.Sample(time_);
        switch (curve.property) {
            case AnimatedProperty::Position:
                target->SetLocalPosition(value);
                break;
            case AnimatedProperty::Rotation:
                target->SetLocalRotation(QuatFromEuler(value));
                break;
            case AnimatedProperty::Scale:
                target->SetLocalScale(value);
                break;
            case AnimatedProperty::Active:
                // SetActive is called on a change alone, not on every frame the curve holds its
                // value.
                if (target->ActiveSelf() != (value.x > 0.5f)) target->SetActive(value.x > 0.5f);
                break;
            case AnimatedProperty::Alpha:
                if (auto* group = target->GetComponent<CanvasGroup>()) group->alpha = value.x;
                break;
        }
    }
}

// Floats, bools and triggers share this one list, so a float and a trigger of the same name are
// the same value. A name is added once and then overwritten.
void Animator::SetFloat(std::string_view name, float value) {
    for (auto& [key, stored] : parameters_) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    parameters_.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& [key, stored] : parameters_) {
        if (key == name) return stored;
    }
    return 0.0f;
}

// Reading the trigger clears it, so setting it twice before it is consumed still yields true once.
bool Animator::ConsumeTrigger(std::string_view name) {
    for (auto& [key, stored] : parameters_) {
        if (key == name && stored != 0.0f) {
            stored = 0.0f;
            return true;
        }
    }
    return false;
}

}  // namespace engine
