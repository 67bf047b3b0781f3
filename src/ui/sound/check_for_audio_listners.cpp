/*
 * Picks the main camera, then switches on either its own listener or the kept one, and records the
 * choice in activeListners. With no camera found, nothing changes.
 */
#include "ui/sound/check_for_audio_listners.h"

#include "engine/base/log.h"
#include "engine/render/render_registry.h"
#include "engine/scene/object.h"

namespace ui {

engine::Camera* CheckForAudioListners::FindMainCamera() const {
    if (engine::Camera* set = mainCamera.TryGet(); set != nullptr && set->IsActiveAndEnabled()) return set;
    engine::Camera* first = nullptr;
    for (engine::Camera* camera : engine::RenderRegistry::Get().Cameras()) {
        // The lowest order wins and a tie keeps the earlier camera: orders 2, 0, 0 give the
        // second.
        if (first == nullptr || camera->order < first->order) first = camera;
    }
    return first;
}

void CheckForAudioListners::CheckForAudioListnerOnCamera() {
    engine::Camera* camera = FindMainCamera();
    if (camera == nullptr) return;
    // Remembered, so the next call takes this camera again while it stays active, whatever the
    // orders.
    mainCamera = camera;
    auto* own = camera->Owner().GetComponent<engine::AudioListener>();
    if (own == nullptr) {
        ToggleSingletonAudioListner(true);
        return;
    }
    // The kept listener goes off first, so that the two are not on together.
    ToggleSingletonAudioListner(false);
    own->SetEnabled(true);
    activeListners = own;
}

void CheckForAudioListners::ToggleSingletonAudioListner(bool status) {
    engine::AudioListener* listener = singletonAudioListner.TryGet();
    if (listener == nullptr) {
        engine::LogError("sound: no kept audio listener to switch {}", status ? "on" : "off");
        return;
    }
    listener->Owner().SetActive(status);
    if (status) activeListners = listener;
}

}  // namespace ui
