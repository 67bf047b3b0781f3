// The sound card through SDL2_mixer, with SDL's silent driver standing in when there is no card.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/audio/audio_output.h"

namespace platform {
namespace {

constexpr int kChannels = 32;
// The game's clips are all mono at this rate. Holding the device to it (SDL converts for the card) keeps each
// loaded clip at its file's size: a minute of music is 2.6 MB rather than four times that.
constexpr int kFrequency = 22050;
constexpr int kOutputChannels = 1;

bool AskedForSilence() {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    if (driver == nullptr) return false;
    const std::string_view name(driver);
    return name == "dummy" || name == "disk";
}

// The open device. Shared with every loaded buffer, so the device closes only after the last clip is freed.
class Device {
public:
    Device() {
        const bool silent = AskedForSilence();
        std::string reason = "SDL_AUDIODRIVER asks for silence";
        if (!silent) {
            if (TryOpen()) return;
            reason = SDL_GetError();
        }
        // The silent driver (never "disk", which would write the sound to a file) keeps clips and channels
        // working, so the game runs the same without a card.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        muted_ = true;
        const bool opened = TryOpen();
        static bool told = false;
        if (!told) {
            told = true;
            std::fprintf(stderr, "audio: no sound device (%s); playing muted%s\n", reason.c_str(),
                         opened ? "" : ", and clips cannot be loaded");
        }
    }
    ~Device() {
        if (!open_) return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool Open() const { return open_; }
    bool Muted() const { return muted_; }

private:
    bool TryOpen() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, 512, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(kChannels);
        open_ = true;
        return true;
    }

    bool open_ = false;
    bool muted_ = false;
};

class MixerBuffer final : public SoundBuffer {
public:
    MixerBuffer(std::shared_ptr<Device> device, Mix_Chunk* chunk, double seconds)
        : SoundBuffer(seconds), device_(std::move(device)), chunk_(chunk) {}
    ~MixerBuffer() override { Mix_FreeChunk(chunk_); }

    Mix_Chunk* Chunk() const { return chunk_; }

private:
    std::shared_ptr<Device> device_;
    Mix_Chunk* chunk_;
};

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() : device_(std::make_shared<Device>()), serials_(kChannels, 0) {}
    ~MixerOutput() override {
        if (device_->Open()) Mix_HaltChannel(-1);
    }

    bool Muted() const override { return device_->Muted(); }

    std::shared_ptr<const SoundBuffer> Load(const std::filesystem::path& file, std::string& error) override {
        if (!device_->Open()) {
            error = "no audio output is open";
            return nullptr;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) {
            error = Mix_GetError();
            return nullptr;
        }
        int frequency = 0;
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        return std::make_shared<MixerBuffer>(device_, chunk, bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0);
    }

    Voice Play(const SoundBuffer& sound, bool loop, int volume) override {
        if (!device_->Open()) return {};
        // A free channel is chosen first so that its volume is set before the first sample is mixed.
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) != 0) continue;
            Mix_Volume(channel, std::clamp(volume, 0, kMaxAudioVolume));
            const auto& buffer = static_cast<const MixerBuffer&>(sound);
            if (Mix_PlayChannel(channel, buffer.Chunk(), loop ? -1 : 0) < 0) return {};
            return {channel, ++serials_[static_cast<std::size_t>(channel)]};
        }
        return {};
    }

    void SetVolume(Voice voice, int volume) override {
        if (Current(voice)) Mix_Volume(voice.channel, std::clamp(volume, 0, kMaxAudioVolume));
    }
    void Stop(Voice voice) override {
        if (Current(voice)) Mix_HaltChannel(voice.channel);
    }
    void Pause(Voice voice) override {
        if (Current(voice)) Mix_Pause(voice.channel);
    }
    void Resume(Voice voice) override {
        if (Current(voice)) Mix_Resume(voice.channel);
    }
    bool IsPlaying(Voice voice) const override { return Current(voice) && Mix_Playing(voice.channel) != 0; }
    bool IsPaused(Voice voice) const override { return IsPlaying(voice) && Mix_Paused(voice.channel) != 0; }

private:
    // The voice is still the latest playing of its channel.
    bool Current(Voice voice) const {
        return device_->Open() && voice.channel >= 0 && voice.channel < kChannels &&
               serials_[static_cast<std::size_t>(voice.channel)] == voice.serial;
    }

    std::shared_ptr<Device> device_;
    std::vector<std::uint32_t> serials_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() { return std::make_unique<MixerOutput>(); }

}  // namespace platform
