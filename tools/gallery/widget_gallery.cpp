/*
 * Lays out one page of sample widgets in a vertical column: buttons, texts, controls and a
 * scrolling list. BuildWidgetGallery makes the page and calls one function per group, each adding
 * its rows to the same column, so the order of calls is the order on screen. Small helpers fix the
 * sizes: Height tells the column how tall an entry is, and Line makes a row whose children keep
 * the sizes their makers gave them. The list is the exception, with its own scroll view and bar
 * placed by margins.
 */
#include "widget_gallery.h"

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/ui_system.h"
#include "engine/widgets/widget_factory.h"

namespace gallery {
namespace {
using namespace engine;

// Splits 0xRRGGBB into channels from 0 to 1: 0x3A74C4 has the bytes 58, 116 and 196 and gives
// about 0.23, 0.45 and 0.77.
glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

const glm::vec4 kParchment = Hex(0xF3E6C6);
const glm::vec4 kInk = Hex(0x38281A);
const glm::vec4 kMuted = Hex(0x6A5236);
const glm::vec4 kRow = Hex(0xFFFAEA);
const glm::vec4 kWell = Hex(0x101728);
const glm::vec4 kGo = Hex(0x35853A);
const glm::vec4 kPlain = Hex(0x3A74C4);
const glm::vec4 kStop = Hex(0xC8453A);
const glm::vec4 kBrass = Hex(0xC9A050);

// Text is centred vertically by default here; a caller that wants otherwise changes the label's
// style afterwards, as the paragraph in Texts does.
TextSettings Style(Typeface typeface, float size, HorizontalAlign align = HorizontalAlign::Left) {
    TextSettings style;
    style.typeface = typeface;
    style.size = size;
    style.horizontal = align;
    style.vertical = VerticalAlign::Middle;
    return style;
}

// A soft-edged ring, made here: the art layer brings the real skins and icons.
Sprite RingSprite() {
    constexpr int kSize = 128;
    // Four bytes for each pixel, rows one after another.
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measured from the pixel's centre, hence the 0.5, so the ring is symmetrical about
            // the middle at 64.
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(kSize * 0.5f));
            // The smaller distance to the two edges, 40 and 62, decides the alpha. At a radius of
            // 39.5 it is 0, at 40 it is 0.5 and from 40.5 it is 1; the outer edge fades the same
            // way. That gives a ramp one pixel wide.
            const float alpha = glm::clamp(std::min(d - 40.0f, 62.0f - d) + 0.5f, 0.0f, 1.0f);
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            // White everywhere, even where transparent, so the image's colour decides the tint and
            // filtering brings no dark fringe to the edges.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    }
    Sprite sprite;
    // Needs a current UiSystem, and makes a new texture on each call.
    sprite.texture = UiSystem::Current().Textures().Create(kSize, kSize, pixels, TextureFilter::LinearMipmapped);
    sprite.size = {kSize, kSize};
    return sprite;
}

// Adds a LayoutElement at each call, so call it once per object; objects from Line already have
// theirs.
void Height(Object& object, float height) { object.AddComponent<LayoutElement>().preferredHeight = height; }

// A Line does not size its children, so the label needs a width from the caller. The height is one
// and a half times the type size: 40 gives 60, which fits a 64-high line.
Label& Text(Object& parent, std::string_view text, const TextSettings& style, glm::vec4 color, float width) {
    Label& label = MakeLabel(parent, text, style, color);
    RectOf(label.Owner()).sizeDelta = {width, style.size * 1.5f};
    return label;
}

HorizontalLayoutGroup& Line(Object& column, float height, std::string name) {
    RectTransform& rect = MakeWidget(column, std::move(name), {0.0f, height});
    Height(rect.Owner(), height);
    auto& row = rect.Owner().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 24.0f;
    // Off, so that each child keeps the sizeDelta set on it; turned on, the row would override the
    // widths given to Text and FaceButton.
    row.controlChildWidth = false;
    row.controlChildHeight = false;
    row.childAlignment = LayoutAlignment::MiddleLeft;
    return row;
}

Button& FaceButton(Object& parent, std::string_view text, glm::vec4 face, float width) {
    Button& button = MakeButton(parent, text);
    RectOf(button.Owner()).sizeDelta = {width, 132.0f};
    button.targetGraphic->color = face;
    // The tint multiplies the face colour, so dividing the grey by the face makes a disabled
    // button come out the same grey on any face. For kStop's red, 107/200 times 200/255 is 107/255
    // again. A tint channel may exceed 1, and a face channel must not be zero.
    button.disabledTint = Hex(0x6B7280) / face;
    // Keeps the division from touching opacity: a face with alpha 0.5 would otherwise get a tint
    // alpha of 2.
    button.disabledTint.a = 1.0f;
    return button;
}

void Section(Object& column, std::string_view title) {
    Label& label = MakeLabel(column, title, Style(Typeface::Display, 40.0f), kMuted, "Section");
    Height(label.Owner(), 64.0f);
}

void Buttons(Object& column) {
    Object& row = Line(column, 132.0f, "Buttons").Owner();
    FaceButton(row, "Collect", kGo, 300.0f);
    FaceButton(row, "Details", kPlain, 300.0f);
    Button& off = FaceButton(row, "Closed", kStop, 300.0f);
    off.SetInteractable(false);
}

void Texts(Object& column) {
    Section(column, "Text");
    Label& body = MakeLabel(column,
                            "The granary holds the grain your farms bring in; a larger granary keeps more of it "
                            "safe from raids. Upgrade it before winter.",
                            Style(Typeface::Body, 36.0f), kInk, "Body");
    // The paragraph box is 140 high and its text should start at the top, not float in the middle.
    body.style.vertical = VerticalAlign::Top;
    Height(body.Owner(), 140.0f);
    Object& figures = Line(column, 64.0f, "Figures").Owner();
    Text(figures, "12:04:59", Style(Typeface::Strong, 40.0f), kInk, 200.0f);
    Text(figures, "11:11:11", Style(Typeface::Strong, 40.0f), kInk, 200.0f);
    Text(figures, "1,234,567", Style(Typeface::Strong, 40.0f, HorizontalAlign::Right), Hex(0x22692E), 260.0f);
    Label& marked =
        Text(figures, "<b>Gain</b> <color=#A32420>lack</color>", Style(Typeface::Body, 36.0f), kInk, 250.0f);
    // Only this label turns markup on; it has to, as its text contains tags.
    marked.style.markup = true;
    Object& more = Line(column, 64.0f, "MoreText").Owner();
    Label& cut = Text(more, "Sir Reginald of the Northern Marches", Style(Typeface::Body, 42.0f), kInk, 420.0f);
    // The name is wider than its 420 box at this size, so the cut can be seen.
    cut.style.overflow = TextOverflow::Truncate;
    // Cyrillic, accented Greek, an arrow and a tick in one string call for glyphs beyond the Latin
    // ones; the file has to stay UTF-8.
    Text(more, "Жанна · Ὀδυσσεύς → ✓", Style(Typeface::Body, 36.0f), kInk, 420.0f);
    Label& heading = MakeLabel(column, "Kingdom of Varnholt", Style(Typeface::Display, 60.0f, HorizontalAlign::Center),
                               Hex(0x32446A), "Heading");
    Height(heading.Owner(), 90.0f);
}

void Controls(Object& column) {
    Section(column, "Controls");
    Object& toggles = Line(column, 132.0f, "Toggles").Owner();
    auto& group = toggles.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        // Only the first starts on, in keeping with a group that allows one choice at a time.
        Toggle& toggle = MakeToggle(toggles, i == 0);
        toggle.SetGroup(&group);
        Text(toggles, i == 0 ? "Daily" : i == 1 ? "Weekly" : "Never", Style(Typeface::Body, 36.0f), kInk, 150.0f);
    }

    Object& sliders = Line(column, 132.0f, "Sliders").Owner();
    Slider& volume = MakeSlider(sliders, 0.0f, 128.0f, 96.0f);
    RectOf(volume.Owner()).sizeDelta = {420.0f, 132.0f};
    volume.wholeNumbers = true;
    // Typed in by hand to match the slider's start of 96; the listener below takes over when the
    // value changes.
    Label& value = Text(sliders, "96", Style(Typeface::Strong, 40.0f), kInk, 120.0f);
    // Here value refers to a label owned by the scene, not to a local, so the reference stays good
    // after this function returns. The cast loses nothing, as the slider moves in whole numbers.
    volume.onValueChanged.Add(value, [&value](float v) { value.SetText(std::to_string(static_cast<int>(v))); });
    Dropdown& speed = MakeDropdown(sliders, {"Normal speed", "Fast", "Fastest"});
    RectOf(speed.Owner()).sizeDelta = {330.0f, 132.0f};
    speed.targetGraphic->color = kPlain;

    Object& bars = Line(column, 132.0f, "Bars").Owner();
    Image& well = MakeColorRect(bars, kWell, "Progress");
    RectOf(well.Owner()).sizeDelta = {600.0f, 48.0f};
    Image& fill = MakeColorRect(well.Owner(), kGo, "Fill");
    // The 4-unit inset leaves a rim of the well visible: a 600 by 48 well holds a 592 by 40 fill.
    RectOf(fill.Owner()).Stretch(4.0f, 4.0f, 4.0f, 4.0f);
    fill.type = Image::Type::Filled;
    // Changes how much of the image is drawn, not its rectangle; 0.65 of 592 shows about 385.
    fill.fillAmount = 0.65f;
    Label& time =
        Text(well.Owner(), "02:15:00", Style(Typeface::Strong, 36.0f, HorizontalAlign::Center), Hex(0xFFF4DA), 600.0f);
    // Replaces the size Text gave, so the label follows the well and its centred text stays in the
    // middle of the bar.
    RectOf(time.Owner()).Stretch();
    Image& ring = MakeImage(bars, RingSprite(), kBrass, "Ring");
    RectOf(ring.Owner()).sizeDelta = {110.0f, 110.0f};
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial;
    ring.fillAmount = 0.7f;

    Object& fields = Line(column, 132.0f, "Fields").Owner();
    InputField& name = MakeInputField(fields, "Your name");
    RectOf(name.Owner()).sizeDelta = {420.0f, 132.0f};
    name.characterLimit = 20;
    InputField& secret = MakeInputField(fields, "Password");
    RectOf(secret.Owner()).sizeDelta = {250.0f, 132.0f};
    // Set before the text, so the text is already handled as a password when it arrives; the
    // amount field below keeps the same order.
    secret.contentType = InputField::ContentType::Password;
    secret.SetText("hunter2");
    InputField& amount = MakeInputField(fields, "Amount");
    RectOf(amount.Owner()).sizeDelta = {250.0f, 132.0f};
    amount.contentType = InputField::ContentType::IntegerNumber;
    amount.SetText("2500");
}

void List(Object& column) {
    Section(column, "List");
    RectTransform& holder = MakeWidget(column, "ListHolder", {0.0f, 520.0f});
    Height(holder.Owner(), 520.0f);
    Image& back = MakeColorRect(holder.Owner(), Hex(0xE4D0A4), "ListBack");
    RectOf(back.Owner()).Stretch();
    ScrollList list = MakeScrollList(holder.Owner());
    // The wide margin of 44 makes room for the bar: 14 from the edge plus 20 of bar is 34, which
    // leaves a gap of 10.
    RectOf(list.view->Owner()).Stretch(14.0f, 14.0f, 44.0f, 14.0f);
    list.column->spacing = 14.0f;
    // Twelve rows of 92 with eleven gaps of 14 come to 1258, well over the 492 in view, so the
    // list really scrolls.
    for (int i = 0; i < 12; ++i) {
        Image& row = MakeColorRect(list.content->Owner(), kRow, "Row");
        Height(row.Owner(), 92.0f);
        // Every third row, beginning with the first, gets the red badge: rows 1, 4, 7 and 10.
        Image& badge = MakeColorRect(row.Owner(), i % 3 == 0 ? kStop : kBrass, "Icon");
        RectOf(badge.Owner()).Place({0.0f, 0.5f}, {56.0f, 56.0f}, {24.0f, 0.0f});
        Label& rowName =
            MakeLabel(row.Owner(), "Storehouse " + std::to_string(i + 1), Style(Typeface::Body, 42.0f), kInk, "Name");
        // Leaves 100 on the left for the badge, which ends at 80, and 300 on the right for the
        // level.
        RectOf(rowName.Owner()).Stretch(100.0f, 0.0f, 300.0f, 0.0f);
        Label& level = MakeLabel(row.Owner(), "Level " + std::to_string(3 + i * 2),
                                 Style(Typeface::Strong, 40.0f, HorizontalAlign::Right), Hex(0x22692E), "Level");
        RectOf(level.Owner()).Stretch(600.0f, 0.0f, 24.0f, 0.0f);
    }
    Scrollbar& bar = MakeScrollbar(holder.Owner());
    RectTransform& barRect = RectOf(bar.Owner());
    barRect.anchorMin = {1.0f, 0.0f};
    barRect.anchorMax = {1.0f, 1.0f};
    barRect.pivot = {1.0f, 0.5f};
    // The anchors span the holder's full height, so the height here is relative: 520 less 28 is
    // 492, the same as the list view. The centred pivot splits the 28 into 14 above and below.
    barRect.sizeDelta = {20.0f, -28.0f};
    barRect.anchoredPosition = {-14.0f, 0.0f};
    // The bar is a child of the holder, not of the content, so it stays put while the rows move;
    // this link ties it to the view.
    list.view->verticalScrollbar = &bar;
}
}  // namespace

void BuildWidgetGallery(Object& canvasRoot) {
    // A canvas already on the object is kept, so the page can be built into one that the caller
    // has set up.
    if (canvasRoot.GetComponent<Canvas>() == nullptr) MakeCanvas(canvasRoot);
    Image& page = MakeColorRect(canvasRoot, kParchment, "WidgetPage");
    RectOf(page.Owner()).Stretch();
    RectTransform& content = MakeWidget(page.Owner(), "Content");
    content.Stretch(40.0f, 40.0f, 40.0f, 60.0f);
    auto& column = content.Owner().AddComponent<VerticalLayoutGroup>();
    column.spacing = 20.0f;
    column.childForceExpandWidth = true;

    Label& title =
        MakeLabel(content.Owner(), "Widgets", Style(Typeface::Display, 60.0f, HorizontalAlign::Center), kInk, "Title");
    Height(title.Owner(), 100.0f);
    Buttons(content.Owner());
    Texts(content.Owner());
    Controls(content.Owner());
    List(content.Owner());
}

}  // namespace gallery
