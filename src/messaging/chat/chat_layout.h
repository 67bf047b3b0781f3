#pragma once
// The chat's screens: the chat screen (channels, the list that grows upward, the typing line, the message bar),
// its three row templates, the menu of a tapped line, the player popup, the blocked list and the block panel.

#include <functional>
#include <string>

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace messaging {

class ChatManager;

// Builds the chat screen into `place` and its popups over it on `canvasRoot`. `composeMail` opens the mail
// composer addressed to a player.
void BuildChatScreens(engine::Object& place, engine::Object& canvasRoot, ChatManager& chat,
                      std::function<void(const std::string& userName)> composeMail);
// Makes `ticker` the chat's two-line preview on the main view.
void DressChatTicker(engine::Label& ticker, ChatManager& chat);

}  // namespace messaging
