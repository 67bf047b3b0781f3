/*
 * Builds the menu as one full-screen panel with a single column, filled from top to bottom in the
 * order of the calls. The MoreMenuManager component is added first because every control is bound
 * to one of its methods, and it in turn keeps pointers to the toggle, the sliders and the
 * dropdown. The whole tree hangs under one holder object, so switching that object on or off shows
 * or hides everything.
 */
#include "app/scenes/more_menu_layout.h"

#include "core/settings/more_menu_manager.h"
#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/sound/sound_manager.h"

namespace app {

engine::Object& BuildMoreMenu(engine::Object& canvasRoot) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "MoreMenu");
    holder.Stretch();
    // The close callback outlives this function, so it holds a handle instead of a reference.
    // TryGet gives null once the menu is gone, and the callback then does nothing.
    engine::Handle<engine::Object> menu(holder.Owner());
    auto& more = holder.Owner().AddComponent<core::MoreMenuManager>();
    using M = core::MoreMenuManager;

    kit::ScreenFrame screen = kit::FullScreen(holder.Owner(), "More", [menu] {
        if (engine::Object* shown = menu.TryGet()) shown->SetActive(false);
    });
    engine::Object& column = kit::Column(*screen.body, 18.0f, kit::theme::kScreenMargin);
    kit::Heading(column, "Sound");
    more.soundStatus = &kit::MakeToggle(column, "Sound", true, engine::Bind(more, &M::SoundOnOffToggle));
    // Both volume sliders run in decibels between the sound manager's off and on levels, so the
    // bound methods deal in decibels and not in a 0 to 1 share.
    more.musicVolumeSlider =
        &kit::MakeSlider(column, "Music", ui::SoundManager::kSoundOffDecibels, ui::SoundManager::kSoundOnDecibels,
                         ui::SoundManager::kDefaultMusicVolume, engine::Bind(more, &M::MusicVolumeSlider));
    more.sfxVolumeSlider =
        &kit::MakeSlider(column, "Effects", ui::SoundManager::kSoundOffDecibels, ui::SoundManager::kSoundOnDecibels,
                         ui::SoundManager::kDefaultSfxVolume, engine::Bind(more, &M::SFXVolumeSlider));
    kit::Heading(column, "Graphics");
    more.graphicsDropdown =
        &kit::MakeDropdown(column, "Quality", {"Low", "Medium", "High"}, engine::Bind(more, &M::GraphicsDropdown));
    kit::Heading(column, "Account");
    engine::Object& help = kit::Row(column, kit::theme::kGap);
    kit::FixSize(help, kit::theme::kButtonHeight);
    kit::PlainButton(help, "Support", engine::Bind(more, &M::TroubleButton));
    kit::PlainButton(help, "Website", engine::Bind(more, &M::BlogButton));
    kit::StopButton(column, "Log Out", engine::Bind(more, &M::LogOutButton));
    kit::Space(column, 12.0f);
    engine::RectTransform& credits = kit::Block(column, "Credits", {0.0f, 150.0f});
    kit::FixSize(credits.Owner(), 150.0f);
    kit::Text(credits.Owner(),
              "Icons by the game-icons.net authors, CC BY 3.0. Fonts: Cinzel and Alegreya Sans, SIL Open Font "
              "License. Sound effects made with jsfxr.",
              kit::theme::text::kMuted, engine::HorizontalAlign::Center);
    // Hidden last, once the controls exist and the manager's pointers are set.
    holder.Owner().SetActive(false);
    return holder.Owner();
}

}  // namespace app
