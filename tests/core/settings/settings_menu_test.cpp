// The More menu's controls across a restart, the support mail's address, the back key's question and the
// notice banner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/frame/device_services.h"
#include "core/frame/make_singleton.h"
#include "core/settings/game_state_script.h"
#include "core/settings/in_game_notifications.h"
#include "core/settings/more_menu_manager.h"
#include "core/support/pipeline_fixture.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/fields.h"
#include "ui/sound/sound_fixture.h"

namespace {

using ::testing::StartsWith;

// Turns each %XX back into its byte: "%2B" gives 0x2B, a plus sign, and the index moves on past
// the two digits. A bare plus is copied as it stands and not read as a space, so a space wrongly
// escaped as a plus would show up in the comparisons below.
std::string PercentDecoded(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text. In "a%2" the sign is at 1 and 1 + 2 is not below
        // 3, so the rest is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The menu as the gameplay scene lays it out: a toggle, two sliders and a drop-down bound to the manager.
class MoreMenuTest : public testing_sound::SoundTest {
protected:
    // Plain pointers into the scene, owning nothing. Those of one start are no longer valid once
    // its menu and service have been destroyed.
    struct Menu {
        ui::SoundManager* service = nullptr;
        core::MoreMenuManager* manager = nullptr;
        engine::Toggle* sound = nullptr;
        engine::Slider* music = nullptr;
        engine::Slider* effects = nullptr;
        engine::Dropdown* quality = nullptr;
    };
    // A client's start: the kept object with the sound service, then the menu, each started.
    Menu Start() {
        ui::SoundManager& sound = MakeManager();
        auto& singleton = sound.Owner().AddComponent<core::MakeSingleton>();
        singleton.soundManager = &sound;
        // Runs a frame with the sound service in place before the menu that works with it is
        // built.
        Frame();
        engine::Object& column = engine::MakeWidget(*root, "MoreMenu").Owner();
        Menu menu;
        menu.service = &sound;
        menu.manager = &column.AddComponent<core::MoreMenuManager>();
        using M = core::MoreMenuManager;
        using S = ui::SoundManager;
        // The controls are built with fixed starting values, the toggle on and the sliders at
        // their defaults. After a restart, anything else they show must therefore have come from
        // the stored preferences.
        menu.sound = &kit::MakeToggle(column, "Sound", true, engine::Bind(*menu.manager, &M::SoundOnOffToggle));
        menu.music = &kit::MakeSlider(column, "Music", S::kSoundOffDecibels, S::kSoundOnDecibels,
                                      S::kDefaultMusicVolume, engine::Bind(*menu.manager, &M::MusicVolumeSlider));
        menu.effects = &kit::MakeSlider(column, "Effects", S::kSoundOffDecibels, S::kSoundOnDecibels,
                                        S::kDefaultSfxVolume, engine::Bind(*menu.manager, &M::SFXVolumeSlider));
        menu.quality = &kit::MakeDropdown(column, "Quality", {"Low", "Medium", "High"},
                                          engine::Bind(*menu.manager, &M::GraphicsDropdown));
        // The manager learns of its controls before the frames below run, so they are there when
        // it sets them to the stored values.
        menu.manager->soundStatus = menu.sound;
        menu.manager->musicVolumeSlider = menu.music;
        menu.manager->sfxVolumeSlider = menu.effects;
        menu.manager->graphicsDropdown = menu.quality;
        Frames(0.5);
        return menu;
    }
};

TEST_F(MoreMenuTest, AfterARestartTheControlsShowWhatThePlayerSetBefore) {
    Menu first = Start();
    EXPECT_TRUE(first.sound->IsOn());
    EXPECT_EQ(first.quality->Value(), ui::SoundManager::kDefaultGraphicsQuality);
    // Each control is moved through its own setter, as a player's input would, and the bound
    // manager methods carry the change on. The toggle goes from on to off, and quality 2 is
    // "High", the third entry counted from zero.
    first.music->SetValue(-35.0f);
    first.effects->SetValue(-12.5f);
    first.sound->SetIsOn(false);
    first.quality->SetValue(2);
    Frames(2.0);

    // The client goes; a new one reads the stored preferences.
    engine.GetWorld().DestroyImmediate(first.manager->Owner());
    // Both objects go at once, menu first and then service, so the second Start does not meet a
    // sound service left over from the first.
    engine.GetWorld().DestroyImmediate(first.service->Owner());
    OpenPreferences();
    Menu second = Start();
    EXPECT_FALSE(second.sound->IsOn());
    EXPECT_FLOAT_EQ(second.music->Value(), -35.0f);
    EXPECT_FLOAT_EQ(second.effects->Value(), -12.5f);
    EXPECT_EQ(second.quality->Value(), 2);
    EXPECT_EQ(applied, 2) << "the stored quality is applied again";
}

TEST(GameStateScriptTest, EscapedTextsKeepTheirSpacesAndPlusSignsForTheMailApplication) {
    struct Case {
        std::string plain;
        std::string escaped;
    };
    // A mail application takes a plus sign in a mailto address literally, so a space must become
    // %20, and a real plus must become %2B to stay distinct. Line breaks become %0A, and the empty
    // text stays empty.
    const Case cases[] = {
        {"Trouble in Varnholt (v1.2.3)", "Trouble%20in%20Varnholt%20%28v1.2.3%29"},
        {"a+b c", "a%2Bb%20c"},
        {"Dear Team,\n\n", "Dear%20Team%2C%0A%0A"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The first check pins the exact escaped form; the second shows that decoding it gives
        // back the plain text.
        EXPECT_EQ(core::GameStateScript::MyEscapeURL(c.plain), c.escaped);
        EXPECT_EQ(PercentDecoded(core::GameStateScript::MyEscapeURL(c.plain)), c.plain);
    }
}

// DeviceServices::Get() hands out one shared object that the tests overwrite, so a copy is taken
// before each test and put back after it. Without that, functions capturing a finished test's
// local variables would stay installed.
class SceneComponentsTest : public core_test::PipelineTest {
protected:
    SceneComponentsTest() : saved(core::DeviceServices::Get()) {}
    ~SceneComponentsTest() override { core::DeviceServices::Get() = saved; }
    core::DeviceServices saved;
};

TEST_F(SceneComponentsTest, TheSupportMailNamesTheVersionInItsSubject) {
    core::DeviceServices& device = core::DeviceServices::Get();
    std::string opened;
    // Catches the address in place of opening it. It is copied into a string because the view need
    // not outlive the call.
    device.openAddress = [&](std::string_view address) { opened = address; };
    device.appVersion = "1.2.3";
    device.supportAddress = "help@varnholt.test";
    device.supportName = "Varnholt Team";
    auto& state = loop.engine.GetWorld().KeptScene().CreateRoot("State").AddComponent<core::GameStateScript>();
    loop.Frame();
    state.TroubleButton();
    ASSERT_THAT(opened, StartsWith("mailto:help@varnholt.test?subject="));
    // The 8 is the length of "subject=", so the position is that of the first character of the
    // subject; the 6 further down skips "&body=" in the same way.
    const std::size_t subject = opened.find("subject=") + 8;
    const std::size_t body = opened.find("&body=");
    ASSERT_NE(body, std::string::npos);
    // Holds for the whole address, since a plus in the subject or the body would be displayed as
    // one.
    EXPECT_EQ(opened.find('+'), std::string::npos);
    EXPECT_EQ(PercentDecoded(opened.substr(subject, body - subject)), "Trouble in Varnholt (v1.2.3)");
    EXPECT_EQ(PercentDecoded(opened.substr(body + 6)), "Dear Varnholt Team,\n\n");
}

TEST_F(SceneComponentsTest, TheBackKeyAsksBeforeQuittingAndNoPlaysOn) {
    // A count and not a flag, so that quitting twice on one click would be noticed.
    int quits = 0;
    core::DeviceServices::Get().quit = [&] { ++quits; };
    auto& state = loop.engine.GetWorld().KeptScene().CreateRoot("State").AddComponent<core::GameStateScript>();
    loop.Frame();
    // "No" comes first, and the same component is then asked again: the count must stay 0, the
    // question must be able to return, and "Yes" must bring the count to 1.
    for (const bool yes : {false, true}) {
        state.OnBackKey();
        ASSERT_TRUE(popups->ConfirmShown());
        EXPECT_EQ(ConfirmText(), "Are you sure you want to quit!");
        EXPECT_EQ(popups->confirmPositiveButtonText->Text(), "Yes");
        EXPECT_EQ(popups->confirmNegetiveButtonText->Text(), "No");
        (yes ? popups->confirmPositiveButton : popups->confirmNegetiveButton)->Click();
        loop.Frame();
        EXPECT_EQ(quits, yes ? 1 : 0);
        EXPECT_FALSE(popups->ConfirmShown());
    }
}

// Two notices two seconds apart, five seconds each: the second text shows, the first wait hides the banner, and
// the second wait hides it again at its own end.
TEST_F(SceneComponentsTest, AnEarlierNoticesWaitHidesALaterNotice) {
    engine::Object& holder = loop.engine.GetWorld().KeptScene().CreateRoot("Notices");
    auto& notices = holder.AddComponent<core::InGameNotifications>();
    engine::Object& banner = engine::MakeWidget(holder, "Banner").Owner();
    notices.inGameNotificationObject = &banner;
    notices.notificationMessage = &banner.AddComponent<engine::Label>();
    banner.SetActive(false);
    loop.Frame();
    // Frames have already run, so all times below are measured from here.
    const double start = loop.engine.Time().time;
    // Plays up to a moment counted from start, not for a duration, so the calls do not add up
    // their overshoot. The small tolerance keeps rounding in the summed frame times from costing
    // an extra frame.
    auto playTo = [&](double seconds) {
        while (loop.engine.Time().time - start < seconds - 1e-6) loop.Frame();
    };
    notices.ShowNotification("Quest Complete", 5.0f);
    playTo(2.0);
    // The first wait runs from 0 to 5 seconds and this one from 2 to 7, so they overlap between 2
    // and 5.
    notices.ShowNotification("Castle skin applied", 5.0f);
    playTo(3.0);
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_EQ(notices.notificationMessage->Text(), "Castle skin applied");
    playTo(5.1);
    EXPECT_FALSE(banner.ActiveSelf()) << "the first notice's wait ends";
    // The test shows the banner again by hand. Otherwise it would simply stay hidden, and the last
    // check could not tell whether the second wait had done anything.
    banner.SetActive(true);
    // Just short of 7 seconds the banner must still be up, which places the second hiding between
    // 6.9 and 7.1.
    playTo(6.9);
    EXPECT_TRUE(banner.ActiveSelf());
    playTo(7.1);
    EXPECT_FALSE(banner.ActiveSelf()) << "the second notice's wait ends";
}

}  // namespace
