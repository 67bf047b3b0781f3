/*
 * Builds four scrolling demonstrations down one column: a card carousel, a running news strip, a
 * folding list and a long list of letters. Each function creates the content first and then lets
 * the scrolling component take it up. The carousel is refilled once its cards exist, the strip and
 * the folding list stay inactive until their components are configured, and the letters' scroll
 * bar is reset after the last row. Only the carousel has callbacks of its own here; they reach the
 * view and the caption through handles.
 */
#include "toolkit_scroll.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/scroll/carousel_template.h"
#include "ui/scroll/marquee_scroll_view.h"
#include "ui/scroll/oc_drawer.h"
#include "ui/scroll/scroll_list_template.h"

namespace {

// The opening caption below is the literal "Showing VIP 5", which matches the middle card: index 8
// / 2 = 4, shown as 4 + 1. With another count that text has to change too.
constexpr int kVipLevels = 8;

void Carousel(engine::Object& column) {
    ui::CarouselParts carousel = ui::MakeQUELMScrollView(column, 470.0f);
    ui::QUELMScrollView& view = *carousel.view;
    view.cellSpacing = 28.0f;
    view.scaleScale = 0.0007f;
    view.minScale = 0.74f;

    // Under the cards: the arrows step one card either way, as the VIP screen's do, either side of the caption.
    engine::RectTransform& captionArea = kit::Block(column, "Caption", {0.0f, kit::theme::kTouchMinimum});
    engine::Label& caption =
        kit::Text(captionArea.Owner(), "Showing VIP 5", kit::theme::text::kFigure, engine::HorizontalAlign::Center);
    engine::Handle<engine::Label> said(caption);
    for (int level = 1; level <= kVipLevels; ++level) {
        // The level is captured by value, so each card reports its own number after the loop has
        // ended.
        engine::Object& card = ui::AddCarouselCard(carousel, {380.0f, 440.0f}, [said, level] {
            if (engine::Label* label = said.TryGet()) label->SetText(fmt::format("Tapped VIP {}", level));
        });
        kit::IconImage(card, icons::Vip, 150.0f).Owner().Require<engine::RectTransform>().anchoredPosition = {0, 60};
        engine::RectTransform& title = kit::Block(card, "Title", {340.0f, 70.0f});
        // The offsets 60, -80 and -150 stack icon, title and benefit downwards. Title and benefit
        // are 70 apart, and half of each height makes 35 + 28 = 63, so their blocks do not
        // overlap.
        title.anchoredPosition = {0.0f, -80.0f};
        kit::Text(title.Owner(), fmt::format("VIP {}", level), kit::theme::text::kName,
                  engine::HorizontalAlign::Center);
        engine::RectTransform& line = kit::Block(card, "Benefit", {340.0f, 56.0f});
        line.anchoredPosition = {0.0f, -150.0f};
        // Five percent a level: "+5%" on the first card, "+40%" on the eighth.
        kit::Text(line.Owner(), fmt::format("+{}% build speed", 5 * level), kit::theme::text::kMuted,
                  engine::HorizontalAlign::Center);
    }
    // Comes after the loop so that the view works with all the cards. The listener below is added
    // later still, so nothing Refill does can alter the opening caption.
    view.Refill();
    engine::Handle<ui::QUELMScrollView> shown(view);
    view.OnSelectedIndexChangedCallback.Add(view, [shown, said] {
        // The selected index counts from zero and the levels from one, so index 4 reads "VIP 5".
        if (shown && said) said->SetText(fmt::format("Showing VIP {}", shown->currentSelectedIndex + 1));
    });
    // Turns "one card left or right" into the distance that ShiftContentRightBy expects, which is
    // counted from the middle element and not from the selected one. With eight elements the
    // middle is 4: from selection 4 a step right passes 4 - 4 + 1 = 1, from selection 6 it passes
    // 3, and from selection 0 a step left passes -5. Count and selection are read at each tap, so
    // they are current.
    auto step = [shown](int by) {
        if (ui::QUELMScrollView* carouselView = shown.TryGet()) {
            const int middle = static_cast<int>(carouselView->layoutElements.size()) / 2;
            carouselView->ShiftContentRightBy(carouselView->currentSelectedIndex - middle + by);
        }
    };
    engine::Button& left =
        kit::RoundButton(captionArea.Owner(), kit::ButtonKind::Plain, icons::Back, [step] { step(-1); });
    // Both arrows share the caption's block: this one is anchored to its left edge and the other
    // to its right, each at half height.
    engine::RectOf(left.Owner()).Place({0.0f, 0.5f}, glm::vec2(kit::theme::kTouchMinimum));
    engine::Button& right =
        kit::RoundButton(captionArea.Owner(), kit::ButtonKind::Plain, icons::Forward, [step] { step(1); });
    engine::RectOf(right.Owner()).Place({1.0f, 0.5f}, glm::vec2(kit::theme::kTouchMinimum));
}

void Marquee(engine::Object& column) {
    engine::RectTransform& strip = kit::Block(column, "Marquee", {0.0f, 104.0f});
    strip.Owner().SetActive(false);  // its items are in place before it wakes
    kit::SkinImage(strip.Owner(), art::Skin::Well);
    strip.Owner().AddComponent<engine::RectMask>();
    engine::RectTransform& items = engine::MakeWidget(strip.Owner(), "Items");
    items.Stretch();
    const std::array<std::pair<std::string_view, const char*>, 6> news = {{{icons::Food, "+12,400 food"},
                                                                           {icons::Wood, "+9,800 wood"},
                                                                           {icons::Gold, "Gold sale today"},
                                                                           {icons::Power, "War in the north"},
                                                                           {icons::Gift, "A gift awaits"},
                                                                           {icons::Shield, "Shields half price"}}};
    // Width of an item and also the distance between neighbours, so the items lie end to end
    // without gaps: the second starts at 440, the sixth at 2200, and the row ends at 2640.
    constexpr float kItem = 440.0f;
    for (std::size_t i = 0; i < news.size(); ++i) {
        engine::RectTransform& item = engine::MakeWidget(items.Owner(), "News", {kItem, 104.0f});
        item.Place({0.0f, 0.5f}, {kItem, 104.0f}, {kItem * static_cast<float>(i), 0.0f});
        // With the pivot on the left edge, the offset given to Place is where the item begins; a
        // centred pivot would shift the row left by half an item.
        item.pivot = {0.0f, 0.5f};
        engine::Image& icon = kit::IconImage(item.Owner(), news[i].first, kit::theme::kIconInRow);
        engine::RectOf(icon.Owner()).Place({0.0f, 0.5f}, glm::vec2(kit::theme::kIconInRow), {24.0f, 0.0f});
        static const kit::theme::TextStyle kNews{engine::Typeface::Strong, 38.0f, art::palette::kTextOnInk};
        engine::RectTransform& words = engine::MakeWidget(item.Owner(), "Words");
        words.Stretch(96.0f, 0.0f, 12.0f, 0.0f);
        kit::Text(words.Owner(), news[i].second, kNews);
    }
    auto& marquee = strip.Owner().AddComponent<ui::MarqueeScrollView>();
    marquee.content = &items;
    marquee.marqueeSpeed = -150.0f;
    // The first activation comes only now, when the marquee also has its content and speed.
    strip.Owner().SetActive(true);
}

void Drawer(engine::Object& column) {
    // Created without a handler: the drawer receives this button through open_closeButton below.
    engine::Button& toggle = kit::PlainButton(column, "Open", {});
    kit::FixSize(toggle.Owner(), kit::theme::kButtonHeight);
    engine::RectTransform& area = kit::Block(column, "Drawer", {0.0f, 300.0f});
    // All four channels are zero, alpha included, so the image itself is invisible.
    area.Owner().AddComponent<engine::Image>().color = glm::vec4(0.0f);
    area.Owner().AddComponent<engine::RectMask>();
    engine::RectTransform& list = engine::MakeWidget(area.Owner(), "List");
    list.Owner().SetActive(false);  // the drawer wakes with its scene values set
    // Anchored to both top corners with no extra size, the list is as wide as the area and hangs
    // from its top. Its height is left to the ContentSizeFitter, which follows the rows.
    list.anchorMin = {0.0f, 1.0f};
    list.anchorMax = {1.0f, 1.0f};
    list.sizeDelta = {0.0f, 0.0f};
    auto& rows = list.Owner().AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = kit::theme::kRowGap;
    rows.childForceExpandWidth = true;
    list.Owner().AddComponent<engine::ContentSizeFitter>().vertical = engine::ContentSizeFitter::Fit::PreferredSize;
    const std::array<std::pair<std::string_view, const char*>, 5> troops = {{{icons::Power, "Swordsmen"},
                                                                             {icons::Shield, "Pikemen"},
                                                                             {icons::MarchSize, "Archers"},
                                                                             {icons::Hero, "Knights"},
                                                                             {icons::Build, "Rams"}}};
    for (std::size_t i = 0; i < troops.size(); ++i) {
        // Sample figures rising by 120: 240 for the first troop, 720 for the fifth.
        kit::InfoRow(list.Owner(), troops[i].first, troops[i].second, fmt::format("{}", 120 * (i + 2)));
    }
    // The fixed area is the window and the list is what moves inside it; the drawer below is given
    // the same area as its scroll rect.
    auto& view = area.Owner().AddComponent<ui::ScrollViewMod0>();
    view.content = &list;
    view.viewPort = &area;
    auto& drawer = list.Owner().AddComponent<ui::OCDrawer>();
    drawer.myScrollRect = &area;
    drawer.open_closeButton = &toggle;
    list.Owner().SetActive(true);
}

void Letters(engine::Object& column) {
    ui::ScrollViewParts letters = ui::MakeScrollViewMod0(column, "No letters yet.", kit::theme::kRowGap, 330.0f);
    static constexpr std::array<const char*, 6> kFrom = {"Maren",  "Lord Aske",   "The Guild",
                                                         "Ysolde", "Brother Tam", "Harbourmaster"};
    // Forty rows from six senders, taken in turn: row 0 has the first sender and "1d", row 6 the
    // first again and "7d", row 39 the fourth (39 % 6 = 3) and "40d".
    for (int i = 0; i < 40; ++i) {
        kit::InfoRow(*letters.rows, icons::Mail, fmt::format("From {}", kFrom[static_cast<std::size_t>(i) % 6]),
                     fmt::format("{}d", i + 1));
    }
    // Done after the rows are added, so the reset applies to the full list.
    letters.view->ResetScrollBar();
}

}  // namespace

// The calls set the order down the page. The news strip has no heading of its own and follows
// directly under the carousel.
void BuildToolkitScrollPage(engine::Object& canvasRoot) {
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Scroll views", [] {});
    engine::Object& column = kit::Column(*screen.body, 14.0f, kit::theme::kScreenMargin);
    kit::Heading(column, "VIP levels");
    Carousel(column);
    Marquee(column);
    kit::Heading(column, "Troops");
    Drawer(column);
    kit::Heading(column, "Letters");
    Letters(column);
}
