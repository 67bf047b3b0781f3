#pragma once
// Plays named clips on an object and the objects below it, with parameters for game code to read and set and
// named events raised as the clip passes them. A playing clip allocates nothing per frame.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/render/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Object;

// A set of clips that an animator can be given at once, in place of those it had (one scene's moves).
using AnimatorController = std::vector<std::shared_ptr<const AnimationClip>>;

class Animator final : public CloneableComponent<Animator> {
public:
    Animator() : CloneableComponent<Animator>(kUpdatePhase) {}

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // Replaces every clip with those of `controller`, stopping the one playing.
    void SetController(const AnimatorController& controller);
    // Starts a clip from `startTime`; an unknown name is logged and changes nothing (false).
    bool Play(std::string_view clip, float startTime = 0.0f);
    void Stop();
    bool IsPlaying() const { return current_ != nullptr; }
    std::string_view CurrentClip() const;
    float ClipTime() const { return time_; }
    // Applies the current clip at its time without advancing (after Play, or to scrub).
    void Sample();

    float speed = 1.0f;
    bool unscaledTime = false;

    // Parameters: floats, bools and triggers (a bool that is cleared once consumed).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    // True once per SetTrigger.
    bool ConsumeTrigger(std::string_view name);

    // Raised with the event's name as the clip passes it.
    Event<const std::string&> clipEvent;
    // Raised with the clip's name when a clip that does not loop reaches its end.
    Event<const std::string&> clipEnded;

    void Update() override;

private:
    void Advance(float seconds);
    void Apply();
    void RaiseEvents(float from, float to);

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::shared_ptr<const AnimationClip> current_;
    std::vector<Handle<Object>> targets_;  // one per curve of the current clip
    std::vector<std::pair<std::string, float>> parameters_;
    float time_ = 0.0f;
};

}  // namespace engine
