#pragma once
// On the object kept for the whole run: it sets the frame rate, asks before quitting when the back key is
// pressed, and writes the support mail.

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace core {

class GameStateScript final : public engine::Component {
public:
    int preferedFrameRate = 60;

    void Start() override;
    void OnBackKey();
    // Opens a new mail to support, its subject naming the game's version.
    void TroubleButton();
    // A text for a web address: form-encoded, then every "+" as "%20", so spaces arrive as spaces.
    static std::string MyEscapeURL(std::string_view url);
};

}  // namespace core
