/*
 * Passes the menu's controls on to the services behind them, and copies the sound service's values
 * into the controls at the start. The sound handlers look the service up on each call and do
 * nothing when there is none, so no pointer to it is kept between calls.
 */
#include "core/settings/more_menu_manager.h"

#include "engine/scene/object.h"

#include "core/account/account_requests.h"
#include "core/frame/device_services.h"
#include "core/frame/make_singleton.h"
#include "core/settings/game_state_script.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "ui/sound/music_enum_selector_script.h"
#include "ui/sound/sound_manager.h"

namespace core {

void MoreMenuManager::Start() {
    const ui::SoundManager* sound = MakeSingleton::Sound();
    if (sound == nullptr) return;
    // Set without notifying, so that filling in the controls does not count as the player's change
    // and send the same values back to the sound service.
    if (auto* slider = musicVolumeSlider.TryGet()) slider->SetValueWithoutNotify(sound->musicVolume);
    if (auto* slider = sfxVolumeSlider.TryGet()) slider->SetValueWithoutNotify(sound->sfxVolume);
    if (auto* toggle = soundStatus.TryGet()) toggle->SetIsOnWithoutNotify(sound->soundOn);
    if (auto* dropdown = graphicsDropdown.TryGet()) dropdown->SetValueWithoutNotify(sound->graphicsQuality);
}

void MoreMenuManager::SoundOnOffToggle(bool state) {
    if (ui::SoundManager* sound = MakeSingleton::Sound()) sound->SoundOnOffToggle(state);
}

void MoreMenuManager::MusicVolumeSlider(float volume) {
    if (ui::SoundManager* sound = MakeSingleton::Sound()) sound->ChangeMusicVolume(volume);
}

void MoreMenuManager::SFXVolumeSlider(float volume) {
    if (ui::SoundManager* sound = MakeSingleton::Sound()) sound->ChangeSFXVolume(volume);
}

void MoreMenuManager::GraphicsDropdown(int quality) {
    if (ui::SoundManager* sound = MakeSingleton::Sound()) sound->ChangeQuality(quality);
}

// The sound to play comes from the selector passed in, so one handler can serve many buttons.
void MoreMenuManager::PlayAudio(const ui::MusicEnumSelectorScript& selector) {
    if (ui::SoundManager* sound = MakeSingleton::Sound()) sound->PlaySound(selector.allGameAudioNames);
}

void MoreMenuManager::LogOutButton() { AccountRequests::Instance().LogOut(); }

void MoreMenuManager::TroubleButton() {
    MakeSingleton* singleton = MakeSingleton::instance.TryGet();
    // Either step can come up empty, the singleton or its game state handle; both cases end in
    // null and the button does nothing.
    if (GameStateScript* state = singleton != nullptr ? singleton->gameStateManager.TryGet() : nullptr) {
        state->TroubleButton();
    }
}

void MoreMenuManager::BlogButton() {
    const DeviceServices& device = DeviceServices::Get();
    // Needs both a way to open addresses and a configured page, so an empty address is not opened.
    if (device.openAddress && !device.websiteUrl.empty()) device.openAddress(device.websiteUrl);
}

}  // namespace core
