/*
 * Builds the graveyard panel and registers the two card templates that fill it.
 * BuildGraveyardPanel adds the Graveyard component and gives it the row containers of two lists;
 * RegisterGraveyardTemplates ties each template id to Card, with or without the group arrow. Cards
 * are made empty here, and their texts and picture come later from ExecutedHeroScript::onLoad.
 * Both functions must have run before the first answer is shown, because MakeCard needs the areas
 * and the templates.
 */
#include "army/graveyard/graveyard_layout.h"

#include "army/graveyard/executed_hero_script.h"
#include "army/graveyard/graveyard.h"
#include "core/frame/game_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/building_portrait.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/picture.h"

namespace army {
namespace {

namespace theme = kit::theme;

// The three text lines take 56 + 50 + 50 = 156 of this height, and the 16 above and below them
// bring it to 188, so 8 remain. A taller line needs a taller card.
constexpr float kCardHeight = 196.0f;
constexpr float kSubCardInset = 60.0f;
// Each area shows a card and the top of the next: both fit the building screen of a short phone.
constexpr float kAreaHeight = 270.0f;

// A card: the dead hero's tile, name, kill text and date; a main card also has the group arrow.
engine::Object& Card(engine::Object& parent, bool withArrow) {
    engine::RectTransform& rect = engine::MakeWidget(parent, withArrow ? "Dead Hero" : "Dead Hero Grouped");
    kit::FixSize(rect.Owner(), kCardHeight);
    engine::Object& card = rect.Owner();
    auto& script = card.AddComponent<ExecutedHeroScript>();
    script.id = std::string(withArrow ? core::GameManager::KEY_GRAVEYARD : core::GameManager::KEY_GRAVEYARD1);

    engine::RectTransform& face = engine::MakeWidget(card, "Face");
    // A sub-card's face starts further in from the left, which sets it apart from the main card
    // above it.
    face.Stretch(withArrow ? 0.0f : kSubCardInset, 0.0f, 0.0f, 0.0f);
    kit::SkinImage(face.Owner(), art::Skin::Row);
    engine::RectTransform& tile = engine::MakeWidget(face.Owner(), "Tile");
    tile.Place({0.0f, 0.5f}, {150.0f, 150.0f}, {theme::kRowPadding, 0.0f});  // placed by its left edge
    // This skull is what remains in view when onLoad hides the picture for want of a hero key.
    kit::IconTile(tile.Owner(), "death-skull", kit::TileColour::Ink, 150.0f);
    ui::BuildingPortrait& picture = kit::HeroPicture(tile.Owner(), "", 0.0f, "Hero Picture");
    engine::RectOf(picture.Owner()).Stretch();
    script.heroPicture = picture;
    // The skull stays on the picture's corner: this hero is dead.
    engine::RectTransform& mark = engine::MakeWidget(tile.Owner(), "Skull");
    mark.Place({1.0f, 0.0f}, {56.0f, 56.0f}, {-8.0f, 8.0f});
    kit::IconImage(mark.Owner(), "death-skull", 52.0f);

    engine::RectTransform& words = engine::MakeWidget(face.Owner(), "Words");
    // The left inset clears the 150 wide tile with padding on both sides. On the right a main card
    // keeps 170 free for the arrow, while a sub-card needs only the padding.
    words.Stretch(theme::kRowPadding * 2.0f + 150.0f, 16.0f, withArrow ? 170.0f : theme::kRowPadding, 16.0f);
    auto& stack = words.Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack.controlChildWidth = stack.controlChildHeight = true;
    stack.childForceExpandWidth = true;
    auto line = [&words](const kit::theme::TextStyle& style, float height) -> engine::Label& {
        engine::Label& label = kit::Text(words.Owner(), "", style, engine::HorizontalAlign::Left);
        kit::FixSize(label.Owner(), height);
        return label;
    };
    script.heroNameText = line(theme::text::kName, 56.0f);
    script.killDescriptionText = line(theme::text::kBody, 50.0f);
    script.heroMartyrDate = line(theme::text::kMuted, 50.0f);

    if (withArrow) {
        engine::RectTransform& place = engine::MakeWidget(face.Owner(), "Group");
        place.Place({1.0f, 0.5f}, {132.0f, 132.0f}, {-theme::kRowPadding - 66.0f, 0.0f});
        // The button holds a handle instead of the script itself, so a press after the card is
        // destroyed does nothing.
        const engine::Handle<ExecutedHeroScript> owner(script);
        engine::Button& arrow = kit::RoundButton(place.Owner(), kit::ButtonKind::Plain, icons::Forward, [owner] {
            if (ExecutedHeroScript* live = owner.TryGet()) live->setHeroState();
        });
        // The stored object is the whole button: turning it turns the icon, and hiding it on a
        // card without a group also takes away the press.
        script.arrowScreenImage = arrow.Owner();
    }
    return card;
}

kit::ListParts Area(engine::Object& panel, std::string_view heading, std::string_view emptyText) {
    kit::Heading(panel, heading);
    return kit::List(panel, emptyText, theme::kRowGap, kAreaHeight);
}

}  // namespace

void BuildGraveyardPanel(engine::Object& panel) {
    auto& graveyard = panel.AddComponent<Graveyard>();
    // The same id also names the main card's template; the two are kept apart by being searched in
    // different places, the graveyard lookup and the registry's prefabs.
    graveyard.id = std::string(core::GameManager::KEY_GRAVEYARD);
    // Only the list's row container is kept, as the parent under which MakeCard places the cards.
    graveyard.ownHeroesArea = Area(panel, "Your fallen heroes", "None of your heroes has fallen.").rows;
    graveyard.otherHeroesArea = Area(panel, "Heroes you slew", "You have slain no hero yet.").rows;
}

void RegisterGraveyardTemplates(core::GameManager& registry) {
    registry.prefabs.push_back({std::string(core::GameManager::KEY_GRAVEYARD),
                                [](engine::Object& parent) -> engine::Object& { return Card(parent, true); }});
    // A separate id is needed because MakeCard chooses the arrowless card by template id alone.
    registry.prefabs.push_back({std::string(core::GameManager::KEY_GRAVEYARD1),
                                [](engine::Object& parent) -> engine::Object& { return Card(parent, false); }});
}

}  // namespace army
