/*
 * Records what the engine asks of a sound device, plays nothing, and never ends a sound by itself.
 * Play hands out a voice made of a channel index and that channel's serial, and the calls that
 * take a voice look it up through Find. A voice whose sound has stopped or whose channel was
 * reused finds nothing, so a late call cannot touch the sound that came after.
 */
#pragma once
// An output that plays nothing and remembers everything: what each voice was asked, for the engine's tests.

#include <filesystem>
#include <map>

#include "platform/audio/audio_output.h"

namespace testing_audio {

class FakeAudioOutput final : public platform::AudioOutput {
public:
    struct Channel {
        // Goes up by one with each Play on the channel, so the first voice has serial 1 and older
        // voices stop matching.
        std::uint32_t serial = 0;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        int volume = 0;
        // Borrowed from the caller; tests compare the address to find whose sound this is.
        const platform::SoundBuffer* sound = nullptr;
    };

    bool Muted() const override { return true; }
    std::shared_ptr<const platform::SoundBuffer> Load(const std::filesystem::path& file, std::string& error) override {
        // Counted before the file is looked for, so failed loads count too.
        ++loads;
        if (!std::filesystem::exists(file)) {
            error = "no such file";
            return nullptr;
        }
        return std::make_shared<platform::SoundBuffer>(1.5);
    }
    platform::Voice Play(const platform::SoundBuffer& sound, bool loop, int volume) override {
        // The lowest free channel is taken, so tests can rely on the index. With four sounds
        // playing, the caller gets an empty voice.
        for (int index = 0; index < 4; ++index) {
            Channel& channel = channels[index];
            if (channel.playing) continue;
            channel = {channel.serial + 1, true, false, loop, volume, &sound};
            return {index, channel.serial};
        }
        return {};
    }
    void SetVolume(platform::Voice voice, int volume) override {
        // Counts calls for stale voices too, so no needless call goes unseen.
        ++volumeCalls;
        if (Channel* channel = Find(voice)) channel->volume = volume;
    }
    void Stop(platform::Voice voice) override {
        if (Channel* channel = Find(voice)) channel->playing = false;
    }
    void Pause(platform::Voice voice) override {
        if (Channel* channel = Find(voice)) channel->paused = true;
    }
    void Resume(platform::Voice voice) override {
        if (Channel* channel = Find(voice)) channel->paused = false;
    }
    // A paused voice still counts as playing here, since Pause leaves its channel taken.
    bool IsPlaying(platform::Voice voice) const override { return const_cast<FakeAudioOutput*>(this)->Find(voice); }
    bool IsPaused(platform::Voice voice) const override {
        const Channel* channel = const_cast<FakeAudioOutput*>(this)->Find(voice);
        return channel != nullptr && channel->paused;
    }

    // Voices that are playing now.
    int Playing() const {
        int count = 0;
        for (const auto& [index, channel] : channels) count += channel.playing ? 1 : 0;
        return count;
    }

    std::map<int, Channel> channels;  // the fake has four channels
    int volumeCalls = 0;
    int loads = 0;

private:
    Channel* Find(platform::Voice voice) {
        auto found = channels.find(voice.channel);
        if (!voice || found == channels.end() || found->second.serial != voice.serial || !found->second.playing) {
            return nullptr;
        }
        return &found->second;
    }
};

}  // namespace testing_audio
