#pragma once
// A block panel kept for its texts: blocking itself goes through the player popup, so closing the chat's menus
// only empties its texts, takes its button's actions off and hides it.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace messaging {

class BlockScreenManager final : public engine::CloneableComponent<BlockScreenManager> {
public:
    engine::Handle<engine::Label> blockText;
    engine::Handle<engine::Label> successfullyBlockText;
    engine::Handle<engine::Button> blockButton;
    engine::Handle<engine::Object> blockScreen;
    engine::Handle<engine::Object> successfullyBlockedScreen;

    void CloseBlockScreen();
};

}  // namespace messaging
