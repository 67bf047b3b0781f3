/*
 * Builds the map screen's widgets under one root and hands their handles and callbacks to the
 * input, popup and bookmark components, which drive them from then on. BuildKingdomMapScreen calls
 * the builders in turn. The go-to entry, the bookmark list and the tile popup are linked by a
 * shared MapPanels record, which the button callbacks keep alive. Its handles are read at the tap
 * and not when a button is wired, so a button can be made before the panel it opens. Both panels,
 * the popup and the spinner start hidden.
 */
#include "world/map_input/kingdom_map_screen_layout.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/popups/progress_spinner.h"
#include "world/bookmarks/book_mark_handler.h"
#include "world/bookmarks/book_mark_handler_unit.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_input/kingdom_pop_up_oprations.h"
#include "world/teleport/teleport_requests.h"

namespace world {
namespace {

using kit::theme::kBottomBar;
using kit::theme::kChatBar;
using kit::theme::kResourceBar;
using kit::theme::kTopBar;
using kit::theme::kTouchMinimum;

// Everything here hangs from the top, under the bars: the plate, the welcome under it, and under those the go-to
// entry or the bookmarks.
constexpr float kUnderBars = kTopBar + kResourceBar + 24.0f;
// Width and height; kUnderWelcome is derived from both heights, so a taller plate or welcome
// pushes the panels down with it.
constexpr glm::vec2 kPlate{640.0f, kit::theme::kTouchMinimum};
constexpr glm::vec2 kWelcome{700.0f, 60.0f};
// 8 between plate and welcome, 60 for the welcome and 16 below it: the panels start 84 plus the
// plate's height under kUnderBars.
constexpr float kUnderWelcome = kUnderBars + kPlate.y + 8.0f + kWelcome.y + 16.0f;
// The round buttons down the right, and the room the panels leave them.
constexpr float kSideColumn = kTouchMinimum + 2.0f * 16.0f;
// Each row is split at half this height, 75, with the name above and the cell below.
constexpr float kMarkRow = 150.0f;
// The tile popup: wide enough for two worded buttons side by side.
constexpr float kTileWidth = 760.0f;
// With the gap below, this leaves 760 - 2 * 24 - 16 = 696 across for the two buttons of a row.
constexpr float kTilePadding = 24.0f;
constexpr float kTileGap = 16.0f;

// Shows or hides `panel` at each tap.
std::function<void()> Toggle(engine::Object& panel) {
    // The callback holds a handle and not a reference, so a tap after the panel is destroyed does
    // nothing.
    return [shown = engine::Handle<engine::Object>(panel)] {
        if (engine::Object* live = shown.TryGet()) live->SetActive(!live->ActiveSelf());
    };
}

// The go-to entry and the bookmarks take the same place under the plate: opening one closes the other, and the
// tile popup, which would stand over it.
struct MapPanels {
    // Empty until the panel's builder fills it; OpenPanel ignores a tap while its own panel is
    // missing.
    engine::Handle<engine::Object> goTo, bookmarks;
    engine::Handle<KingdomPopUpOprations> popup;
};

// Each callback owns a share of the record, which therefore outlives BuildKingdomMapScreen for as
// long as a button holds one. The same button opens and closes its panel.
std::function<void()> OpenPanel(const std::shared_ptr<MapPanels>& panels, bool bookmarks) {
    return [panels, bookmarks] {
        engine::Object* panel = (bookmarks ? panels->bookmarks : panels->goTo).TryGet();
        if (panel == nullptr) return;
        const bool open = !panel->ActiveSelf();
        panel->SetActive(open);
        // Closing ends here: the other panel, the popup and the bookmark handler are only touched
        // when a panel opens.
        if (!open) return;
        if (engine::Object* other = (bookmarks ? panels->goTo : panels->bookmarks).TryGet()) other->SetActive(false);
        if (KingdomPopUpOprations* popup = panels->popup.TryGet()) popup->CloseKingdomPopUpButton();
        // Told after SetActive, so the list is already active when OnListShown runs, and not told
        // at all for the go-to entry.
        if (BookMarkHandler* marks = BookMarkHandler::instance.TryGet(); bookmarks && marks != nullptr) {
            marks->OnListShown();
        }
    };
}

// The plate with the cell the view looks at; a tap opens the go-to entry under it.
void CoordinatePlate(engine::Object& root, KingdomInputUI& input, const std::shared_ptr<MapPanels>& panels) {
    engine::RectTransform& plate = engine::MakeWidget(root, "Coordinates", kPlate);
    // Anchored to the top centre, so a negative y moves it down.
    plate.Place({0.5f, 1.0f}, kPlate, {0.0f, -kUnderBars});
    kit::SkinImage(plate.Owner(), art::Skin::PanelInk);
    // Fully transparent and stretched over the whole plate: it gives the button an area to be
    // tapped without being seen.
    engine::RectOf(engine::MakeColorRect(plate.Owner(), glm::vec4(0.0f), "Hit").Owner()).Stretch();
    engine::Button& open = plate.Owner().AddComponent<engine::Button>();
    engine::RectTransform& mark = kit::Block(plate.Owner(), "Marker", {86.0f, 86.0f});
    mark.Place({0.0f, 0.5f}, {86.0f, 86.0f}, {34.0f, 0.0f});
    kit::IconImage(mark.Owner(), icons::Location, 80.0f);
    engine::RectTransform& words = kit::Block(plate.Owner(), "Cell", kPlate);
    // The margins run left, bottom, right, top. The marker starts at 34 and is 86 wide, so the
    // words begin where it ends, at 120.
    words.Stretch(120.0f, 0.0f, 40.0f, 0.0f);
    // The label goes to the input component; this text stands until other code writes the real
    // cell.
    input.currentCordinates =
        kit::Text(words.Owner(), "X : 0, Y : 0", kit::theme::text::kWellFigure, engine::HorizontalAlign::Center);

    engine::RectTransform& welcome = engine::MakeWidget(root, "Welcome", kWelcome);
    welcome.Place({0.5f, 1.0f}, kWelcome, {0.0f, -(kUnderBars + kPlate.y + 8.0f)});
    input.currentKingdomName =
        kit::ShadowedText(welcome.Owner(), "", kit::theme::text::kStatus, art::Colour::Hex(0x000000, 0.7f));

    // The go-to entry: two cells of the kingdom and Go.
    engine::RectTransform& entry = engine::MakeWidget(root, "GoTo", {760.0f, 380.0f});
    // The same top edge as the bookmark list, which is why OpenPanel lets only one of the two stay
    // open.
    entry.Place({0.5f, 1.0f}, {760.0f, 380.0f}, {0.0f, -kUnderWelcome});
    engine::Object& panel = kit::Panel(entry.Owner(), kit::PanelKind::Parchment);
    engine::Object& column = kit::Column(panel, 14.0f);
    // Each field a touch high under its caption.
    constexpr float kFieldBlock = 52.0f + kTouchMinimum;
    engine::Object& fields = kit::Row(column, 24.0f);
    kit::FixSize(fields, kFieldBlock);
    engine::InputField& x = kit::NumberField(fields, "X", "");
    engine::InputField& y = kit::NumberField(fields, "Y", "");
    for (engine::InputField* field : {&x, &y}) {
        // The height belongs to the block two levels above the input field, which holds the
        // caption as well as the control. Fixing the field itself would leave the caption's share
        // out.
        if (engine::Object* control = field->Owner().Parent()) {
            if (engine::Object* block = control->Parent()) kit::FixSize(*block, kFieldBlock);
        }
    }
    x.Owner().SetName("GoToX");
    y.Owner().SetName("GoToY");
    input.inputX = x;
    input.inputY = y;
    engine::Object& buttons = kit::Row(column, 24.0f);
    kit::FixSize(buttons, kTouchMinimum);
    // The entry closes even when the fields hold no usable number, because GoToCoordinate reports
    // nothing back. Toggle can serve as close here, since this button can only be pressed while
    // the entry is open.
    kit::PrimaryButton(buttons, "Go", engine::BindTo(input, [&input, close = Toggle(entry.Owner())] {
                           input.GoToCoordinate();
                           close();
                       }));
    kit::PlainButton(buttons, "Close", Toggle(entry.Owner()));
    entry.Owner().SetActive(false);
    // Recorded for the bookmark button, whose callback closes this entry when the list opens.
    panels->goTo = entry.Owner();
    open.onClick.Add(input, OpenPanel(panels, false));
}

// The bookmark list: the newest on top, and the two ways to add one.
void BookmarkPanel(engine::Object& root, BookMarkHandler& bookmarks, const std::shared_ptr<MapPanels>& panels) {
    // Keeps the list's lower edge 24 above the chat bar and the bottom bar together.
    const float bottom = kBottomBar + kChatBar + 24.0f;
    engine::RectTransform& frame = engine::MakeWidget(root, "Bookmarks");
    // The right margin leaves the column of round buttons uncovered, so they stay in reach while
    // the list is open.
    frame.Stretch(40.0f, bottom, kSideColumn, kUnderWelcome);
    engine::Object& panel = kit::Panel(frame.Owner(), kit::PanelKind::Parchment);
    engine::Object& column = kit::Column(panel, 14.0f);
    engine::Object& head = kit::Row(column, 16.0f);
    kit::FixSize(head, kTouchMinimum);
    kit::Heading(head, "Bookmarks");
    engine::Button& close = kit::RoundButton(head, kit::ButtonKind::Plain, icons::Cross, Toggle(frame.Owner()));
    close.Owner().SetName("CloseBookmarks");

    engine::RectTransform& listPlace = engine::MakeWidget(column, "Marks");
    // The head and the row of add buttons have fixed heights; the list takes what remains between
    // them.
    listPlace.Owner().AddComponent<engine::LayoutElement>().flexibleHeight = 1.0f;
    const kit::ListParts list = kit::List(listPlace.Owner(), "No bookmarks yet", 14.0f);
    bookmarks.bookMarkContentParent = list.rows;
    // Called once for each row wanted, with the parent to put it under. It captures nothing, so it
    // can be kept and called long after this function has returned. The labels start empty and are
    // left to whoever receives the unit.
    bookmarks.bookMarkPrefab = [](engine::Object& parent) -> BookMarkHandlerUnit& {
        engine::RectTransform& row = engine::MakeWidget(parent, "Bookmark");
        kit::FixSize(row.Owner(), kMarkRow);
        kit::SkinImage(row.Owner(), art::Skin::Row);
        auto& unit = row.Owner().AddComponent<BookMarkHandlerUnit>();
        engine::RectTransform& words = kit::Block(row.Owner(), "Words", {400.0f, kMarkRow});
        // Leaves room for the two buttons on the right: the inner one reaches 12 plus two touch
        // sizes in from the edge, which keeps 12 between it and the text.
        words.Stretch(28.0f, 0.0f, 2.0f * kTouchMinimum + 24.0f, 0.0f);
        engine::RectTransform& name = kit::Block(words.Owner(), "Name", {400.0f, 60.0f});
        // A bottom margin of 75 holds the name in the upper half; the cell below mirrors it with a
        // top margin of 75.
        name.Stretch(0.0f, kMarkRow / 2.0f, 0.0f, 10.0f);
        unit.bookmarkName = kit::Text(name.Owner(), "", kit::theme::text::kName);
        engine::RectTransform& cell = kit::Block(words.Owner(), "Cell", {400.0f, 60.0f});
        cell.Stretch(0.0f, 10.0f, 0.0f, kMarkRow / 2.0f);
        unit.coordinates = kit::Text(cell.Owner(), "", kit::theme::text::kMuted);
        // Bound to this row's own unit, so the button acts on its own bookmark whatever the row's
        // place in the list.
        engine::Button& go = kit::RoundButton(row.Owner(), kit::ButtonKind::Go, icons::Location,
                                              engine::Bind(unit, &BookMarkHandlerUnit::GoToBookMark));
        go.Owner().SetName("GoToBookmark");
        // Offsets count from the row's right edge. The delete button sits 6 in and is one touch
        // size wide, so this one, at 12 plus a touch size, stays 6 clear of it.
        engine::RectOf(go.Owner()).Place({1.0f, 0.5f}, glm::vec2(kTouchMinimum), {-12.0f - kTouchMinimum, 0.0f});
        engine::Button& remove = kit::RoundButton(row.Owner(), kit::ButtonKind::Stop, icons::Cross,
                                                  engine::Bind(unit, &BookMarkHandlerUnit::DeleteBookMark));
        remove.Owner().SetName("DeleteBookmark");
        engine::RectOf(remove.Owner()).Place({1.0f, 0.5f}, glm::vec2(kTouchMinimum), {-6.0f, 0.0f});
        return unit;
    };

    engine::Object& add = kit::Row(column, 24.0f);
    kit::FixSize(add, kTouchMinimum);
    kit::PrimaryButton(add, "Mark centre", engine::Bind(bookmarks, &BookMarkHandler::SetCurrentCoordiantesAsBookmark));
    // Only this button is handed to the handler, which can then reach it later; the one for the
    // centre is not kept.
    bookmarks.touchBookmarkButton = kit::PrimaryButton(
        add, "Mark tapped", engine::Bind(bookmarks, &BookMarkHandler::SetTouchCoordiantesAsBookmark));
    frame.Owner().SetActive(false);
    panels->bookmarks = frame.Owner();
}

// The round buttons down the right: home, the bookmarks, a random teleport.
void SideButtons(engine::Object& root, KingdomInputUI& input, const std::shared_ptr<MapPanels>& panels) {
    engine::RectTransform& side = engine::MakeWidget(root, "MapButtons");
    // Anchored along the whole right edge with the pivot at the top, so the negative height is
    // taken off the parent's. If the bars took 300 of a parent 2000 high, the column would be 1700
    // high, start 300 down and end at the parent's bottom edge.
    side.anchorMin = {1.0f, 0.0f};
    side.anchorMax = {1.0f, 1.0f};
    side.pivot = {1.0f, 1.0f};
    side.sizeDelta = {kTouchMinimum, -kUnderBars};
    side.anchoredPosition = {-16.0f, -kUnderBars};
    auto& column = side.Owner().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 12.0f;
    column.childAlignment = engine::LayoutAlignment::UpperCenter;
    kit::RoundButton(side.Owner(), kit::ButtonKind::Plain, icons::City,
                     engine::Bind(input, &KingdomInputUI::GoToCastle))
        .Owner()
        .SetName("Home");
    kit::RoundButton(side.Owner(), kit::ButtonKind::Plain, icons::Bookmark, OpenPanel(panels, true))
        .Owner()
        .SetName("Bookmarks");
    // A plain function that needs no component, so unlike the home button it is bound to none.
    kit::RoundButton(side.Owner(), kit::ButtonKind::Plain, "teleport", &TeleportRequests::RandomTeleportPlayer)
        .Owner()
        .SetName("RandomTeleport");
}

// The map's own spinner, up on the left beside the plate, while a window is out.
void Spinner(engine::Object& root, KingdomInputUI& input) {
    constexpr glm::vec2 kSize{150.0f, 150.0f};
    engine::RectTransform& place = engine::MakeWidget(root, "MapLoading", kSize);
    place.Place({0.0f, 1.0f}, kSize, {24.0f, -kUnderBars});
    ui::BuildProgressSpinner(place.Owner());
    // Hidden until KingdomInputUI's frame step finds the map's data not yet loaded, and hidden by
    // that same step once it is.
    place.Owner().SetActive(false);
    input.circularProgressBarForKingdom = place.Owner();
}

// How each of the popup's buttons looks: the marches out in green, the rest plain.
kit::ButtonKind KindOf(KingdomPopUpButtonIcons button) {
    using Icon = KingdomPopUpButtonIcons;
    switch (button) {
        case Icon::ActivatePeaceShieldButtonIcon:
        case Icon::AttackButtonIcon:
        case Icon::RallyButtonIcon:
        case Icon::SendTroopsButtonIcon:
        case Icon::SetEncampmentButtonIcon:
        case Icon::TeleportButtonIcon:
            return kit::ButtonKind::Go;
        // A kind added to the enum later looks plain unless it is listed above.
        default:
            return kit::ButtonKind::Plain;
    }
}

// One of the popup's buttons, two to a row: its icon, then its caption, which shrinks rather than overflow.
engine::Button& PopupButton(engine::Object& column, KingdomPopUpButtonIcons kind, const std::string& icon,
                            const std::string& caption) {
    // The last row still open; the last popup's rows are hidden, on their way out.
    engine::Object* row = nullptr;
    // Runs to the end without stopping, so the last active row wins and buttons fill the rows in
    // the order they are made.
    for (engine::Object& child : column.Children()) {
        if (child.ActiveSelf()) row = &child;
    }
    // Two buttons share a row and a third starts the next: five buttons make rows of 2, 2 and 1.
    if (row == nullptr || row->ChildCount() >= 2) {
        row = &kit::Row(column, kTileGap);
        kit::FixSize(*row, kit::theme::kButtonHeight);
    }
    // Made with an empty callback; the caller attaches the action to the button returned.
    engine::Button& button = kit::MakeButton(*row, KindOf(kind), caption, {});
    constexpr float kIcon = 56.0f;
    // Without a child of this name the button keeps its caption and gets no icon.
    if (engine::Object* face = button.Owner().Find("Face")) {
        engine::RectTransform& words = engine::RectOf(*face);
        // The icon starts 8 before the padding and is 56 wide, so it ends 8 short of the caption.
        // The bottom margin of twice the lift raises the caption's middle by one lift, level with
        // the icon.
        words.Stretch(kit::theme::kButtonPadding + kIcon, kit::theme::kButtonLipLift * 2.0f, 20.0f, 0.0f);
        std::vector<engine::Label*> labels;
        face->GetComponentsInChildren(labels, true);
        for (engine::Label* label : labels) {
            label->style.bestFit = true;
            // The floor for the shrinking: a long caption goes no smaller than body text.
            label->style.minSize = kit::theme::text::kBody.size;
        }
        engine::RectTransform& mark = kit::Block(button.Owner(), "ButtonIcon", glm::vec2(kIcon));
        mark.Place({0.0f, 0.5f}, glm::vec2(kIcon), {kit::theme::kButtonPadding - 8.0f, kit::theme::kButtonLipLift});
        kit::IconImage(mark.Owner(), icon, kIcon, art::IconLook::White);
    }
    return button;
}

// The tile popup: no dimmed backdrop, so that the map stays in reach; a press on the ground closes it. Its
// height follows what it holds.
void TilePopup(engine::Object& root, KingdomPopUpOprations& popup) {
    const kit::PopupFrame frame = kit::TilePopup(root, "Plains", {540.0f, 1100.0f});
    engine::Object& backdrop = *frame.root;
    backdrop.SetName("TilePopup");
    auto& shade = backdrop.Require<engine::Image>();
    // Both settings are needed: zero alpha only makes the shade invisible, and it would still
    // catch the presses meant for the map.
    shade.color.a = 0.0f;
    shade.raycastTarget = false;
    if (engine::Object* panel = backdrop.Find("Panel")) {
        // Only the width is set by hand; the fitter on the next line works out the height, so the
        // popup grows with each row of buttons.
        engine::RectOf(*panel).sizeDelta.x = kTileWidth;
        panel->AddComponent<engine::ContentSizeFitter>().vertical = engine::ContentSizeFitter::Fit::PreferredSize;
        popup.panel = *panel;
    }
    popup.kingdomPopUp = backdrop;
    popup.popUpHeadingText = frame.title;
    engine::Object& body = *frame.body;
    if (auto* column = body.GetComponent<engine::VerticalLayoutGroup>()) {
        column->padding = {kTilePadding, kTilePadding, kTilePadding, kTilePadding};
        column->spacing = kTileGap;
    }
    // A flexible body would ask for spare height, whereas the panel should be only as tall as its
    // content.
    if (auto* element = body.GetComponent<engine::LayoutElement>()) element->flexibleHeight = 0.0f;
    engine::RectTransform& description = kit::Block(body, "Description", {kTileWidth, 52.0f});
    kit::FixSize(description.Owner(), 52.0f);
    popup.descriptionText = kit::Text(description.Owner(), "", kit::theme::text::kName);
    popup.descriptionRow = description.Owner();
    engine::RectTransform& cell = kit::Block(body, "SelectedCell", {kTileWidth, 44.0f});
    kit::FixSize(cell.Owner(), 44.0f);
    popup.selectedCordinatesText = kit::Text(cell.Owner(), "", kit::theme::text::kMuted);
    engine::RectTransform& buttons = engine::MakeWidget(body, "PopupButtons");
    auto& rows = buttons.Owner().AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = kTileGap;
    rows.childForceExpandWidth = true;
    // The rows' heights come from their fixed layout size, and their widths are stretched to the
    // popup.
    rows.controlChildWidth = rows.controlChildHeight = true;
    popup.buttonSpawnner = buttons.Owner();
    // The popup makes its buttons through this function, with buttonSpawnner as the column that
    // holds the rows.
    popup.buttonPrefab = &PopupButton;
    // Runs parallel to the captions below, twelve in each: index 5 is "swap-bag" here and
    // "Resources" there. An entry inserted or moved in one list needs the same change in the
    // other, or icons and captions no longer match.
    popup.buttonIcons = {"checked-shield", "crossed-swords", "visored-helm",  "rally-the-troops",
                         "return-arrow",   "swap-bag",       "spyglass",      "flag-objective",
                         "knight-banner",  "teleport",       "shaking-hands", "envelope"};
    popup.buttonCaptions = {"Peace Shield", "Attack",      "Profile", "Rally",    "Recall",    "Resources",
                            "Scout",        "Send Troops", "Occupy",  "Teleport", "Reinforce", "Mail"};
    backdrop.SetActive(false);
}

}  // namespace

void BuildKingdomMapScreen(engine::Object& kingdomView, KingdomInputUI& input, KingdomPopUpOprations& popup,
                           BookMarkHandler& bookmarks) {
    engine::RectTransform& root = engine::MakeWidget(kingdomView, "KingdomMapScreen");
    root.Stretch();
    // Until this is set MapShown returns false, so the frame step and the taps do nothing before
    // the screen exists.
    input.mapView = root.Owner();
    input.kingdomViewScreen = root.Owner();
    auto panels = std::make_shared<MapPanels>();
    // Set before the builders run, though the callbacks read it only at a tap.
    panels->popup = popup;
    CoordinatePlate(root.Owner(), input, panels);
    Spinner(root.Owner(), input);
    BookmarkPanel(root.Owner(), bookmarks, panels);
    SideButtons(root.Owner(), input, panels);
    TilePopup(root.Owner(), popup);
    input.kingdomPopUpOprationsInstance = popup;
}

}  // namespace world
