#include "world/map_input/kingdom_map_screen_layout.h"

#include <string>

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

constexpr float kUnderBars = kTopBar + kResourceBar + 24.0f;
constexpr glm::vec2 kPlate{640.0f, kit::theme::kTouchMinimum};
constexpr float kMarkRow = 150.0f;

// Shows or hides `panel` at each tap.
std::function<void()> Toggle(engine::Object& panel) {
    return [shown = engine::Handle<engine::Object>(panel)] {
        if (engine::Object* live = shown.TryGet()) live->SetActive(!live->ActiveSelf());
    };
}

// The plate with the cell the view looks at; a tap opens the go-to entry under it.
void CoordinatePlate(engine::Object& root, KingdomInputUI& input) {
    engine::RectTransform& plate = engine::MakeWidget(root, "Coordinates", kPlate);
    plate.Place({0.5f, 1.0f}, kPlate, {0.0f, -kUnderBars - kPlate.y / 2.0f});
    kit::SkinImage(plate.Owner(), art::Skin::PanelInk);
    engine::RectOf(engine::MakeColorRect(plate.Owner(), glm::vec4(0.0f), "Hit").Owner()).Stretch();
    engine::Button& open = plate.Owner().AddComponent<engine::Button>();
    engine::RectTransform& mark = kit::Block(plate.Owner(), "Marker", {86.0f, 86.0f});
    mark.Place({0.0f, 0.5f}, {86.0f, 86.0f}, {64.0f, 0.0f});
    kit::IconImage(mark.Owner(), icons::Location, 80.0f);
    engine::RectTransform& words = kit::Block(plate.Owner(), "Cell", kPlate);
    words.Stretch(120.0f, 0.0f, 40.0f, 0.0f);
    input.currentCordinates =
        kit::Text(words.Owner(), "X : 0, Y : 0", kit::theme::text::kWellFigure, engine::HorizontalAlign::Center);

    engine::RectTransform& welcome = engine::MakeWidget(root, "Welcome", {1000.0f, 60.0f});
    welcome.Place({0.5f, 1.0f}, {1000.0f, 60.0f}, {0.0f, -kUnderBars - kPlate.y - 44.0f});
    input.currentKingdomName =
        kit::ShadowedText(welcome.Owner(), "", kit::theme::text::kStatus, art::Colour::Hex(0x000000, 0.7f));

    // The go-to entry: two cells of the kingdom and Go.
    engine::RectTransform& entry = engine::MakeWidget(root, "GoTo", {760.0f, 380.0f});
    entry.Place({0.5f, 1.0f}, {760.0f, 380.0f}, {0.0f, -kUnderBars - kPlate.y - 80.0f - 190.0f});
    engine::Object& panel = kit::Panel(entry.Owner(), kit::PanelKind::Parchment);
    engine::Object& column = kit::Column(panel, 14.0f);
    // Each field a touch high under its caption.
    constexpr float kFieldBlock = 52.0f + kTouchMinimum;
    engine::Object& fields = kit::Row(column, 24.0f);
    kit::FixSize(fields, kFieldBlock);
    engine::InputField& x = kit::NumberField(fields, "X", "");
    engine::InputField& y = kit::NumberField(fields, "Y", "");
    for (engine::InputField* field : {&x, &y}) {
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
    kit::PrimaryButton(buttons, "Go", engine::BindTo(input, [&input, close = Toggle(entry.Owner())] {
                           input.GoToCoordinate();
                           close();
                       }));
    kit::PlainButton(buttons, "Close", Toggle(entry.Owner()));
    entry.Owner().SetActive(false);
    open.onClick.Add(input, Toggle(entry.Owner()));
}

// The bookmark list: the newest on top, and the two ways to add one.
void BookmarkPanel(engine::Object& root, BookMarkHandler& bookmarks, engine::Object*& opened) {
    const float bottom = kBottomBar + kChatBar + 24.0f;
    engine::RectTransform& frame = engine::MakeWidget(root, "Bookmarks");
    frame.Stretch(40.0f, bottom, 40.0f, kUnderBars + kPlate.y + 80.0f);
    engine::Object& panel = kit::Panel(frame.Owner(), kit::PanelKind::Parchment);
    engine::Object& column = kit::Column(panel, 14.0f);
    engine::Object& head = kit::Row(column, 16.0f);
    kit::FixSize(head, kTouchMinimum);
    kit::Heading(head, "Bookmarks");
    engine::Button& close = kit::RoundButton(head, kit::ButtonKind::Plain, icons::Cross, Toggle(frame.Owner()));
    close.Owner().SetName("CloseBookmarks");

    engine::RectTransform& listPlace = engine::MakeWidget(column, "Marks");
    listPlace.Owner().AddComponent<engine::LayoutElement>().flexibleHeight = 1.0f;
    const kit::ListParts list = kit::List(listPlace.Owner(), "No bookmarks yet", 14.0f);
    bookmarks.bookMarkContentParent = list.rows;
    bookmarks.bookMarkPrefab = [](engine::Object& parent) -> BookMarkHandlerUnit& {
        engine::RectTransform& row = engine::MakeWidget(parent, "Bookmark");
        kit::FixSize(row.Owner(), kMarkRow);
        kit::SkinImage(row.Owner(), art::Skin::Row);
        auto& unit = row.Owner().AddComponent<BookMarkHandlerUnit>();
        engine::RectTransform& words = kit::Block(row.Owner(), "Words", {400.0f, kMarkRow});
        words.Stretch(28.0f, 0.0f, 2.0f * kTouchMinimum + 48.0f, 0.0f);
        engine::RectTransform& name = kit::Block(words.Owner(), "Name", {400.0f, 60.0f});
        name.Stretch(0.0f, kMarkRow / 2.0f, 0.0f, 10.0f);
        unit.bookmarkName = kit::Text(name.Owner(), "", kit::theme::text::kName);
        engine::RectTransform& cell = kit::Block(words.Owner(), "Cell", {400.0f, 60.0f});
        cell.Stretch(0.0f, 10.0f, 0.0f, kMarkRow / 2.0f);
        unit.coordinates = kit::Text(cell.Owner(), "", kit::theme::text::kMuted);
        engine::Button& go = kit::RoundButton(row.Owner(), kit::ButtonKind::Go, icons::Location,
                                              engine::Bind(unit, &BookMarkHandlerUnit::GoToBookMark));
        go.Owner().SetName("GoToBookmark");
        engine::RectOf(go.Owner())
            .Place({1.0f, 0.5f}, glm::vec2(kTouchMinimum), {-2.0f * kTouchMinimum / 2.0f - 44.0f, 0.0f});
        engine::Button& remove = kit::RoundButton(row.Owner(), kit::ButtonKind::Stop, icons::Cross,
                                                  engine::Bind(unit, &BookMarkHandlerUnit::DeleteBookMark));
        remove.Owner().SetName("DeleteBookmark");
        engine::RectOf(remove.Owner())
            .Place({1.0f, 0.5f}, glm::vec2(kTouchMinimum), {-kTouchMinimum / 2.0f - 12.0f, 0.0f});
        return unit;
    };

    engine::Object& add = kit::Row(column, 24.0f);
    kit::FixSize(add, kTouchMinimum);
    kit::PrimaryButton(add, "Mark centre", engine::Bind(bookmarks, &BookMarkHandler::SetCurrentCoordiantesAsBookmark));
    kit::PrimaryButton(add, "Mark tap", engine::Bind(bookmarks, &BookMarkHandler::SetTouchCoordiantesAsBookmark));
    frame.Owner().SetActive(false);
    opened = &frame.Owner();
}

// The round buttons down the right: home, the bookmarks, a random teleport.
void SideButtons(engine::Object& root, KingdomInputUI& input, engine::Object& bookmarks) {
    engine::RectTransform& side = engine::MakeWidget(root, "MapButtons");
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
    kit::RoundButton(side.Owner(), kit::ButtonKind::Plain, icons::Bookmark, Toggle(bookmarks))
        .Owner()
        .SetName("Bookmarks");
    kit::RoundButton(side.Owner(), kit::ButtonKind::Plain, "teleport", &TeleportRequests::RandomTeleportPlayer)
        .Owner()
        .SetName("RandomTeleport");
}

// The map's own spinner, up on the left, while a window is out.
void Spinner(engine::Object& root, KingdomInputUI& input) {
    engine::RectTransform& place = engine::MakeWidget(root, "MapLoading", {180.0f, 180.0f});
    place.Place({0.0f, 1.0f}, {180.0f, 180.0f}, {110.0f, -kUnderBars - 90.0f});
    ui::BuildProgressSpinner(place.Owner());
    place.Owner().SetActive(false);
    input.circularProgressBarForKingdom = place.Owner();
}

// The tile popup: no dimmed backdrop, so that the map stays in reach; a press on the ground closes it.
void TilePopup(engine::Object& root, KingdomPopUpOprations& popup) {
    const kit::PopupFrame frame = kit::TilePopup(root, "Plains", {540.0f, 1100.0f});
    engine::Object& backdrop = *frame.root;
    backdrop.SetName("TilePopup");
    auto& shade = backdrop.Require<engine::Image>();
    shade.color.a = 0.0f;
    shade.raycastTarget = false;
    if (engine::Object* panel = backdrop.Find("Panel")) {
        engine::RectOf(*panel).sizeDelta.x = 4.0f * kTouchMinimum + 3.0f * 16.0f + 2.0f * 24.0f;
        popup.panel = *panel;
    }
    popup.kingdomPopUp = backdrop;
    popup.popUpHeadingText = frame.title;
    engine::Object& body = *frame.body;
    engine::RectTransform& description = kit::Block(body, "Description", {500.0f, 48.0f});
    kit::FixSize(description.Owner(), 48.0f);
    popup.descriptionText = kit::Text(description.Owner(), "", kit::theme::text::kRow);
    engine::RectTransform& cell = kit::Block(body, "SelectedCell", {500.0f, 44.0f});
    kit::FixSize(cell.Owner(), 44.0f);
    popup.selectedCordinatesText = kit::Text(cell.Owner(), "", kit::theme::text::kMuted);
    engine::Object& buttons = kit::Row(body, 16.0f);
    buttons.SetName("PopupButtons");
    kit::FixSize(buttons, kTouchMinimum);
    popup.buttonSpawnner = buttons;
    popup.buttonPrefab = [](engine::Object& parent, const std::string& icon) -> engine::Button& {
        return kit::RoundButton(parent, kit::ButtonKind::Plain, icon, {});
    };
    popup.buttonIcons = {"checked-shield", "crossed-swords", "visored-helm", "rally-the-troops",
                         "return-arrow",   "swap-bag",       "spyglass",     "flag-objective",
                         "knight-banner",  "teleport",       "shaking-hands"};
    backdrop.SetActive(false);
}

}  // namespace

void BuildKingdomMapScreen(engine::Object& kingdomView, KingdomInputUI& input, KingdomPopUpOprations& popup,
                           BookMarkHandler& bookmarks) {
    engine::RectTransform& root = engine::MakeWidget(kingdomView, "KingdomMapScreen");
    root.Stretch();
    input.mapView = root.Owner();
    input.kingdomViewScreen = root.Owner();
    CoordinatePlate(root.Owner(), input);
    Spinner(root.Owner(), input);
    engine::Object* marks = nullptr;
    BookmarkPanel(root.Owner(), bookmarks, marks);
    SideButtons(root.Owner(), input, *marks);
    TilePopup(root.Owner(), popup);
    input.kingdomPopUpOprationsInstance = popup;
}

}  // namespace world
