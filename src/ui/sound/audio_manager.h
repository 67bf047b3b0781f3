#pragma once
// A second, simpler audio service: one music and one effects source on its own object, mute switches stored in
// the preferences, and the coin sound. The first one made is the instance and is kept across scene loads; a
// later one removes its own object.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace platform {
class Preferences;
}

namespace ui {

class AudioManager final : public engine::Component {
public:
    static engine::Handle<AudioManager> instance;

    engine::Handle<engine::AudioSource> _musicSource;
    engine::Handle<engine::AudioSource> _soundSource;
    std::shared_ptr<const engine::AudioClip> coinCollection;
    bool muteAudio = false;
    bool muteMusic = false;
    // The host's preferences; without them the switches are not stored.
    platform::Preferences* preferences = nullptr;

    void Awake() override;

    // Plays the coin sound once for "coin collection"; any other text does nothing.
    void PlayOneShotSound(std::string_view audioClip);
    // Sets the mute flags that the preferences ask for (a missing key counts as muted); never clears them.
    void CheckSoundStatus();
    void MuteMusic();
    void UnMuteMusic();
    void MuteSound();
    void UnMuteSound();

private:
    void Store(const char* key, int value);
};

}  // namespace ui
