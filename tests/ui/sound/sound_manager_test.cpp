// The sound service as the game meets it: the first start, settings that survive a restart, music that
// cross-fades and settles on one source, effects that clean up after themselves, and a reload.
#include <cmath>
#include <vector>

#include "art/sounds/game_mixer.h"
#include "ui/sound/sound_fixture.h"

namespace {

using art::AllGameAudioNames;
using testing_sound::SoundTest;

// Runs the sound service frame by frame and reads its state from two holders, one for music and
// one for effects, where each sound is a child object with its own source. A music request adds a
// child and fades it in until it alone remains, while an effect's child goes once its clip has
// ended. Settings reach the mixer at once and the preferences file a moment later. The service
// starts in the first frame after it is made and then plays the theme, so tests run that frame
// before they look.
float MixerValue(ui::SoundManager& manager, const char* name) { return manager.mainMixer->GetFloat(name).value(); }

TEST_F(SoundTest, AFirstStartUsesTheDefaultsStoresThemAndFadesTheThemeInFromSilence) {
    ui::SoundManager& manager = MakeManager();
    Frame();
    EXPECT_FLOAT_EQ(MixerValue(manager, art::kMasterMixerVolume), 0.0f);
    EXPECT_FLOAT_EQ(MixerValue(manager, art::kMusicMixerVolume), -20.0f);
    EXPECT_FLOAT_EQ(MixerValue(manager, art::kSfxMixerVolume), 0.0f);
    EXPECT_EQ(applied, 1);

    engine::Object& music = Music(manager);
    // A fade needs something to fade from, so the first track is paired with a source that has no
    // clip.
    ASSERT_EQ(music.ChildCount(), 2u);
    EXPECT_EQ(music.Child(0).Name(), "InitialMusicAudioSourceHolder");
    EXPECT_EQ(SourceOf(music, 0).clip, nullptr);
    EXPECT_EQ(music.Child(1).Name(), "MusicAudioSourceHolder");
    EXPECT_TRUE(SourceOf(music, 1).loop);
    EXPECT_TRUE(SourceOf(music, 1).IsPlaying());
    EXPECT_LT(SourceOf(music, 1).volume, 0.05f);

    // ln 10 / fadeRate: about 2.3 seconds.
    Frames(2.2);
    // The time run so far is still short of the 2.3 seconds, so both sources remain; the next 0.2
    // seconds carry the fade past its end.
    EXPECT_EQ(music.ChildCount(), 2u);
    Frames(0.2);
    ASSERT_EQ(music.ChildCount(), 1u);
    EXPECT_FLOAT_EQ(SourceOf(music, 0).volume, 1.0f);
    EXPECT_EQ(ClipOf(SourceOf(music, 0)), "main_bg_theme_music");

    Frames(0.6);  // the settings are written a moment after the last change
    // A second object reads the file itself, so values held only in the service's memory would not
    // be found.
    platform::Preferences stored(preferences->File());
    for (const char* key : {ui::SoundManager::SOUND_STATE, ui::SoundManager::MUSIC_VOLUME, ui::SoundManager::SFX_VOLUME,
                            ui::SoundManager::GRAPHICS_QUALITY})
        EXPECT_TRUE(stored.Has(key)) << key;
    EXPECT_EQ(stored.GetInt("SoundState"), 1);
    EXPECT_FLOAT_EQ(stored.GetFloat("MusicVolume"), -20.0f);
}

TEST_F(SoundTest, SettingsSurviveARestartAndReachTheMixer) {
    {
        ui::SoundManager& manager = MakeManager();
        Frame();
        manager.SoundOnOffToggle(false);
        manager.ChangeMusicVolume(-35.0f);
        manager.ChangeSFXVolume(-6.0f);
        manager.ChangeQuality(2);
        // Switching sound off turns the master down to -80 and leaves the music and effects
        // volumes as they were set.
        EXPECT_FLOAT_EQ(MixerValue(manager, art::kMasterMixerVolume), -80.0f);
        EXPECT_FLOAT_EQ(MixerValue(manager, art::kMusicMixerVolume), -35.0f);
        EXPECT_FLOAT_EQ(MixerValue(manager, art::kSfxMixerVolume), -6.0f);
        EXPECT_EQ(applied, 2);
        Frames(0.6);
        engine::Destroy(manager.Owner());
        // Destroy only asks the object to go. This frame removes the service before the
        // preferences it points to are replaced.
        Frame();
    }
    OpenPreferences();  // what a restart reads
    EXPECT_EQ(preferences->GetInt("SoundState", 1), 0);
    // Cleared so that the 2 expected below can only come from the new service's start.
    applied = -1;
    ui::SoundManager& again = MakeManager();
    Frame();
    EXPECT_FALSE(again.soundOn);
    EXPECT_FLOAT_EQ(MixerValue(again, art::kMasterMixerVolume), -80.0f);
    EXPECT_FLOAT_EQ(MixerValue(again, art::kMusicMixerVolume), -35.0f);
    EXPECT_FLOAT_EQ(MixerValue(again, art::kSfxMixerVolume), -6.0f);
    EXPECT_EQ(applied, 2);
    again.SoundOnOffToggle(true);
    EXPECT_FLOAT_EQ(MixerValue(again, art::kMasterMixerVolume), 0.0f);
}

TEST_F(SoundTest, AQualityThatIsNoLevelIsStoredAndLoggedButNotApplied) {
    ui::SoundManager& manager = MakeManager();
    Frame();
    std::vector<std::string> errors;
    // The sink writes to a local vector and stays set until TearDown takes it away.
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Values from both sides of the levels: -1 below them, 3 one above the highest that is applied
    // in these tests, and 40 far beyond.
    for (int index : {-1, 3, 40}) {
        applied = -1;
        manager.ChangeQuality(index);
        EXPECT_EQ(applied, -1) << index;
        // The number is stored even though it was refused, so a stored quality need not be a
        // usable level.
        EXPECT_EQ(preferences->GetInt("GraphicsQuality"), index);
    }
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(SoundTest, TracksRequestedDuringAFadeSettleOnTheLatestAlone) {
    struct Case {
        std::vector<AllGameAudioNames> requests;  // one a frame, after the theme has settled
        const char* latest;
    };
    const Case cases[] = {
        {{AllGameAudioNames::MainBGThemeMusic}, "main_bg_theme_music"},  // the playing track fades to itself
        {{AllGameAudioNames::IncomingAttackOrScountMusic}, "incoming_attack_or_scount_music"},
        {{AllGameAudioNames::IncomingAttackOrScountMusic, AllGameAudioNames::IncomingRallyMusic},
         "incoming_rally_music"},
        {{AllGameAudioNames::IncomingRallyMusic, AllGameAudioNames::CreditScreenMusic,
          AllGameAudioNames::MainBGThemeMusic},
         "main_bg_theme_music"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latest);
        ui::SoundManager& manager = MakeManager();
        // Three seconds outlast the fade of about 2.3, so each case begins with the theme alone.
        Frames(3.0);
        engine::Object& music = Music(manager);
        ASSERT_EQ(music.ChildCount(), 1u);
        for (AllGameAudioNames name : c.requests) {
            manager.PlaySound(name);
            Frame();
        }
        // Each request adds a source, even one for the track already playing, and none goes before
        // the fade ends: three requests after the theme make four children.
        EXPECT_EQ(music.ChildCount(), 1u + c.requests.size());
        Frames(3.0);
        ASSERT_EQ(music.ChildCount(), 1u);
        // The surviving source must be the one requested last, whatever was still fading when it
        // came.
        EXPECT_EQ(ClipOf(SourceOf(music, 0)), c.latest);
        EXPECT_FLOAT_EQ(SourceOf(music, 0).volume, 1.0f);
        EXPECT_TRUE(SourceOf(music, 0).IsPlaying());
        // Removed at once, not at the end of a frame, so the next case can make its own service
        // straight away.
        engine::GetWorld().DestroyImmediate(manager.Owner());
    }
}

TEST_F(SoundTest, AWarningCrossFadesInAndTheThemeComesBack) {
    ui::SoundManager& manager = MakeManager();
    Frames(3.0);
    engine::Object& music = Music(manager);
    manager.PlaySound(AllGameAudioNames::IncomingAttackOrScountMusic);
    Frames(1.0);
    // One second is well inside the fade, so the old track is still child 0 and the new one child
    // 1.
    ASSERT_EQ(music.ChildCount(), 2u);
    // Half way: the old track is quieter than before and the two add up to full volume.
    EXPECT_LT(SourceOf(music, 0).volume, 0.5f);
    EXPECT_NEAR(SourceOf(music, 0).volume + SourceOf(music, 1).volume, 1.0f, 1e-5f);
    Frames(2.0);
    // After three seconds in all the old source is gone, and the warning has moved up to child 0.
    EXPECT_EQ(ClipOf(SourceOf(music, 0)), "incoming_attack_or_scount_music");
    manager.PlaySound(AllGameAudioNames::MainBGThemeMusic);
    Frames(3.0);
    ASSERT_EQ(music.ChildCount(), 1u);
    EXPECT_EQ(ClipOf(SourceOf(music, 0)), "main_bg_theme_music");
}

TEST_F(SoundTest, AReloadEmptiesBothHoldersAndLeavesOneThemePlaying) {
    ui::SoundManager& manager = MakeManager();
    Frame();
    manager.PlaySound(AllGameAudioNames::IncomingRallyMusic);  // mid-fade: three music sources
    manager.PlaySound(AllGameAudioNames::EventCompletionSound);
    manager.PlaySound(AllGameAudioNames::QuestClaimedSound);
    // The silent start, the theme and the rally track: the theme's first fade had only just begun
    // when the rally was asked for.
    ASSERT_EQ(Music(manager).ChildCount(), 3u);
    ASSERT_EQ(Effects(manager).ChildCount(), 2u);

    manager.ResetAllAudioSources();
    // Both holders are empty as soon as the call returns, without waiting for a frame, so a new
    // track can be requested right after it.
    EXPECT_EQ(Music(manager).ChildCount(), 0u);
    EXPECT_EQ(Effects(manager).ChildCount(), 0u);
    manager.PlaySound(AllGameAudioNames::MainBGThemeMusic);
    Frame();
    // The new theme fades in from a silent start rather than jumping in.
    ASSERT_EQ(Music(manager).ChildCount(), 2u);
    // With no track left to fade from, the service makes a silent source again, as it did on the
    // first start.
    EXPECT_EQ(Music(manager).Child(0).Name(), "InitialMusicAudioSourceHolder");
    EXPECT_LT(SourceOf(Music(manager), 1).volume, 0.1f);
    Frames(3.0);
    ASSERT_EQ(Music(manager).ChildCount(), 1u);
    EXPECT_EQ(ClipOf(SourceOf(Music(manager), 0)), "main_bg_theme_music");
    // Counted on the output itself: the sources that were cleared away must have stopped sounding
    // too, not just left their holder.
    EXPECT_EQ(device->Playing(), 1);
}

TEST_F(SoundTest, EffectsOverlapAndEachSourceGoesAfterItsClip) {
    ui::SoundManager& manager = MakeManager();
    Frame();
    manager.PlaySound(AllGameAudioNames::EventCompletionSound);
    Frames(0.5);
    manager.PlaySound(AllGameAudioNames::EventCompletionSound);
    engine::Object& effects = Effects(manager);
    // A repeated effect gets a source of its own and does not restart the one still playing.
    ASSERT_EQ(effects.ChildCount(), 2u);
    EXPECT_EQ(effects.Child(0).Name(), "SFXAudioSourceHolder");
    EXPECT_FALSE(SourceOf(effects, 0).loop);
    EXPECT_TRUE(SourceOf(effects, 0).IsPlaying());
    EXPECT_TRUE(SourceOf(effects, 1).IsPlaying());
    Frames(1.1);  // the recorded clips last 1.5 seconds
    // The first effect is now 1.6 seconds old and over, the second only 1.1. Another half second
    // brings the second to 1.6, and it goes as well.
    EXPECT_EQ(effects.ChildCount(), 1u);
    Frames(0.5);
    EXPECT_EQ(effects.ChildCount(), 0u);
}

TEST_F(SoundTest, TheTableHasEveryNamedSoundAndTheReservedValuePlaysNothing) {
    ui::SoundManager& manager = MakeManager();
    Frames(3.0);
    EXPECT_EQ(manager.allGameSounds.size(), 24u);
    int music = 0;
    for (const ui::Sounds& row : manager.allGameSounds) {
        // A row without a clip would make its sound silently fail, so each one is checked and
        // named by its number.
        EXPECT_NE(row.audioClip, nullptr) << static_cast<int>(row.audioName);
        music += row.audioType == art::AudioType::Music ? 1 : 0;
    }
    EXPECT_EQ(music, 6);
    // No row carries 14, so the request adds nothing: the settled theme stays alone and no effect
    // starts.
    manager.PlaySound(static_cast<AllGameAudioNames>(14));
    EXPECT_EQ(Music(manager).ChildCount(), 1u);
    EXPECT_EQ(Effects(manager).ChildCount(), 0u);
}

TEST_F(SoundTest, ARowSharingANameWithAnotherPlaysAsWell) {
    ui::SoundManager& manager = MakeManager();
    Frame();
    // The request must go through the whole table and not stop at the first row with a matching
    // name.
    manager.allGameSounds.push_back(manager.allGameSounds[6]);  // a second EventCompletionSound
    manager.PlaySound(AllGameAudioNames::EventCompletionSound);
    EXPECT_EQ(Effects(manager).ChildCount(), 2u);
}

TEST_F(SoundTest, ABluntChangeSwapsTheClipInPlaceAndMakesASourceWhenThereIsNone) {
    ui::SoundManager& manager = MakeManager();
    // Set before the first frame, because the theme starts in that frame and would otherwise fade
    // in.
    manager.audioTransitionEffect = ui::AudioTransitionEffect::BluntEffect;
    Frame();
    engine::Object& music = Music(manager);
    // A blunt start needs no silent partner, so there is one source, at full volume from the
    // beginning.
    ASSERT_EQ(music.ChildCount(), 1u);
    EXPECT_FLOAT_EQ(SourceOf(music, 0).volume, 1.0f);
    EXPECT_EQ(ClipOf(SourceOf(music, 0)), "main_bg_theme_music");
    // An unusual volume marks this source: finding 0.7 again after the change shows that the clip
    // was swapped and the source kept as it was.
    SourceOf(music, 0).volume = 0.7f;
    manager.PlaySound(AllGameAudioNames::IncomingRallyMusic);
    ASSERT_EQ(music.ChildCount(), 1u);
    EXPECT_EQ(ClipOf(SourceOf(music, 0)), "incoming_rally_music");
    EXPECT_FLOAT_EQ(SourceOf(music, 0).volume, 0.7f);
    EXPECT_TRUE(SourceOf(music, 0).IsPlaying());
    EXPECT_TRUE(SourceOf(music, 0).loop);
}

TEST_F(SoundTest, AFadeThatLosesItsSourceLeavesTheLatestTrackAloneAtFullVolume) {
    ui::SoundManager& manager = MakeManager();
    Frames(3.0);
    engine::Object& music = Music(manager);
    manager.PlaySound(AllGameAudioNames::IncomingRallyMusic);
    Frames(0.5);
    engine::GetWorld().DestroyImmediate(music.Child(0));  // the old track, from under the fade
    Frame();
    // Sources that have been asked to go may still be among the children, so only the live ones
    // are counted.
    ASSERT_EQ(Live(music), 1u);
    // New tracks are added at the end, so the last child is the latest, even while others wait to
    // be removed.
    EXPECT_EQ(ClipOf(SourceOf(music, music.ChildCount() - 1)), "incoming_rally_music");
    EXPECT_FLOAT_EQ(SourceOf(music, music.ChildCount() - 1).volume, 1.0f);
    // Running on past a whole fade shows that the broken one leaves nothing behind to remove or
    // change the remaining track.
    Frames(3.0);
    EXPECT_EQ(music.ChildCount(), 1u);
}

}  // namespace

namespace {

TEST_F(SoundTest, ANewTrackFadesInEvenWhenThePlayingSourceIsOnItsWayOut) {
    ui::SoundManager& manager = MakeManager();
    Frames(3.0);
    engine::Object& music = Music(manager);
    ASSERT_EQ(music.ChildCount(), 1u);
    // As after a fade that ended this very frame: the old source is asked to go at the frame's end.
    engine::Destroy(music.Child(0));
    // The old source is still a child here although it is due to go. Taking it for a playing track
    // would leave the new one with nothing to fade from once the frame ends.
    manager.PlaySound(AllGameAudioNames::IncomingRallyMusic);
    Frame();
    // The two live sources are a fresh silent one and the rally track; the old theme is no longer
    // counted.
    ASSERT_EQ(Live(music), 2u);
    EXPECT_EQ(music.Child(0).Name(), "InitialMusicAudioSourceHolder");
    EXPECT_LT(SourceOf(music, 1).volume, 0.1f) << "it fades in rather than jumping to full volume";
    Frames(3.0);
    ASSERT_EQ(music.ChildCount(), 1u);
    EXPECT_EQ(ClipOf(SourceOf(music, 0)), "incoming_rally_music");
    EXPECT_FLOAT_EQ(SourceOf(music, 0).volume, 1.0f);
}

}  // namespace
