#pragma once
// The sound card as the engine sees it: clips loaded from files and played on a fixed set of channels.
//
// Volumes are in the device's 128 steps (0 silent, 128 full). A Voice names one playing of a clip; once that
// playing has ended, or its channel has been reused for another clip, the voice is stale and every call on it
// does nothing. Without a sound card the output is muted: clips still load and voices still run their length,
// so the game behaves the same, only nothing is heard.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

inline constexpr int kMaxAudioVolume = 128;

// Decoded samples, ready to play; only the output that loaded it can play it.
class SoundBuffer {
public:
    explicit SoundBuffer(double seconds) : seconds_(seconds) {}
    virtual ~SoundBuffer() = default;
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    double Seconds() const { return seconds_; }

private:
    double seconds_;
};

struct Voice {
    int channel = -1;
    std::uint32_t serial = 0;
    explicit operator bool() const { return channel >= 0; }
    friend bool operator==(const Voice&, const Voice&) = default;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // True when nothing can be heard (no sound card, or a silent driver was asked for).
    virtual bool Muted() const = 0;
    // A WAV or OGG file; null, with the reason in `error`, when it can't be read.
    virtual std::shared_ptr<const SoundBuffer> Load(const std::filesystem::path& file, std::string& error) = 0;
    // Starts a clip on a free channel; an empty voice when every channel is busy.
    virtual Voice Play(const SoundBuffer& sound, bool loop, int volume) = 0;
    virtual void SetVolume(Voice voice, int volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    // Playing or paused: the voice has not ended.
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual bool IsPaused(Voice voice) const = 0;
};

// Opens the sound card, or a muted output when there is none (or SDL_AUDIODRIVER asks for "dummy" or "disk");
// the muted case is said once on stderr.
std::unique_ptr<AudioOutput> OpenAudioOutput();

}  // namespace platform
