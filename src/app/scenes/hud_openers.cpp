/*
 * Keeps one shared action per opener and ties buttons to it. The action is read afresh at each
 * tap, but a button's visibility is settled once, when it is bound.
 */
#include "app/scenes/hud_openers.h"

#include <array>

#include "engine/scene/object.h"
#include "engine/widgets/button.h"

namespace app {

std::function<void()>& OpenerAction(Opener opener) {
    // Sized from the last enumerator, so More must stay last: an opener added after it would index
    // past the end.
    static std::array<std::function<void()>, static_cast<std::size_t>(Opener::More) + 1> actions;
    return actions[static_cast<std::size_t>(opener)];
}

void BindOpener(engine::Button& button, Opener opener) {
    const bool filled = static_cast<bool>(OpenerAction(opener));
    button.Owner().SetActive(filled);
    button.onClick.Add(button, [opener] {
        if (const std::function<void()>& action = OpenerAction(opener)) action();
    });
}

}  // namespace app
