#pragma once
// A sound that sources can play, loaded once by name from the assets' audio folder (`<name>.wav`) and shared
// by every source that uses it. An unknown name is logged and gives no clip; a source without a clip is silent.

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class SoundBuffer;
}

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::shared_ptr<const platform::SoundBuffer> sound);

    const std::string& Name() const { return name_; }
    // In seconds: how long a one-shot of it lasts.
    double Length() const;
    const platform::SoundBuffer& Sound() const { return *sound_; }

    // Through the running AudioSystem; null (logged) when there is none or no such clip.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);

private:
    std::string name_;
    std::shared_ptr<const platform::SoundBuffer> sound_;
};

}  // namespace engine
