#pragma once
// The kinds of button: Go (the main action), Plain, Stop, Spend gold (with its price), and round icon
// buttons, each with its pressed and disabled looks and the press motion. Disable one with
// `button.SetInteractable(false)`: it turns grey and loses its lip.

#include <functional>
#include <string_view>

#include "engine/widgets/button.h"

namespace engine {
class Object;
}

namespace kit {

enum class ButtonKind : std::uint8_t { Go, Plain, Stop, SpendGold };

// A button 136 high that a layout sizes across (or its own width, when given).
engine::Button& MakeButton(engine::Object& parent, ButtonKind kind, std::string_view text,
                           std::function<void()> onClick, float width = -1.0f);
inline engine::Button& PrimaryButton(engine::Object& parent, std::string_view text, std::function<void()> onClick) {
    return MakeButton(parent, ButtonKind::Go, text, std::move(onClick));
}
inline engine::Button& PlainButton(engine::Object& parent, std::string_view text, std::function<void()> onClick) {
    return MakeButton(parent, ButtonKind::Plain, text, std::move(onClick));
}
inline engine::Button& StopButton(engine::Object& parent, std::string_view text, std::function<void()> onClick) {
    return MakeButton(parent, ButtonKind::Stop, text, std::move(onClick));
}
// A gold button showing a coin and `price`, after `text` when there is one ("Buy (coin) 500").
engine::Button& SpendGoldButton(engine::Object& parent, std::string_view price, std::function<void()> onClick,
                                std::string_view text = {}, float width = -1.0f);
// A footer's gold button: the Cinzel caption above the coin and price.
engine::Button& FooterSpendGoldButton(engine::Object& parent, std::string_view text, std::string_view price,
                                      std::function<void()> onClick);
// A footer's large button: Cinzel caption, 144 high.
engine::Button& FooterButton(engine::Object& parent, ButtonKind kind, std::string_view text,
                             std::function<void()> onClick);
// A round button 92 across with a white icon; its touch area is 132 square.
engine::Button& RoundButton(engine::Object& parent, ButtonKind kind, std::string_view icon,
                            std::function<void()> onClick);

}  // namespace kit
