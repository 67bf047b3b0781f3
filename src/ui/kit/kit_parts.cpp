/*
 * Holds the building blocks the other kit sources share: themed text, skins, icons and the sizes
 * that layout groups read. Theme styles pass through SettingsOf and Rgba to become engine
 * settings, while skins and icons come from shared catalogues and are turned into child images
 * that take no touches. FixSize and ShareWidth write to the same LayoutElement on a widget, so
 * they can be combined in either order. ShadowedText and SetShadowedText depend on each other
 * through the name of the shadow's object.
 */
#include "ui/kit/kit_parts.h"

#include "art/icons/icons.h"
#include "art/skins/skins.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/widget_factory.h"

namespace kit {

glm::vec4 Rgba(const art::Colour& colour) { return {colour.r, colour.g, colour.b, colour.a}; }

engine::TextSettings SettingsOf(const theme::TextStyle& style, engine::HorizontalAlign align) {
    engine::TextSettings settings;
    settings.typeface = style.typeface;
    settings.size = style.size;
    settings.horizontal = align;
    settings.vertical = engine::VerticalAlign::Middle;
    // The default for all kit text. A label that should run past its rectangle has its
    // style.overflow changed after this.
    settings.overflow = engine::TextOverflow::Truncate;
    settings.wordSpacing = theme::text::kWordSpace;
    settings.minSize = theme::text::kMinimumSize;
    return settings;
}

engine::Image& SkinImage(engine::Object& parent, art::Skin skin, std::string name) {
    const art::SkinSprite& look = art::Skins::Shared().Get(skin);
    engine::Image& image = engine::MakeImage(parent, look.sprite, glm::vec4(1.0f), std::move(name));
    image.raycastTarget = false;
    engine::RectTransform& rect = engine::RectOf(image.Owner());
    if (look.fixedSize) {
        rect.Place({0.5f, 0.5f}, look.sprite.size,
                   {(look.outset.z - look.outset.x) / 2.0f, (look.outset.y - look.outset.w) / 2.0f});
        image.type = engine::Image::Type::Simple;
    } else {
        // Negative insets push the image out past the parent on each side: an outset of 6 on the
        // left starts it 6 further left.
        rect.Stretch(-look.outset.x, -look.outset.y, -look.outset.z, -look.outset.w);
        // A sprite without a border has no corners to protect and is simply scaled; with one,
        // slicing keeps the corners unstretched.
        image.type = look.sprite.border == glm::vec4(0.0f) ? engine::Image::Type::Simple : engine::Image::Type::Sliced;
    }
    auto& element = image.Owner().AddComponent<engine::LayoutElement>();
    // Without this a layout group on the parent would give the skin a slot of its own beside the
    // real content.
    element.ignoreLayout = true;
    return image;
}

engine::Image& IconImage(engine::Object& parent, std::string_view icon, float size, art::IconLook look,
                         std::string name) {
    engine::Image& image =
        engine::MakeImage(parent, art::Icons::Shared().Get(icon, look), glm::vec4(1.0f), std::move(name));
    image.raycastTarget = false;
    image.type = engine::Image::Type::Simple;
    // The cell keeps a margin round the drawing, so the image is a little larger than the drawing.
    constexpr float kCell = art::IconAtlasLayout::kCell;
    // Scales the size up by the cell's share of margin. If the cell were 100 with a margin of 10,
    // a size of 40 would give an image of 50, whose middle 40 is the drawing.
    const float cell = size * kCell / (kCell - 2.0f * art::IconAtlasLayout::kMargin);
    engine::RectOf(image.Owner()).Place({0.5f, 0.5f}, glm::vec2(cell));
    return image;
}

engine::Label& Text(engine::Object& parent, std::string_view text, const theme::TextStyle& style,
                    engine::HorizontalAlign align, float inset, std::string name) {
    engine::Label& label =
        engine::MakeLabel(parent, text, SettingsOf(style, align), Rgba(style.colour), std::move(name));
    label.raycastTarget = false;
    engine::RectOf(label.Owner()).Stretch(inset, 0.0f, inset, 0.0f);
    return label;
}

engine::Label& ShadowedText(engine::Object& parent, std::string_view text, const theme::TextStyle& style,
                            const art::Colour& shadow, float drop, engine::HorizontalAlign align) {
    theme::TextStyle under = style;
    under.colour = shadow;
    // Made before the real text so that it is drawn under it. SetShadowedText finds it by this
    // name, so keep to one shadowed text per parent.
    engine::Label& back = Text(parent, text, under, align, 0.0f, "TextShadow");
    // Moves the bottom and top edges down by the same amount, which shifts the copy without
    // resizing it.
    engine::RectOf(back.Owner()).Stretch(0.0f, -drop, 0.0f, drop);
    return Text(parent, text, style, align);
}

void SetShadowedText(engine::Label& label, std::string_view text) {
    label.SetText(text);
    // A label with no parent or no shadow beside it simply gets its new text.
    if (engine::Object* parent = label.Owner().Parent()) {
        if (engine::Object* shadow = parent->Find("TextShadow")) {
            if (auto* under = shadow->GetComponent<engine::Label>()) under->SetText(text);
        }
    }
}

void FixSize(engine::Object& widget, float height, float width) {
    // Reuses an element that is already there, so a second call changes the size instead of adding
    // a rival element.
    auto* element = widget.GetComponent<engine::LayoutElement>();
    if (element == nullptr) element = &widget.AddComponent<engine::LayoutElement>();
    element->minHeight = element->preferredHeight = height;
    // A negative width leaves the element's width settings as they were; 0 counts as a real width.
    if (width >= 0.0f) element->minWidth = element->preferredWidth = width;
}

void ShareWidth(engine::Object& widget) {
    auto* element = widget.GetComponent<engine::LayoutElement>();
    if (element == nullptr) element = &widget.AddComponent<engine::LayoutElement>();
    // What is shared is the spare width, not the whole: pieces preferring 200 and 300 in 700 of
    // room get 100 more each and end at 300 and 400.
    element->flexibleWidth = 1.0f;
}

engine::RectTransform& Block(engine::Object& parent, std::string name, glm::vec2 size) {
    engine::RectTransform& rect = engine::MakeWidget(parent, std::move(name), size);
    // FixSize takes the height first, hence y before x.
    FixSize(rect.Owner(), size.y, size.x);
    return rect;
}

}  // namespace kit
