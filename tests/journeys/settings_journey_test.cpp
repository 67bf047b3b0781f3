// The More menu's settings survive a restart, and the back key asks before quitting.
#include <gmock/gmock.h>

#include "core/frame/make_singleton.h"
#include "core/settings/more_menu_manager.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/journey.h"
#include "ui/sound/sound_manager.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// Drives the client as a player would, by taps and drags on what is on screen, then compares the
// sound manager and the menu's widgets with it. The first test changes two settings, gives them
// time to be written, restarts and reads them back from both places. The second declines the quit
// question and shows that the menu still opens.
class SettingsJourney : public support::Journey {
protected:
    // The first control of that kind on screen.
    support::ScreenControl Control(const std::string& kind) {
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.kind == kind) return control;
        }
        // Throwing ends the test here, so no caller goes on to drag or tap at the rectangle of a
        // control that was never found.
        throw support::DriverError("no " + kind + " on screen");
    }
};

TEST_F(SettingsJourney, QuieterMusicAndSoundOffAreKeptAcrossARestart) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("More");
    const support::ScreenControl music = Control("slider");
    // Drag the music slider's knob to a quarter of its track.
    const float y = music.rect.y + music.rect.height / 2.0f;
    // The drag starts at three quarters of the width and ends at one quarter, at mid-height: a
    // slider at x 100 and 200 wide is dragged from 250 to 150.
    player.Drag({music.rect.x + music.rect.width * 0.75f, y}, {music.rect.x + music.rect.width * 0.25f, y});
    const support::ScreenControl sound = Control("toggle");
    player.TapAt({sound.rect.x + sound.rect.width / 2.0f, sound.rect.y + sound.rect.height / 2.0f});
    const ui::SoundManager* before = core::MakeSingleton::Sound();
    ASSERT_NE(before, nullptr);
    // Copied out as a number, because the exact volume depends on where the drag lands. The test
    // asks only that it is below the default, and later that the same value comes back.
    const float quieter = before->musicVolume;
    EXPECT_LT(quieter, ui::SoundManager::kDefaultMusicVolume);
    EXPECT_FALSE(before->soundOn);
    player.Advance(std::chrono::seconds(1));  // the settings are written a moment after the last change

    player.Restart();
    // No login follows the restart, so the world has to return through the saved account.
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    const ui::SoundManager* after = core::MakeSingleton::Sound();
    ASSERT_NE(after, nullptr);
    EXPECT_FLOAT_EQ(after->musicVolume, quieter);
    EXPECT_FALSE(after->soundOn);
    player.Tap("More");
    core::MoreMenuManager* more = core::MoreMenuManager::instance.TryGet();
    ASSERT_NE(more, nullptr);
    EXPECT_FLOAT_EQ(more->musicVolumeSlider->Value(), quieter) << "the menu shows what was stored";
    EXPECT_FALSE(more->soundStatus->IsOn());
}

TEST_F(SettingsJourney, TheBackKeyAsksBeforeQuittingAndNoPlaysOn) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Back();
    EXPECT_THAT(player.Texts(), Contains("Are you sure you want to quit!"));
    player.Tap("No");
    EXPECT_THAT(player.Texts(), Not(Contains("Are you sure you want to quit!")));
    EXPECT_TRUE(player.InWorld());
    player.Tap("More");  // play goes on
}

}  // namespace
