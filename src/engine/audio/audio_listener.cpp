/*
 * Enabling appends a listener to one shared list and disabling removes it, so when the active one
 * goes, the one enabled before it takes over.
 */
#include "engine/audio/audio_listener.h"

#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {
// Enabled listeners, oldest first. Listeners live on the one game thread.
std::vector<AudioListener*>& EnabledListeners() {
    static std::vector<AudioListener*> enabled;
    return enabled;
}
}  // namespace

// Covers a listener destroyed while still enabled, which would leave a dangling pointer; erasing
// one already removed does nothing.
AudioListener::~AudioListener() { std::erase(EnabledListeners(), this); }

void AudioListener::OnEnable() {
    EnabledListeners().push_back(this);
    if (EnabledListeners().size() > 1) {
        LogWarning("audio: {} listeners are enabled; {} is the one heard", EnabledListeners().size(), DebugName());
    }
}

void AudioListener::OnDisable() { std::erase(EnabledListeners(), this); }

AudioListener* AudioListener::Active() { return EnabledListeners().empty() ? nullptr : EnabledListeners().back(); }

int AudioListener::EnabledCount() { return static_cast<int>(EnabledListeners().size()); }

}  // namespace engine
