#pragma once
// Marks where the player hears from, usually on the main camera. The game is heard flat (no distance or
// direction), so a listener changes no sound; it only answers which one is active. Exactly one should be:
// a second enabled listener is reported, and the one enabled last is the active one.

#include "engine/scene/component.h"

namespace engine {

class AudioListener final : public CloneableComponent<AudioListener> {
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;
    ~AudioListener() override;

    void OnEnable() override;
    void OnDisable() override;

    // The listener in use, or null when none is enabled.
    static AudioListener* Active();
    static int EnabledCount();
};

}  // namespace engine
