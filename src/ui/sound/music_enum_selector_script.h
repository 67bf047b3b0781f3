#pragma once
// Says which sound a scene control plays: the settings menu's sample buttons hand it to the sound service.

#include "engine/scene/component.h"
#include "ui/sound/sounds.h"

namespace ui {

class MusicEnumSelectorScript final : public engine::CloneableComponent<MusicEnumSelectorScript> {
public:
    AllGameAudioNames allGameAudioNames = AllGameAudioNames::MainBGThemeMusic;
};

}  // namespace ui
