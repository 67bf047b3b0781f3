// The simpler audio service's mute switches and coin sound, and the check that keeps one listener in use.
#include "ui/sound/audio_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "ui/sound/audio_constant.h"
#include "ui/sound/check_for_audio_listners.h"
#include "ui/sound/sound_fixture.h"

namespace {

using testing_sound::SoundTest;

// Calls the audio service directly and compares its flags, its two sources and the stored
// switches. A mute call changes all three at once, while CheckSoundStatus reads the stored
// switches and can only raise the flags. The last test leaves the service aside and checks which
// listener is in use as a camera appears and then gains a listener of its own. The service borrows
// the fixture's preferences, so it must be given the new object whenever they are reopened.
class AudioManagerTest : public SoundTest {
protected:
    ui::AudioManager& MakeAudioManager(const char* name = "AudioManager") {
        engine::Object& object = engine::CreateObject(name);
        // The service needs separate sources for music and sound, so both are in place before it
        // wakes. Neither plays by itself, which lets a test count playing sounds from 0.
        object.AddComponent<engine::AudioSource>().playOnAwake = false;
        object.AddComponent<engine::AudioSource>().playOnAwake = false;
        object.SetActive(false);  // woken once its fields are set, as the scene does
        auto& manager = object.AddComponent<ui::AudioManager>();
        manager.preferences = preferences.get();
        object.SetActive(true);
        return manager;
    }
};

TEST_F(AudioManagerTest, MutingAndUnmutingSwitchTheSourceAndStoreTheChoice) {
    ui::AudioManager& manager = MakeAudioManager();
    ASSERT_EQ(ui::AudioManager::instance.TryGet(), &manager);
    struct Case {
        void (ui::AudioManager::*call)();
        const char* key;
        engine::Handle<engine::AudioSource> ui::AudioManager::* source;
        bool ui::AudioManager::* flag;
        bool muted;
    };
    // Each row ties a call to the key, source and flag it must change. The stored number says
    // whether the sound is on, so muting writes 0 and unmuting 1.
    const Case cases[] = {
        {&ui::AudioManager::MuteMusic, "ZBMusic", &ui::AudioManager::_musicSource, &ui::AudioManager::muteMusic, true},
        {&ui::AudioManager::UnMuteMusic, "ZBMusic", &ui::AudioManager::_musicSource, &ui::AudioManager::muteMusic,
         false},
        {&ui::AudioManager::MuteSound, "ZBSound", &ui::AudioManager::_soundSource, &ui::AudioManager::muteAudio, true},
        {&ui::AudioManager::UnMuteSound, "ZBSound", &ui::AudioManager::_soundSource, &ui::AudioManager::muteAudio,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        (manager.*c.call)();
        EXPECT_EQ((manager.*c.source)->mute, c.muted);
        EXPECT_EQ(manager.*c.flag, c.muted);
        OpenPreferences();  // stored at once
        // The fallback of -1 is neither switch value, so a key that was never written cannot pass
        // for a choice.
        EXPECT_EQ(preferences->GetInt(c.key, -1), c.muted ? 0 : 1);
        // Reopening destroyed the object the manager pointed to, so it needs the new one before
        // the next call.
        manager.preferences = preferences.get();
    }
    EXPECT_NE(manager._musicSource.TryGet(), manager._soundSource.TryGet());
}

TEST_F(AudioManagerTest, TheStoredSwitchesOnlyEverSetTheMuteFlags) {
    ui::AudioManager& manager = MakeAudioManager();
    preferences->SetInt(ui::AudioConstant::keyMusic, 1);  // music on; the sound key is missing, which mutes
    manager.CheckSoundStatus();
    EXPECT_TRUE(manager.muteAudio);
    EXPECT_FALSE(manager.muteMusic);
    // The check raises the flag only; the source itself is not muted.
    EXPECT_FALSE(manager._soundSource->mute);
    // Cleared by hand, because a stored 1 does not lower a flag that is already up.
    manager.muteAudio = false;
    preferences->SetInt(ui::AudioConstant::keySound, 1);
    manager.muteMusic = true;
    // Both keys now hold 1, yet the music flag raised by hand just before must stay up.
    manager.CheckSoundStatus();
    EXPECT_FALSE(manager.muteAudio);
    EXPECT_TRUE(manager.muteMusic);
}

TEST_F(AudioManagerTest, OnlyTheCoinIsPlayedAndASecondServiceRemovesItself) {
    ui::AudioManager& manager = MakeAudioManager();
    manager.PlayOneShotSound("gold");
    // An unknown name neither loads the coin clip nor plays anything; the clip is filled in by the
    // first request for it.
    EXPECT_EQ(manager.coinCollection, nullptr);
    EXPECT_EQ(device->Playing(), 0);
    manager.PlayOneShotSound("coin collection");
    ASSERT_NE(manager.coinCollection, nullptr);
    EXPECT_EQ(device->Playing(), 1);

    ui::AudioManager& second = MakeAudioManager("AudioManager (2)");
    EXPECT_TRUE(second.Owner().PendingDestroy());
    EXPECT_EQ(ui::AudioManager::instance.TryGet(), &manager);
    // The second service has only been asked to go, and this frame lets the removal happen.
    Frame();
}

TEST_F(SoundTest, TheCameraListenerIsUsedWhenThereIsOneAndTheKeptOneOtherwise) {
    engine::Object& kept = engine::CreateObject("MakeSingleton");
    ui::CheckForAudioListners& check = ui::MakeAudioListenerCheck(kept);
    engine::AudioListener& keptListener = check.singletonAudioListner.Get();

    check.CheckForAudioListnerOnCamera();  // no camera: nothing changes
    EXPECT_TRUE(keptListener.Owner().ActiveSelf());

    engine::Object& camera = engine::CreateObject("Camera");
    camera.AddComponent<engine::Camera>();
    check.CheckForAudioListnerOnCamera();
    // The camera is remembered although it has no listener, and the kept listener stays in use.
    EXPECT_EQ(check.mainCamera.TryGet(), camera.GetComponent<engine::Camera>());
    EXPECT_TRUE(keptListener.Owner().ActiveSelf());
    EXPECT_EQ(check.activeListners.TryGet(), &keptListener);
    EXPECT_EQ(engine::AudioListener::Active(), &keptListener);

    auto& own = camera.AddComponent<engine::AudioListener>();
    // Switched off first, to show that the check finds a disabled listener and enables it.
    own.SetEnabled(false);
    check.CheckForAudioListnerOnCamera();
    EXPECT_FALSE(keptListener.Owner().ActiveSelf());
    EXPECT_TRUE(own.Enabled());
    EXPECT_EQ(check.activeListners.TryGet(), &own);
    // Handing over must leave exactly one listener enabled, not two and not none.
    EXPECT_EQ(engine::AudioListener::EnabledCount(), 1);
    EXPECT_TRUE(kept.ActiveSelf());  // only the listener's own object goes dark
}

}  // namespace
