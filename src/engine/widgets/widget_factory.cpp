/*
 * Builds ready-made widgets as small trees of objects and components under a given parent, so that
 * the widget pass can lay them out, draw them and hit them. The larger builders are made from the
 * smaller ones: a dropdown starts as a button, a button as an image, and an image as a plain
 * rectangle from MakeWidget. Each builder links the parts to the controlling component and returns
 * references or pointers into the scene tree, so these last only as long as the objects do.
 * Starting values go in last and through the setters that don't notify.
 */
#include "engine/widgets/widget_factory.h"

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_element.h"

namespace engine {

Canvas& MakeCanvas(Object& object, int sortOrder) {
    // The layout walk stops at an object without a rectangle, so a canvas lacking one would show
    // nothing. A rectangle already there is kept rather than doubled.
    if (object.GetComponent<RectTransform>() == nullptr) object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

RectTransform& MakeWidget(Object& parent, std::string name, glm::vec2 size) {
    Object& object = parent.AddChild(std::move(name));
    // Ray cast hits report the object's own layer, so a new widget starts on its parent's.
    object.SetLayer(parent.Layer());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    return rect;
}

RectTransform& RectOf(Object& object) { return object.Require<RectTransform>(); }

Image& MakeImage(Object& parent, const Sprite& sprite, glm::vec4 color, std::string name) {
    RectTransform& rect = MakeWidget(parent, std::move(name));
    // The object holds its components through pointers, so `rect` stays valid while more are
    // added.
    Image& image = rect.Owner().AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    // The sprite must be assigned before its native size is read. Without a sprite the rectangle
    // keeps the size MakeWidget gave it.
    if (sprite) rect.sizeDelta = image.NativeSize();
    if (sprite && sprite.border != glm::vec4(0.0f)) image.type = Image::Type::Sliced;
    return image;
}

Image& MakeColorRect(Object& parent, glm::vec4 color, std::string name) {
    return MakeImage(parent, Sprite{}, color, std::move(name));
}

Label& MakeLabel(Object& parent, std::string_view text, const TextSettings& style, glm::vec4 color, std::string name) {
    // The height follows the type size: a style of 46 gives a box 400 by 64.4. Callers that
    // stretch the label replace this size.
    RectTransform& rect = MakeWidget(parent, std::move(name), {400.0f, style.size * 1.4f});
    Label& label = rect.Owner().AddComponent<Label>();
    label.style = style;
    label.color = color;
    label.SetText(text);
    return label;
}

Button& MakeButton(Object& parent, std::string_view text, std::function<void()> onClick, const Sprite& face,
                   std::string name) {
    Image& image = MakeImage(parent, face, glm::vec4(1.0f), std::move(name));
    RectTransform& rect = RectOf(image.Owner());
    // Only a button without a face gets this size; one with a face keeps the sprite's native size
    // from MakeImage.
    if (!face) rect.sizeDelta = {400.0f, 132.0f};
    Button& button = image.Owner().AddComponent<Button>();
    button.targetGraphic = static_cast<Graphic*>(&image);
    if (onClick) button.onClick.Add(std::move(onClick));
    // Empty text makes no label at all, so code that looks for one in the button must pass
    // something, as MakeDropdown does with a space.
    if (!text.empty()) {
        TextSettings style;
        style.typeface = Typeface::Strong;
        style.size = 46.0f;
        style.horizontal = HorizontalAlign::Center;
        style.vertical = VerticalAlign::Middle;
        style.overflow = TextOverflow::Truncate;
        Label& label = MakeLabel(image.Owner(), text, style, glm::vec4(1.0f), "Text");
        // The side insets take 32 from the width: a button 400 wide leaves 368 for its text, and
        // anything longer is truncated.
        RectOf(label.Owner()).Stretch(16.0f, 0.0f, 16.0f, 0.0f);
    }
    return button;
}

Toggle& MakeToggle(Object& parent, bool on, std::string name) {
    Image& box = MakeColorRect(parent, glm::vec4(1.0f), std::move(name));
    RectOf(box.Owner()).sizeDelta = {132.0f, 132.0f};
    Toggle& toggle = box.Owner().AddComponent<Toggle>();
    toggle.targetGraphic = static_cast<Graphic*>(&box);
    Image& check = MakeColorRect(box.Owner(), glm::vec4(0.13f, 0.41f, 0.18f, 1.0f), "Checkmark");
    RectOf(check.Owner()).Stretch(28.0f, 28.0f, 28.0f, 28.0f);
    // Touches on the checkmark pass through to the box, which carries the toggle.
    check.raycastTarget = false;
    toggle.graphic = &check.Owner();
    // The checkmark is linked first, so the starting state has something to act on.
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

Slider& MakeSlider(Object& parent, float minValue, float maxValue, float value, std::string name) {
    RectTransform& rect = MakeWidget(parent, std::move(name), {600.0f, 132.0f});
    Image& track = MakeColorRect(rect.Owner(), glm::vec4(0.06f, 0.09f, 0.16f, 1.0f), "Track");
    RectOf(track.Owner()).Stretch(0.0f, 44.0f, 0.0f, 44.0f);
    Image& fill = MakeColorRect(track.Owner(), glm::vec4(0.21f, 0.52f, 0.23f, 1.0f), "Fill");
    RectOf(fill.Owner()).Stretch();
    fill.raycastTarget = false;
    RectTransform& handleArea = MakeWidget(rect.Owner(), "HandleArea");
    // The inset of 30 is half the handle's width. In a slider 600 wide the area spans 540, so a
    // handle centred on either end still lies within the slider's rectangle.
    handleArea.Stretch(30.0f, 0.0f, 30.0f, 0.0f);
    Image& handle = MakeColorRect(handleArea.Owner(), glm::vec4(0.96f, 0.88f, 0.63f, 1.0f), "Handle");
    // With the vertical anchors at 0 and 1, a height of 0 means no difference from the parent: the
    // handle is as tall as its area.
    RectOf(handle.Owner()).sizeDelta = {60.0f, 0.0f};
    RectOf(handle.Owner()).anchorMin.y = 0.0f;
    RectOf(handle.Owner()).anchorMax.y = 1.0f;
    Slider& slider = rect.Owner().AddComponent<Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.fillRect = &RectOf(fill.Owner());
    slider.handleRect = &RectOf(handle.Owner());
    slider.targetGraphic = static_cast<Graphic*>(&handle);
    // The range and both rectangles are in place before the value goes in, as the value only has
    // meaning within them.
    slider.SetValueWithoutNotify(value);
    // The slider's whole rectangle takes touches, not only its track.
    Image& hitArea = rect.Owner().AddComponent<Image>();
    // The walk skips graphics by their canvas group's alpha, not by their colour, so this
    // invisible image still gets an entry. An object's entries come before its children's, so the
    // track and handle draw over it and are hit first.
    hitArea.color = glm::vec4(0.0f);
    return slider;
}

Scrollbar& MakeScrollbar(Object& parent, bool vertical, std::string name) {
    Image& track = MakeColorRect(parent, glm::vec4(0.06f, 0.09f, 0.16f, 0.5f), std::move(name));
    RectOf(track.Owner()).sizeDelta = vertical ? glm::vec2(20.0f, 400.0f) : glm::vec2(400.0f, 20.0f);
    Image& handle = MakeColorRect(track.Owner(), glm::vec4(0.79f, 0.63f, 0.31f, 1.0f), "Handle");
    RectOf(handle.Owner()).Stretch();
    Scrollbar& bar = track.Owner().AddComponent<Scrollbar>();
    bar.vertical = vertical;
    bar.handleRect = &RectOf(handle.Owner());
    bar.targetGraphic = static_cast<Graphic*>(&handle);
    bar.SetValueWithoutNotify(vertical ? 1.0f : 0.0f);
    return bar;
}

InputField& MakeInputField(Object& parent, std::string_view placeholder, std::string name) {
    Image& box = MakeColorRect(parent, glm::vec4(1.0f, 0.98f, 0.92f, 1.0f), std::move(name));
    RectOf(box.Owner()).sizeDelta = {600.0f, 132.0f};
    InputField& field = box.Owner().AddComponent<InputField>();
    field.targetGraphic = static_cast<Graphic*>(&box);
    field.transition = Selectable::Transition::None;
    TextSettings style;
    style.vertical = VerticalAlign::Middle;
    const glm::vec4 ink{0.22f, 0.16f, 0.1f, 1.0f};
    // The words stay inside the box: a long line slides left under the clip to keep the caret in view.
    RectTransform& area = MakeWidget(box.Owner(), "Text Area");
    area.Stretch(24.0f, 8.0f, 24.0f, 8.0f);
    area.Owner().AddComponent<RectMask>();
    // The hint shares the text's style and rectangle, so both start at the same place; only its
    // half alpha sets it apart.
    Label& hint = MakeLabel(area.Owner(), placeholder, style, glm::vec4(glm::vec3(ink), 0.5f), "Placeholder");
    RectOf(hint.Owner()).Stretch();
    Label& text = MakeLabel(area.Owner(), "", style, ink, "Text");
    RectOf(text.Owner()).Stretch();
    // As a child of the text, the caret moves with it when a long line slides, and is drawn after
    // it.
    RectTransform& caret = MakeWidget(text.Owner(), "Caret");
    caret.Stretch();
    caret.Owner().AddComponent<InputCaret>().field = &field;
    field.textLabel = &text;
    field.placeholder = &hint;
    return field;
}

Dropdown& MakeDropdown(Object& parent, std::vector<std::string> options, std::string name) {
    // The space makes MakeButton create the label that becomes the caption below.
    Button& face = MakeButton(parent, " ", {}, {}, std::move(name));
    Object& object = face.Owner();
    face.SetEnabled(false);  // the dropdown takes the taps; the button only lent its face and label
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    dropdown.targetGraphic = face.targetGraphic;
    dropdown.caption = object.GetComponentInChildren<Label>(true);
    dropdown.SetOptions(std::move(options));
    // With no options there is no entry 0 to select.
    if (!dropdown.Options().empty()) dropdown.SetValueWithoutNotify(0);
    return dropdown;
}

// The mask on the viewport and the layout group on the content together make the content's
// children rows to the layout walk, which skips the insides of those well outside the view. Moving
// either component to another object can lose that saving.
ScrollList MakeScrollList(Object& parent, bool bottomAnchored, std::string name) {
    ScrollList list;
    RectTransform& root = MakeWidget(parent, std::move(name), {900.0f, 1200.0f});
    Image& back = root.Owner().AddComponent<Image>();  // takes the drags between rows
    back.color = glm::vec4(0.0f);
    list.view = &root.Owner().AddComponent<ScrollView>();
    list.viewport = &MakeWidget(root.Owner(), "Viewport");
    list.viewport->Stretch();
    list.viewport->Owner().AddComponent<RectMask>();
    list.content = &MakeWidget(list.viewport->Owner(), "Content");
    list.column = &list.content->Owner().AddComponent<VerticalLayoutGroup>();
    list.column->childForceExpandWidth = true;
    auto& fitter = list.content->Owner().AddComponent<ContentSizeFitter>();
    // Only the height follows the rows, so the content grows as they are added; its width is not
    // fitted to them.
    fitter.vertical = ContentSizeFitter::Fit::PreferredSize;
    list.view->viewport = list.viewport;
    list.view->content = list.content;
    list.content->sizeDelta = {0.0f, 0.0f};
    list.view->SetBottomAnchored(bottomAnchored);
    return list;
}

VerticalLayoutGroup& MakeColumn(Object& parent, float spacing, std::string name) {
    RectTransform& rect = MakeWidget(parent, std::move(name));
    auto& column = rect.Owner().AddComponent<VerticalLayoutGroup>();
    column.spacing = spacing;
    auto& fitter = rect.Owner().AddComponent<ContentSizeFitter>();
    // Both axes follow the children, so the size from MakeWidget is only a start, and a size set
    // by hand is overwritten at layout.
    fitter.horizontal = fitter.vertical = ContentSizeFitter::Fit::PreferredSize;
    return column;
}

HorizontalLayoutGroup& MakeRow(Object& parent, float spacing, std::string name) {
    RectTransform& rect = MakeWidget(parent, std::move(name));
    auto& row = rect.Owner().AddComponent<HorizontalLayoutGroup>();
    row.spacing = spacing;
    auto& fitter = rect.Owner().AddComponent<ContentSizeFitter>();
    fitter.horizontal = fitter.vertical = ContentSizeFitter::Fit::PreferredSize;
    return row;
}

}  // namespace engine
