/*
 * Builds the widgets that show a state and keeps the one that changes most, the progress bar, in
 * step with its value. MakeProgressBar creates the well, track, fill and words, hands the fill and
 * the label to a ProgressBar component, and from then on SetFraction and SetText work through
 * those handles. The badges and the name plate have no component of their own: a layout group and
 * a size fitter follow the width of the label, which is what the caller gets back.
 */
#include "ui/kit/indicators.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"

namespace kit {

void ProgressBar::SetFraction(float fraction) {
    // The finite test has to come first, since std::clamp hands a NaN straight back. So 1.7
    // becomes 1 and -0.2 becomes 0, but infinity becomes 0, not 1.
    fraction_ = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    if (auto* rect = fill.TryGet()) {
        // The fill is stretched over the track with no insets, so its right anchor alone sets its
        // width: 0.25 on a track 300 wide gives 75.
        rect->anchorMax.x = fraction_;
        // An empty bar shows no sliver of fill.
        rect->Owner().SetActive(fraction_ > 0.0f);
    }
}

void ProgressBar::SetText(std::string_view words) {
    // The shadow under the words changes with them, or the old time shows through beside the new.
    if (auto* label = text.TryGet()) SetShadowedText(*label, words);
}

ProgressBar& MakeProgressBar(engine::Object& parent, float fraction, std::string_view words, float width) {
    engine::RectTransform& rect = Block(parent, "Progress", {width > 0.0f ? width : 362.0f, theme::kProgressHeight});
    if (width <= 0.0f) FixSize(rect.Owner(), theme::kProgressHeight);
    SkinImage(rect.Owner(), art::Skin::Well);
    engine::RectTransform& track = engine::MakeWidget(rect.Owner(), "Track");
    // The fraction is measured on this inset track, not on the well, so a full bar stops short of
    // the well's edge.
    track.Stretch(theme::kProgressInset, theme::kProgressInset, theme::kProgressInset, theme::kProgressInset);
    engine::RectTransform& fill = engine::MakeWidget(track.Owner(), "Fill");
    fill.Stretch();
    SkinImage(fill.Owner(), art::Skin::ProgressFill);
    ProgressBar& bar = rect.Owner().AddComponent<ProgressBar>();
    bar.fill = &fill;
    bar.text = &ShadowedText(rect.Owner(), words, theme::text::kBadge, art::Colour::Hex(0x000000, 0.6f), 2.0f);
    // Must follow the assignment of bar.fill: with an empty handle the fraction would be stored
    // but the fill left at full width.
    bar.SetFraction(fraction);
    return bar;
}

namespace {

engine::Label& Badge(engine::Object& parent, art::Skin skin, float size, const std::string& text, std::string name) {
    engine::RectTransform& rect = engine::MakeWidget(parent, std::move(name), glm::vec2(size));
    // SkinImage keeps its image out of the layout, so only the label and the padding count towards
    // the badge's width.
    SkinImage(rect.Owner(), skin);
    // Wider for more digits: the label's width plus a margin, never narrower than round.
    auto& row = rect.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {size * 0.22f, size * 0.22f, 0.0f, 2.0f};
    row.childAlignment = engine::LayoutAlignment::MiddleCenter;
    auto& fitter = rect.Owner().AddComponent<engine::ContentSizeFitter>();
    fitter.horizontal = engine::ContentSizeFitter::Fit::PreferredSize;
    engine::Label& label =
        engine::MakeLabel(rect.Owner(), text, SettingsOf(theme::text::kBadge, engine::HorizontalAlign::Center),
                          Rgba(theme::text::kBadge.colour), "Count");
    label.style.overflow = engine::TextOverflow::Overflow;
    label.raycastTarget = false;
    // At least a round badge's width; more digits widen it.
    auto& element = label.Owner().AddComponent<engine::LayoutElement>();
    element.minHeight = element.preferredHeight = size;
    // With 0.22 of the size as padding on each side, 0.56 makes the whole exactly as wide as it is
    // high: for a size of 50, 11 + 28 + 11 = 50. Change the padding and this together.
    element.minWidth = size * 0.56f;
    return label;
}

}  // namespace

engine::Label& LevelBadge(engine::Object& parent, int level) {
    return Badge(parent, art::Skin::BadgeLevel, theme::kLevelBadge, std::to_string(level), "Level");
}

// A count of 0 still gives a badge reading 0; hiding it is left to the caller.
engine::Label& CountBadge(engine::Object& parent, int count) {
    return Badge(parent, art::Skin::BadgeCount, theme::kCountBadge, std::to_string(count), "Count");
}

engine::Label& NamePlate(engine::Object& parent, std::string_view name) {
    engine::RectTransform& rect = engine::MakeWidget(parent, "NamePlate", {300.0f, 56.0f});
    SkinImage(rect.Owner(), art::Skin::Plate);
    auto& row = rect.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {24.0f, 20.0f, 0.0f, 0.0f};
    row.childAlignment = engine::LayoutAlignment::MiddleCenter;
    auto& fitter = rect.Owner().AddComponent<engine::ContentSizeFitter>();
    // The fitter replaces the starting width of 300 with the name's width plus 44 of padding: a
    // name 160 wide gives a plate 204 wide.
    fitter.horizontal = engine::ContentSizeFitter::Fit::PreferredSize;
    static const theme::TextStyle kName{engine::Typeface::Strong, 36.0f, art::palette::kTextOnInk};
    engine::Label& label = engine::MakeLabel(rect.Owner(), name, SettingsOf(kName), Rgba(kName.colour), "Name");
    label.style.overflow = engine::TextOverflow::Overflow;
    label.raycastTarget = false;
    return label;
}

}  // namespace kit
