#pragma once
// Keeps exactly one audio listener in use: the main camera's own when it has one, otherwise the listener on the
// object kept across scene loads. The main camera is the one set here, or else the shown camera drawn first.

#include "engine/audio/audio_listener.h"
#include "engine/base/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace ui {

class CheckForAudioListners final : public engine::Component {
public:
    engine::Handle<engine::AudioListener> singletonAudioListner;
    engine::Handle<engine::AudioListener> activeListners;
    engine::Handle<engine::Camera> mainCamera;

    void CheckForAudioListnerOnCamera();
    void ToggleSingletonAudioListner(bool status);

private:
    engine::Camera* FindMainCamera() const;
};

}  // namespace ui
