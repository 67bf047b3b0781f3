/*
 * Assembles screens and popups from skinned widgets and hands back a frame of handles that the
 * caller fills with content. A full screen is a body under a title bar; the footer and page margin
 * helpers then work on the body its frame currently names. Both popup kinds come from one builder,
 * which puts a panel with a header and body column on a touch-catching backdrop. Closing finds
 * that panel by name, plays its motion if it can, and destroys the backdrop with everything in it.
 */
#include "ui/kit/screens.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/buttons.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/popup_motion.h"

namespace kit {
namespace {

// A brass line across the foot (or head) of a bar, its stud in the middle when asked.
void BrassEdge(engine::Object& bar, bool atFoot, bool stud) {
    engine::RectTransform& line = engine::MakeWidget(bar, "BrassLine");
    // Both anchors lie on the same edge, so the line spans the bar's width and takes its height
    // from sizeDelta.
    line.anchorMin = {0.0f, atFoot ? 0.0f : 1.0f};
    line.anchorMax = {1.0f, atFoot ? 0.0f : 1.0f};
    line.sizeDelta = {0.0f, theme::kBrassLine};
    SkinImage(line.Owner(), art::Skin::BrassLine);
    // The footer lays out its children in a row; without this the line would be given a place
    // among the buttons.
    line.Owner().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    if (stud) {
        engine::RectTransform& knot = engine::MakeWidget(line.Owner(), "Stud", glm::vec2(theme::kBrassStud));
        SkinImage(knot.Owner(), art::Skin::BrassStud);
    }
}

// The popup's header: the ink band, its title, the stud on its brass foot.
engine::Label& Header(engine::Object& panel, std::string_view title, float height, const theme::TextStyle& style,
                      bool stud) {
    engine::RectTransform& header = engine::MakeWidget(panel, "Header");
    FixSize(header.Owner(), height);
    SkinImage(header.Owner(), art::Skin::PopupHeader);
    engine::RectTransform& words = engine::MakeWidget(header.Owner(), "Title");
    // The bottom inset of 5 centres the title in the band above the header's foot.
    words.Stretch(theme::kPopupPadding, 5.0f, theme::kPopupPadding, 0.0f);
    engine::Label& label = ShadowedText(words.Owner(), title, style, art::Colour::Hex(0x000000, 0.6f));
    if (stud) {
        engine::RectTransform& knot = engine::MakeWidget(header.Owner(), "Stud", glm::vec2(theme::kBrassStud));
        knot.Place({0.5f, 0.0f}, glm::vec2(theme::kBrassStud), {0.0f, 2.0f});
        SkinImage(knot.Owner(), art::Skin::BrassStud);
        knot.Owner().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    }
    return label;
}

// Builds both popup kinds. With `tile` the panel has a fixed size and stands at `at`; otherwise it
// is centred, its height follows its content and `at` is not used.
PopupFrame MakePopup(engine::Object& canvasRoot, std::string_view title, bool tile, glm::vec2 at) {
    PopupFrame popup;
    engine::Image& backdrop = engine::MakeColorRect(canvasRoot, Rgba(art::palette::kBackdrop), "Popup");
    engine::RectOf(backdrop.Owner()).Stretch();  // takes every touch below the panel
    // The backdrop is the root, so destroying it takes the panel along.
    popup.root = &backdrop.Owner();

    engine::RectTransform& panel = engine::MakeWidget(backdrop.Owner(), "Panel");
    if (tile) {
        panel.Place({0.0f, 0.0f}, theme::kTilePopup, at);
        // `at` is measured from the canvas's lower-left corner, and the centre pivot makes it the
        // panel's middle.
        panel.pivot = {0.5f, 0.5f};
    } else {
        // The height of 400 is a starting value; the fitter replaces it with the preferred height
        // of header and body.
        panel.Place({0.5f, 0.5f}, {theme::kPopupWidth, 400.0f});
        auto& fitter = panel.Owner().AddComponent<engine::ContentSizeFitter>();
        fitter.vertical = engine::ContentSizeFitter::Fit::PreferredSize;
    }
    SkinImage(panel.Owner(), art::Skin::PanelParchment);
    auto& stack = panel.Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack.childForceExpandWidth = true;
    // PopupMotion looks for the CanvasGroup on its own object to fade it. Both sit on the panel,
    // so the backdrop neither scales nor fades with it.
    panel.Owner().AddComponent<engine::CanvasGroup>();
    panel.Owner().AddComponent<PopupMotion>();

    static const theme::TextStyle kTileTitle{theme::text::kPopupTitle.typeface, 44.0f, theme::text::kPopupTitle.colour};
    popup.title = &Header(panel.Owner(), title, tile ? theme::kTilePopupHeader : theme::kPopupHeader,
                          tile ? kTileTitle : theme::text::kPopupTitle, !tile);

    engine::RectTransform& body = engine::MakeWidget(panel.Owner(), "Body");
    auto& column = body.Owner().AddComponent<engine::VerticalLayoutGroup>();
    const float padding = tile ? 24.0f : theme::kPopupPadding;
    column.padding = {padding, padding, padding, padding};
    column.spacing = tile ? 16.0f : 24.0f;
    column.childForceExpandWidth = true;
    // A tile popup's height is fixed, so the body takes what the header leaves. The other kind has
    // no spare height to share out.
    if (tile) body.Owner().AddComponent<engine::LayoutElement>().flexibleHeight = 1.0f;
    popup.body = &body.Owner();
    return popup;
}

}  // namespace

ScreenFrame FullScreen(engine::Object& canvasRoot, std::string_view title, std::function<void()> onBack) {
    ScreenFrame screen;
    engine::RectTransform& root = engine::MakeWidget(canvasRoot, std::string(title));
    root.Stretch();
    screen.root = &root.Owner();

    engine::RectTransform& body = engine::MakeWidget(root.Owner(), "Body");
    // The top inset equals the bar's height, so the page starts where the bar ends.
    body.Stretch(0.0f, 0.0f, 0.0f, theme::kTitleBar);
    SkinImage(body.Owner(), art::Skin::ParchmentFill, "Page");
    screen.body = &body.Owner();

    engine::RectTransform& bar = engine::MakeWidget(root.Owner(), "TitleBar");
    bar.anchorMin = {0.0f, 1.0f};
    bar.anchorMax = {1.0f, 1.0f};
    // With the pivot on the top edge, the bar's height extends downwards from the top of the
    // screen.
    bar.pivot = {0.5f, 1.0f};
    bar.sizeDelta = {0.0f, theme::kTitleBar};
    SkinImage(bar.Owner(), art::Skin::InkFill);
    BrassEdge(bar.Owner(), true, true);

    engine::RectTransform& words = engine::MakeWidget(bar.Owner(), "Title");
    // Equal insets keep the title centred in the bar although its two ends hold different things.
    words.Stretch(200.0f, 0.0f, 200.0f, 0.0f);
    screen.title = &ShadowedText(words.Owner(), title, theme::text::kScreenTitle, art::Colour::Hex(0x000000, 0.6f));

    screen.back = &RoundButton(bar.Owner(), ButtonKind::Plain, icons::Back, std::move(onBack));
    engine::RectOf(screen.back->Owner()).Place({0.0f, 0.5f}, glm::vec2(theme::kTouchMinimum), {16.0f, 0.0f});
    screen.back->Owner().SetName("Back");

    engine::RectTransform& right = engine::MakeWidget(bar.Owner(), "Right", {236.0f, 72.0f});
    right.Place({1.0f, 0.5f}, {236.0f, 72.0f}, {-18.0f, 0.0f});
    screen.titleRight = &right.Owner();
    return screen;
}

// Shortens the body from below and puts the strip in the space this frees. It sets the insets of
// whatever screen.body names, so call it before ScreenTabs, which points that handle at the page
// under the tabs.
engine::Object& Footer(ScreenFrame& screen) {
    engine::RectOf(*screen.body).Stretch(0.0f, theme::kFooter, 0.0f, theme::kTitleBar);
    engine::RectTransform& footer = engine::MakeWidget(*screen.root, "Footer");
    footer.anchorMin = {0.0f, 0.0f};
    footer.anchorMax = {1.0f, 0.0f};
    footer.pivot = {0.5f, 0.0f};
    footer.sizeDelta = {0.0f, theme::kFooter};
    SkinImage(footer.Owner(), art::Skin::InkFill);
    BrassEdge(footer.Owner(), false, false);
    auto& row = footer.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {theme::kScreenMargin, theme::kScreenMargin, 34.0f, 30.0f};
    row.spacing = theme::kGap;
    row.childForceExpandWidth = true;
    row.childAlignment = engine::LayoutAlignment::MiddleCenter;
    return footer.Owner();
}

// Adds a child to the current body and leaves screen.body as it was, so content that needs the
// margin must go into the returned object.
engine::Object& PageMargin(ScreenFrame& screen) {
    engine::RectTransform& page = engine::MakeWidget(*screen.body, "Page Margin");
    // The list's own padding adds the last few units.
    page.Stretch(theme::kScreenMargin - 4.0f, 0.0f, theme::kScreenMargin - 4.0f, 0.0f);
    return page.Owner();
}

PopupFrame Popup(engine::Object& canvasRoot, std::string_view title) { return MakePopup(canvasRoot, title, false, {}); }

// A second call while the panel plays out reaches PopupMotion::Close, which ignores it. Once the
// root is destroyed its handle gives null and the call returns early.
void ClosePopup(const PopupFrame& popup) {
    engine::Object* root = popup.root.TryGet();
    if (root == nullptr) return;  // already gone
    engine::Object* panel = root->Find("Panel");
    auto* motion = panel != nullptr ? panel->GetComponent<PopupMotion>() : nullptr;
    // A panel that is hidden or has no motion has nothing to play, so its popup is destroyed at
    // once.
    if (motion != nullptr && panel->ActiveInHierarchy()) {
        // The backdrop stops taking touches at once; the panel plays out.
        root->Require<engine::Image>().raycastTarget = false;
        motion->Close(*root);
    } else {
        engine::Destroy(*root);
    }
}

PopupFrame TilePopup(engine::Object& canvasRoot, std::string_view title, glm::vec2 at) {
    return MakePopup(canvasRoot, title, true, at);
}

}  // namespace kit
