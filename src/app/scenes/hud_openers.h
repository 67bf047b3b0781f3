#pragma once
// The gameplay screen's openers: the buttons of its bars that open a feature's screen. The screen lays a place
// out for each; the feature that owns the screen fills it with what the button does. An opener nobody has
// filled yet stays hidden, so no button does nothing.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace app {

enum class Opener {
    Profile,
    Hero,
    TroopRoster,
    Power,
    Vip,
    Gift,
    PackOffers,
    Quests,
    Items,
    Shop,
    Alliance,
    Mail,
    Chat,
    Watchtower,
    ViewSwitch,
    More,
};

// What an opener does; features fill theirs when the client is put together.
std::function<void()>& OpenerAction(Opener opener);
// The button that a tap on the opener reaches, shown only when its action is filled.
void BindOpener(engine::Button& button, Opener opener);

}  // namespace app
