#pragma once
// The "More" menu: sound on or off, the music and effect volumes, the graphics quality, log-out, the support
// mail and the game's web page. It holds no settings of its own: the sound service keeps and stores them.

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"

namespace engine {
class Dropdown;
class Slider;
class Toggle;
}  // namespace engine

namespace ui {
class MusicEnumSelectorScript;
}

namespace core {

class MoreMenuManager final : public BaseManager<MoreMenuManager> {
public:
    engine::Handle<engine::Toggle> soundStatus;
    engine::Handle<engine::Slider> musicVolumeSlider;
    engine::Handle<engine::Slider> sfxVolumeSlider;
    engine::Handle<engine::Dropdown> graphicsDropdown;

    // Shows the sound service's settings in the controls.
    void Start() override;

    void SoundOnOffToggle(bool state);
    void MusicVolumeSlider(float volume);
    void SFXVolumeSlider(float volume);
    void GraphicsDropdown(int quality);
    void PlayAudio(const ui::MusicEnumSelectorScript& selector);
    void LogOutButton();
    void TroubleButton();
    void BlogButton();
};

}  // namespace core
