/*
 * Builds the kit's buttons on one shared base. Base makes a clear touch rectangle with a skin
 * child, the swap sprites, the click and the press motion; each public function then adds its own
 * contents and settles the size for the layout. Worded buttons put their contents in a Face, while
 * the round one lays its icon straight on the button. ButtonKind picks the skins through LooksOf
 * and the lettering through CaptionStyle.
 */
#include "ui/kit/buttons.h"

#include "art/skins/skins.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/press_motion.h"

namespace kit {
namespace {

// The skins for rest and press, with a pointer to the palette's shared colours, which is not owned
// here.
struct Looks {
    art::Skin normal, pressed;
    const art::palette::ButtonColours* colours;
};

// Round buttons get the same skin for rest and press, so the sprite swap changes nothing on them
// while they are held.
Looks LooksOf(ButtonKind kind, bool round) {
    using art::Skin;
    switch (kind) {
        case ButtonKind::Go:
            return {round ? Skin::RoundGo : Skin::ButtonGo, round ? Skin::RoundGo : Skin::ButtonGoPressed,
                    &art::palette::kGo};
        case ButtonKind::Stop:
            return {round ? Skin::RoundStop : Skin::ButtonStop, round ? Skin::RoundStop : Skin::ButtonStopPressed,
                    &art::palette::kStop};
        case ButtonKind::SpendGold:
            return {round ? Skin::RoundGold : Skin::ButtonGold, round ? Skin::RoundGold : Skin::ButtonGoldPressed,
                    &art::palette::kSpendGold};
        // Plain leaves the switch for the return below, which also catches a value outside the
        // enum.
        case ButtonKind::Plain:
            break;
    }
    return {round ? Skin::RoundPlain : Skin::ButtonPlain, round ? Skin::RoundPlain : Skin::ButtonPlainPressed,
            &art::palette::kPlain};
}

// The button's own object takes the touches over its whole rectangle; its skin is a child that swaps for the
// pressed and disabled looks.
engine::Button& Base(engine::Object& parent, ButtonKind kind, bool round, std::function<void()> onClick, glm::vec2 size,
                     std::string name) {
    engine::Image& hit = engine::MakeColorRect(parent, glm::vec4(0.0f), std::move(name));
    engine::RectOf(hit.Owner()).sizeDelta = size;
    const Looks looks = LooksOf(kind, round);
    engine::Image& skin = SkinImage(hit.Owner(), looks.normal);
    engine::Button& button = hit.Owner().AddComponent<engine::Button>();
    // The visible skin is the target, not the clear rectangle, or the swapped sprites would appear
    // on the wrong image.
    button.targetGraphic = static_cast<engine::Graphic*>(&skin);
    button.transition = engine::Selectable::Transition::SpriteSwap;
    button.normalSprite = skin.sprite;
    button.pressedSprite = art::Skins::Shared().Get(looks.pressed).sprite;
    // The disabled look depends on the shape alone; a disabled Go and a disabled Stop wear the
    // same skin.
    button.disabledSprite =
        art::Skins::Shared().Get(round ? art::Skin::RoundDisabled : art::Skin::ButtonDisabled).sprite;
    // An empty function is not added, so a button made without an action never tries to call one.
    if (onClick) button.onClick.Add(std::move(onClick));
    hit.Owner().AddComponent<PressMotion>();
    return button;
}

// Returns a reference, so the two gold styles are statics that outlive the call. They keep the
// theme's typeface and size and change just the colour.
const theme::TextStyle& CaptionStyle(ButtonKind kind, bool footer) {
    static const theme::TextStyle kGold{theme::text::kButton.typeface, theme::text::kButton.size,
                                        art::palette::kTextOnGold};
    static const theme::TextStyle kFooterGold{theme::text::kFooterButton.typeface, theme::text::kFooterButton.size,
                                              art::palette::kTextOnGold};
    if (kind == ButtonKind::SpendGold) return footer ? kFooterGold : kGold;
    return footer ? theme::text::kFooterButton : theme::text::kButton;
}

// The caption sits over the face, lifted clear of the lip.
engine::Object& Face(engine::Button& button) {
    engine::RectTransform& face = engine::MakeWidget(button.Owner(), "Face");
    // The bottom inset is twice the lift because insetting one side moves the middle by half: with
    // a lift of 6, the inset is 12 and the caption's centre rises by 6.
    face.Stretch(theme::kButtonPadding, theme::kButtonLipLift * 2.0f, theme::kButtonPadding, 0.0f);
    return face.Owner();
}

void Caption(engine::Button& button, ButtonKind kind, std::string_view text, bool footer) {
    // Gold gets a pale shadow under its own text colour; the other kinds use their outline colour,
    // with a larger offset. The colours do not depend on the shape, so `round` is passed as false.
    const art::Colour shadow =
        kind == ButtonKind::SpendGold ? art::Colour::Hex(0xFFF0B0) : LooksOf(kind, false).colours->outline;
    ShadowedText(Face(button), text, CaptionStyle(kind, footer), shadow, kind == ButtonKind::SpendGold ? 2.0f : 3.0f);
}

}  // namespace

engine::Button& MakeButton(engine::Object& parent, ButtonKind kind, std::string_view text,
                           std::function<void()> onClick, float width) {
    engine::Button& button =
        Base(parent, kind, false, std::move(onClick),
             {width > 0.0f ? width : theme::kButtonMinimumWidth, theme::kButtonHeight}, std::string(text));
    Caption(button, kind, text, false);
    FixSize(button.Owner(), theme::kButtonHeight, width);
    if (width < 0.0f) ShareWidth(button.Owner());
    return button;
}

engine::Button& SpendGoldButton(engine::Object& parent, std::string_view price, std::function<void()> onClick,
                                std::string_view text, float width) {
    // Sized by the same rule as MakeButton, but starting from the price button's own width. With
    // no text, the object is named after the price.
    engine::Button& button = Base(parent, ButtonKind::SpendGold, false, std::move(onClick),
                                  {width > 0.0f ? width : theme::kPriceButtonWidth, theme::kButtonHeight},
                                  text.empty() ? std::string(price) : std::string(text));
    // Caption, coin and price side by side, centred as a group. The face keeps a narrower margin than a worded
    // button's, so that a short price such as "1.5K" shows whole at full size beside the coin; a longer one, or a
    // price set later that outgrows its room, shrinks to fit rather than running past the face.
    engine::Object& face = Face(button);
    // Replaces the side padding that Face has just set and keeps its lift above the lip.
    engine::RectOf(face).Stretch(theme::kPriceButtonPadding, theme::kButtonLipLift * 2.0f, theme::kPriceButtonPadding,
                                 0.0f);
    auto& row = face.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 8.0f;
    row.childAlignment = engine::LayoutAlignment::MiddleCenter;
    // The row must set its children's sizes, since a best-fit label shrinks only when it is given
    // less room than its text needs.
    row.controlChildWidth = row.controlChildHeight = true;
    const theme::TextStyle& style = CaptionStyle(ButtonKind::SpendGold, false);
    auto words = [&](std::string_view shown, std::string name) {
        engine::Label& label = engine::MakeLabel(face, shown, SettingsOf(style), Rgba(style.colour), std::move(name));
        // Best fit shrinks the text down to the minimum size; past that, it spills over rather
        // than being cut.
        label.style.overflow = engine::TextOverflow::Overflow;
        label.style.bestFit = true;
        label.style.minSize = theme::kPriceMinimumTextSize;
        // The label leaves touches to the button's own rectangle.
        label.raycastTarget = false;
    };
    // The order of creation is the order in the row: caption, coin, price. An empty caption is
    // left out altogether, so it takes up no spacing.
    if (!text.empty()) words(text, "Caption");
    engine::RectTransform& coin = Block(face, "Coin", {56.0f, 56.0f});
    SkinImage(coin.Owner(), art::Skin::CoinDisc);
    // A 44 icon on the 56 disc leaves a rim of 6 all round.
    IconImage(coin.Owner(), icons::Gold, 44.0f);
    words(price, "Amount");
    FixSize(button.Owner(), theme::kButtonHeight, width);
    if (width < 0.0f) ShareWidth(button.Owner());
    return button;
}

// Stacks the caption over the coin and price instead of setting them side by side, so a footer
// button can stay narrow. It takes no width, because it always shares its row.
engine::Button& FooterSpendGoldButton(engine::Object& parent, std::string_view text, std::string_view price,
                                      std::function<void()> onClick) {
    engine::Button& button = Base(parent, ButtonKind::SpendGold, false, std::move(onClick),
                                  {theme::kButtonMinimumWidth, theme::kFooterButtonHeight}, std::string(text));
    engine::Object& face = Face(button);
    auto& stack = face.AddComponent<engine::VerticalLayoutGroup>();
    stack.childAlignment = engine::LayoutAlignment::MiddleCenter;
    // Both lines are declared with a width of 0 and rely on this to span the face.
    stack.childForceExpandWidth = true;
    static const theme::TextStyle kCaption{theme::text::kFooterButton.typeface, 46.0f, art::palette::kTextOnGold};
    engine::RectTransform& top = Block(face, "Caption", {0.0f, 56.0f});
    Text(top.Owner(), text, kCaption, engine::HorizontalAlign::Center);
    engine::RectTransform& lower = Block(face, "Price", {0.0f, 52.0f});
    auto& row = lower.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 10.0f;
    row.childAlignment = engine::LayoutAlignment::MiddleCenter;
    engine::RectTransform& coin = Block(lower.Owner(), "Coin", {50.0f, 50.0f});
    SkinImage(coin.Owner(), art::Skin::CoinDisc);
    IconImage(coin.Owner(), icons::Gold, 38.0f);
    static const theme::TextStyle kPrice{engine::Typeface::Strong, 40.0f, art::palette::kTextOnGold};
    engine::Label& amount = engine::MakeLabel(lower.Owner(), price, SettingsOf(kPrice), Rgba(kPrice.colour), "Amount");
    // There is no best fit here, unlike in SpendGoldButton: a long price keeps its size of 40 and
    // runs past its box.
    amount.style.overflow = engine::TextOverflow::Overflow;
    amount.raycastTarget = false;
    // The height alone is fixed; the width comes from ShareWidth, and the minimum passed to Base
    // is just the starting size.
    FixSize(button.Owner(), theme::kFooterButtonHeight);
    ShareWidth(button.Owner());
    return button;
}

engine::Button& FooterButton(engine::Object& parent, ButtonKind kind, std::string_view text,
                             std::function<void()> onClick) {
    engine::Button& button = Base(parent, kind, false, std::move(onClick),
                                  {theme::kButtonMinimumWidth, theme::kFooterButtonHeight}, std::string(text));
    // The last argument picks the footer lettering. A SpendGold kind gets gold lettering here but
    // no coin or price.
    Caption(button, kind, text, true);
    FixSize(button.Owner(), theme::kFooterButtonHeight);
    ShareWidth(button.Owner());
    return button;
}

engine::Button& RoundButton(engine::Object& parent, ButtonKind kind, std::string_view icon,
                            std::function<void()> onClick) {
    // The button is named after its icon, having no text, and is fixed in both directions so that
    // a layout cannot squash the round skin.
    engine::Button& button =
        Base(parent, kind, true, std::move(onClick), glm::vec2(theme::kTouchMinimum), std::string(icon));
    engine::Image& image = IconImage(button.Owner(), icon, theme::kIconOnRoundButton, art::IconLook::White);
    engine::RectOf(image.Owner()).anchoredPosition.y = 2.0f;  // optically centred above the lip
    FixSize(button.Owner(), theme::kTouchMinimum, theme::kTouchMinimum);
    return button;
}

}  // namespace kit
