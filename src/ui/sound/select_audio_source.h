#pragma once
// Holds two sources for a scene that switches between them; it does nothing by itself.

#include "engine/audio/audio_source.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace ui {

class SelectAudioSource final : public engine::CloneableComponent<SelectAudioSource> {
public:
    engine::Handle<engine::AudioSource> firstAudioSource;
    engine::Handle<engine::AudioSource> secondAudioSource;
};

}  // namespace ui
