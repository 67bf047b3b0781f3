/*
 * Builds the whole list in one call: a root holding a clipped view port and a bar, with the
 * content column inside the port. Handles join the view, the bar and the content, so a drag of
 * either the list or the bar moves the other. Rows added to the returned `rows` make the fitter
 * grow the content, and that size change reaches the bar through TriggerHandleSize.
 */
#include "ui/scroll/scroll_list_template.h"

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/list.h"
#include "ui/scroll/trigger_handle_size.h"

namespace ui {
namespace {

constexpr float kBarWidth = 40.0f;   // what takes the bar's drags
constexpr float kBarGroove = 14.0f;  // what shows of it
constexpr float kBarGap = 12.0f;     // between the rows and the bar

// A widget filling `parent` less an inset on the left and right, for the bar's thin groove and handle.
engine::RectTransform& Groove(engine::Object& parent) {
    engine::RectTransform& groove = engine::MakeWidget(parent, "Groove");
    // Half of what the groove does not cover goes to each side: (40 - 14) / 2 = 13, which leaves
    // 14 in a 40-wide parent.
    const float inset = (kBarWidth - kBarGroove) / 2.0f;
    groove.Stretch(inset, 0.0f, inset, 0.0f);
    return groove;
}

engine::Scrollbar& Bar(engine::Object& root) {
    engine::Scrollbar& bar = engine::MakeScrollbar(root, true, "Bar");
    engine::RectTransform& rect = engine::RectOf(bar.Owner());
    rect.anchorMin = {1.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {1.0f, 0.5f};
    // The anchors span the root's full height, so a negative delta shortens the bar: a 600-tall
    // root gives 600 - 24 = 576, with 12 free at each end.
    rect.sizeDelta = {kBarWidth, -2.0f * kBarGap};
    rect.anchoredPosition = {0.0f, 0.0f};
    bar.Owner().Require<engine::Image>().color = glm::vec4(0.0f);  // takes touches, draws nothing
    engine::RectTransform& groove = Groove(bar.Owner());
    groove.Owner().SetAsFirstSibling();
    kit::SkinImage(groove.Owner(), art::Skin::Track);
    // The handle: a brass rod in the groove.
    engine::RectTransform& handle = bar.handleRect.Get();
    // The wide handle is invisible but takes the touches; the rod is only its look, with ray casts
    // off.
    handle.Owner().Require<engine::Image>().color = glm::vec4(0.0f);
    engine::Image& rod = engine::MakeColorRect(Groove(handle.Owner()).Owner(), kit::Rgba(art::palette::kBrass), "Rod");
    rod.raycastTarget = false;
    engine::RectOf(rod.Owner()).Stretch(2.0f, 2.0f, 2.0f, 2.0f);
    return bar;
}

}  // namespace

ScrollViewParts MakeScrollViewMod0(engine::Object& parent, std::string_view emptyText, float gap, float height) {
    ScrollViewParts parts;
    engine::RectTransform& root = engine::MakeWidget(parent, "ScrollView");
    if (height > 0.0f) {
        kit::FixSize(root.Owner(), height);
    } else {
        root.Stretch();
    }
    parts.root = &root.Owner();

    engine::RectTransform& port = engine::MakeWidget(root.Owner(), "Viewport");
    // The right inset of 40 + 12 = 52 keeps the rows clear of the bar, which lies outside the port
    // and its mask.
    port.Stretch(0.0f, 0.0f, kBarWidth + kBarGap, 0.0f);
    port.Owner().AddComponent<engine::Image>().color = glm::vec4(0.0f);  // takes the drags between rows
    port.Owner().AddComponent<engine::RectMask>();

    engine::RectTransform& content = engine::MakeWidget(port.Owner(), "Content");
    content.anchorMin = {0.0f, 1.0f};
    content.anchorMax = {1.0f, 1.0f};
    // With anchor and pivot at the top edge, y = 0 shows the first row and added rows extend the
    // column downwards.
    content.pivot = {0.5f, 1.0f};
    content.sizeDelta = {0.0f, 0.0f};
    auto& column = content.Owner().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = gap;
    column.childForceExpandWidth = true;
    // Room for the rows' rims and shadows inside the clipped view port.
    column.padding = {4.0f, 4.0f, gap, gap};
    content.Owner().AddComponent<engine::ContentSizeFitter>().vertical = engine::ContentSizeFitter::Fit::PreferredSize;
    parts.rows = &content.Owner();

    engine::Scrollbar& bar = Bar(root.Owner());
    parts.bar = &bar;

    ScrollViewMod0& view = port.Owner().AddComponent<ScrollViewMod0>();
    view.content = &content;
    view.viewPort = &port;
    // Set before the view's Start, the one place where it starts listening to the bar.
    view.verticalScroll = &bar;
    parts.view = &view;
    content.Owner().AddComponent<TriggerHandleSize>().scMod0 = &view;

    if (!emptyText.empty()) {
        // The line hangs on the root, not in the column, so it is neither a row nor clipped by the
        // view port.
        engine::RectTransform& lineArea = engine::MakeWidget(root.Owner(), "EmptyLine");
        lineArea.anchorMin = {0.0f, 1.0f};
        lineArea.anchorMax = {1.0f, 1.0f};
        lineArea.pivot = {0.5f, 1.0f};
        lineArea.sizeDelta = {0.0f, 2.0f * kit::theme::kRowHeight};
        kit::Text(lineArea.Owner(), emptyText, kit::theme::text::kMuted, engine::HorizontalAlign::Center);
        auto& watcher = root.Owner().AddComponent<kit::EmptyListLine>();
        watcher.content = &content.Owner();
        watcher.line = &lineArea.Owner();
    }
    return parts;
}

}  // namespace ui
