/*
 * Builds the report menu, the three report lists, their rows and the popup out of kit widgets, and
 * wires them to the report manager. BuildReportScreens runs the set-up: it fills the menu places
 * that exist, adds the gathering list to the canvas, then gives the manager two callbacks,
 * buildRow and showPopup, through which it gets rows and popups made later. Widgets the manager
 * must update are stored in its List entries. Control flows back through button callbacks, which
 * hold handles and do nothing once their target is gone. Titles and wording for a report type come
 * from one table, kListScreens.
 */
#include "messaging/reports/report_layout.h"

#include <string>

#include "art/messaging/mail_sprites.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_factory.h"
#include "messaging/mail/mail_counter.h"
#include "messaging/mail/mail_indicator.h"
#include "messaging/reports/report_mail_references.h"
#include "messaging/reports/report_manager.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/ui_manager.h"
#include "ui/navigation/ui_screen.h"

namespace messaging {
namespace {

namespace theme = kit::theme;
using EnumData::ReportType;
using Screen = EnumData::UIScreen;

// A row's height has to hold its words: 200 less the 18 inset above and below leaves 164, and the
// two lines of 70 take 140 of that.
constexpr float kRowHeight = 200.0f;
constexpr float kTouch = theme::kTouchMinimum;
// Used both for the See button and for the space the words leave free on the right, so the two
// stay in step.
constexpr float kSeeWidth = 210.0f;
constexpr float kPopupListHeight = 1180.0f;

// How each list is named and where its screen stands.
struct ListScreen {
    // The key EntryOf searches by; each type should appear once, since the first match wins.
    ReportType type;
    const char* title;
    // Label of the type's button in the report menu; with "Total" added it also names the count
    // beneath, so "Battles" gives "BattlesTotal".
    const char* button;
    // Handed to the list widget as its text for a list without rows.
    const char* emptyText;
    // Name given to each row object that BuildRow makes for this type.
    const char* rowName;
    const char* popupTitle;
};
// The order here is the order of the buttons in the report menu. It differs from the enum's
// numbering (Scout is 0 but stands second), so look entries up with EntryOf, not by index.
constexpr ListScreen kListScreens[] = {
    {ReportType::AttackReports, "Battle reports", "Battles", "No battle has been fought yet.", "AttackReportRow",
     "Battle report"},
    {ReportType::Scout, "Scouting reports", "Scouting", "Your scouts have brought no word yet.", "ScoutReportRow",
     "Scouting report"},
    {ReportType::GathringReports, "Gathering reports", "Gathering", "No army has come home from a tile yet.",
     "GatheringReportRow", "Gathering report"},
};
// Returns a reference into the constant table, so callers may keep it. A type without an entry
// gets the first one, the battle reports.
const ListScreen& EntryOf(ReportType type) {
    for (const ListScreen& entry : kListScreens) {
        if (entry.type == type) return entry;
    }
    return kListScreens[0];
}

// Text from the server or another player: never markup, cut where it would leave its box.
engine::Label& Line(engine::Object& parent, const theme::TextStyle& style, float height) {
    // The label starts blank; BuildRow hands it to the row's component, through which it is
    // filled.
    engine::Label& label = kit::Text(parent, "", style, engine::HorizontalAlign::Left);
    label.style.markup = false;
    label.style.overflow = engine::TextOverflow::Truncate;
    kit::FixSize(label.Owner(), height);
    return label;
}

// Makes the widgets of one row and stores them in its ReportMailReferences. The report's id, type,
// page index and manager are not set here, not even from `type`, which only picks the row's name;
// until they are filled in, the row's buttons find no manager.
engine::Object& BuildRow(engine::Object& parent, ReportType type) {
    engine::RectTransform& rect = engine::MakeWidget(parent, EntryOf(type).rowName);
    kit::FixSize(rect.Owner(), kRowHeight);
    engine::Object& row = rect.Owner();
    kit::SkinImage(row, art::Skin::Row);
    auto& widget = row.AddComponent<ReportMailReferences>();
    // The button callbacks keep a handle rather than a reference, so a press after the row is
    // destroyed finds nothing instead of reading freed memory.
    const engine::Handle<ReportMailReferences> self(widget);

    engine::RectTransform& tick = engine::MakeWidget(row, "Tick", glm::vec2(kTouch));
    tick.Place({0.0f, 0.5f}, glm::vec2(kTouch), {theme::kRowPadding, 0.0f});
    // A fully transparent rectangle covers the whole tick square, which is larger than, and
    // independent of, the 72 unit icon drawn in it.
    engine::Image& touch = engine::MakeColorRect(tick.Owner(), glm::vec4(0.0f), "Touch");
    engine::RectOf(touch.Owner()).Stretch();
    engine::Button& tickButton = tick.Owner().AddComponent<engine::Button>();
    tickButton.onClick.Add(tickButton, [self] {
        if (ReportMailReferences* live = self.TryGet()) live->SelectReport();
    });
    // Rows start unticked; the manager receives this image with each press of the tick.
    widget.tickBox = &kit::IconImage(tick.Owner(), art::mail::kUnticked, 72.0f);

    engine::RectTransform& words = engine::MakeWidget(row, "Words");
    // The left inset clears the tick with its padding plus a gap of 8; the right one clears the
    // See button with padding on both sides. Changing either button's width must change the
    // matching inset.
    words.Stretch(theme::kRowPadding + kTouch + 8.0f, 18.0f, kSeeWidth + 2.0f * theme::kRowPadding, 18.0f);
    auto& stack = words.Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack.controlChildWidth = stack.controlChildHeight = true;
    stack.childForceExpandWidth = true;
    widget.reportUserData = &Line(words.Owner(), theme::text::kName, 70.0f);
    widget.time = &Line(words.Owner(), theme::text::kMuted, 70.0f);

    engine::RectTransform& see = engine::MakeWidget(row, "SeePlace", {kSeeWidth, kTouch});
    see.Place({1.0f, 0.5f}, {kSeeWidth, kTouch}, {-theme::kRowPadding, 0.0f});
    engine::Button& seeButton = kit::MakeButton(
        see.Owner(), kit::ButtonKind::Plain, "See",
        [self] {
            if (ReportMailReferences* live = self.TryGet()) live->SeeReport();
        },
        kSeeWidth);
    seeButton.Owner().SetName("See");
    widget.seeReportButton = &seeButton;
    return row;
}

// Builds one list screen inside `place`: footer with paging, heading with the total, selection bar
// and scrolling rows. The manager's List for the type receives the widgets, so it must be built
// before the manager can show anything in it.
void BuildList(engine::Object& place, ReportManager& reports, const ListScreen& entry, std::function<void()> onBack) {
    ReportManager::List& list = reports.ListOf(entry.type);
    const engine::Handle<ReportManager> owner(reports);
    const ReportType type = entry.type;
    // Turns a ReportManager method that takes a type into a button callback. Owner, method and
    // type are copied into the inner lambda because it outlives this function; for example, the
    // forward button ends up calling LoadNextPage(type).
    auto call = [owner, type](void (ReportManager::*operation)(ReportType)) {
        return [owner, operation, type] {
            if (ReportManager* live = owner.TryGet()) (live->*operation)(type);
        };
    };
    kit::ScreenFrame screen = kit::FullScreen(place, entry.title, std::move(onBack));
    engine::Object& footer = kit::Footer(screen);
    kit::RoundButton(footer, kit::ButtonKind::Plain, icons::Back, call(&ReportManager::LoadPreviousPage))
        .Owner()
        .SetName("Previous");
    // Shows the range of page 1 until the manager writes another.
    list.pageCounterText = &kit::Text(footer, ReportManager::PageRange(1), theme::text::kStatus,
                                      engine::HorizontalAlign::Center, 0.0f, "Range");
    kit::ShareWidth(list.pageCounterText->Owner());
    kit::RoundButton(footer, kit::ButtonKind::Plain, icons::Forward, call(&ReportManager::LoadNextPage))
        .Owner()
        .SetName("Next");

    engine::Object& page = kit::Column(*screen.body, 16.0f);
    engine::RectOf(page).Stretch(theme::kScreenMargin, 0.0f, theme::kScreenMargin, 16.0f);
    engine::RectTransform& head = engine::MakeWidget(page, "Head");
    kit::FixSize(head.Owner(), kTouch);
    list.totalText =
        &kit::Text(head.Owner(), "0 reports", theme::text::kLabel, engine::HorizontalAlign::Left, 0.0f, "Total");
    engine::RectTransform& selectPlace = engine::MakeWidget(head.Owner(), "SelectPlace", {300.0f, kTouch});
    selectPlace.Place({1.0f, 0.5f}, {300.0f, kTouch}, {0.0f, 0.0f});
    kit::MakeButton(selectPlace.Owner(), kit::ButtonKind::Plain, "Select", call(&ReportManager::SelectionPanel), 300.0f)
        .Owner()
        .SetName("Select");

    engine::RectTransform& bar = engine::MakeWidget(page, "SelectionPanel");
    kit::FixSize(bar.Owner(), kTouch);
    engine::Object& buttons = kit::Row(bar.Owner(), theme::kGap);
    engine::RectOf(buttons).Stretch();
    kit::PlainButton(buttons, "Select all", call(&ReportManager::MultipleSelect)).Owner().SetName("SelectAll");
    kit::StopButton(buttons, "Delete", call(&ReportManager::DeleteReports)).Owner().SetName("Delete");
    // The bar starts hidden, and the manager reaches it through selectionPanel.
    bar.Owner().SetActive(false);
    list.selectionPanel = &bar.Owner();

    engine::RectTransform& area = engine::MakeWidget(page, "ListArea");
    auto& fill = area.Owner().AddComponent<engine::LayoutElement>();
    // Asking for no height of its own and taking all the flexible height lets the list fill
    // whatever the heading and the selection bar leave.
    fill.preferredHeight = 0.0f;
    fill.flexibleHeight = 1.0f;
    kit::ListParts parts = kit::List(area.Owner(), entry.emptyText, theme::kRowGap);
    list.content = parts.rows;
    list.scrollView = parts.list->GetComponent<engine::ScrollView>();
}

// Adds one popup line to the column, choosing widgets by its kind. Objects made are appended to
// `made`, except section headings, which are only added to the column.
void ShowLine(engine::Object& column, const ReportManager::PopupLine& line,
              std::vector<engine::Handle<engine::Object>>& made) {
    using Kind = ReportManager::PopupLine::Kind;
    switch (line.kind) {
        case Kind::Result: {
            if (line.text.empty()) return;  // no side of the player's: no verdict
            // Borrows the section style's colour, but in the display face at size 54.
            static const theme::TextStyle kVerdict{engine::Typeface::Display, 54.0f, theme::text::kSection.colour};
            engine::Label& label =
                kit::Text(column, line.text, kVerdict, engine::HorizontalAlign::Center, 0.0f, "Result");
            kit::FixSize(label.Owner(), 80.0f);
            made.emplace_back(label.Owner());
            return;
        }
        case Kind::Sides: {
            engine::Object& sides = kit::Row(column, theme::kGap);
            kit::FixSize(sides, 130.0f);
            // For this kind `count` is not a number but the second side's text, placed to the
            // right of `text`. Both can carry player names, hence no markup and truncation.
            for (const std::string* text : {&line.text, &line.count}) {
                engine::Label& label = kit::Text(sides, *text, theme::text::kLabel, engine::HorizontalAlign::Center);
                label.style.markup = false;
                label.style.overflow = engine::TextOverflow::Truncate;
            }
            made.emplace_back(sides);
            return;
        }
        case Kind::Section: {
            kit::Heading(column, line.text);
            return;
        }
        case Kind::Empty: {
            engine::Label& label =
                kit::Text(column, line.text, theme::text::kMuted, engine::HorizontalAlign::Left, theme::kRowPadding);
            kit::FixSize(label.Owner(), 60.0f);
            made.emplace_back(label.Owner());
            return;
        }
        case Kind::Row: {
            kit::InfoRowParts row = kit::InfoRow(column, line.icon, line.text, line.count);
            if (engine::Label* text = row.text.TryGet()) text->style.overflow = engine::TextOverflow::Truncate;
            // A line's own picture replaces the kit icon; without one the icon chosen by
            // `line.icon` stays.
            if (engine::Image* icon = row.icon.TryGet(); icon != nullptr && line.picture) icon->sprite = line.picture;
            if (engine::Object* live = row.row.TryGet()) {
                if (!line.rowTemplate.empty()) live->SetName(line.rowTemplate);
                made.emplace_back(*live);
            }
            return;
        }
    }
}

void ShowPopup(engine::Object& canvasRoot, ReportManager& reports, ReportType type,
               const std::vector<ReportManager::PopupLine>& lines) {
    // The holder describes one popup at a time, so handles from the previous one are dropped
    // before ShowLine adds the new ones. Clearing it does not close an older popup.
    reports.reportGOsRefHolder.clear();
    kit::PopupFrame popup = kit::Popup(canvasRoot, EntryOf(type).popupTitle);
    popup.root->SetName("ReportPopup");
    kit::ListParts list = kit::List(*popup.body, "", 14.0f, kPopupListHeight);
    for (const ReportManager::PopupLine& line : lines) ShowLine(*list.rows, line, reports.reportGOsRefHolder);
    engine::Object& buttons = kit::Row(*popup.body, theme::kGap);
    kit::FixSize(buttons, kTouch);
    // The frame is captured by value, since the local one is gone by the time Close is pressed.
    kit::PlainButton(buttons, "Close", [popup] { kit::ClosePopup(popup); }).Owner().SetName("Close");
}

}  // namespace

// Used by the menu's Gathering button to show the list and by the list's back button to hide it.
// The screen is activated before the manager is asked to open the reports; hiding loads nothing.
void ShowGatheringReports(ReportManager& reports, bool shown) {
    if (engine::Object* screen = reports.gatheringScreen.TryGet()) screen->SetActive(shown);
    if (shown) reports.OpenGatheringResourcesReport();
}

void BuildReportsButton(engine::Object& column, ui::UIManager& menus, ReportManager& reports) {
    const engine::Handle<ui::UIManager> nav(menus);
    engine::Button& button = kit::PlainButton(column, "Reports", [nav] {
        if (ui::UIManager* live = nav.TryGet()) live->OpenMailReportMenu();
    });
    button.Owner().SetName("Reports");
    engine::Label& count = kit::CountBadge(button.Owner(), 0);
    // CountBadge returns the number's label; the badge to place, name and hide is the label's
    // parent.
    engine::Object& badge = *count.Owner().Parent();
    engine::RectOf(badge).Place({1.0f, 1.0f}, glm::vec2(theme::kCountBadge), {-20.0f, -10.0f});
    badge.SetName("ReportBadge");
    auto& counter = badge.AddComponent<MailCounter>();
    counter.uiText = count;
    auto& indicator = button.Owner().AddComponent<MailIndicator>();
    indicator.target = &badge;
    counter.mailIndicator = indicator;
    badge.SetActive(false);
    reports.reportCounter = counter;
    // Comes last, after the text, indicator and badge are linked, so the first count passes
    // through complete wiring and can replace the hidden starting state set just above.
    counter.ShowCount(reports.BadgeCount());
}

// Call once the menu screens are registered in uIscreens: a place that is absent then is skipped,
// and that list's widgets in the manager stay unset.
void BuildReportScreens(engine::Object& canvasRoot, ui::UIManager& menus, ReportManager& reports) {
    // Gives null both for an index past the end of the screens and for a screen that is gone. It
    // captures `menus` by reference, which is fine because it is used only during this call.
    auto placeOf = [&menus](Screen screen) -> engine::Object* {
        const auto index = static_cast<std::size_t>(screen);
        return index < menus.uIscreens.size() ? menus.uIscreens[index].TryGet() : nullptr;
    };
    const engine::Handle<ui::UIManager> nav(menus);
    const engine::Handle<ReportManager> owner(reports);

    if (engine::Object* place = placeOf(Screen::MailReportScreen)) {
        kit::ScreenFrame screen = kit::FullScreen(*place, "Reports", [nav] {
            if (ui::UIManager* live = nav.TryGet()) live->CloseMailReportMenu();
        });
        engine::Object& column = kit::Column(*screen.body, 20.0f, theme::kScreenMargin);
        kit::Heading(column, "Your reports");
        for (const ListScreen& entry : kListScreens) {
            const ReportType type = entry.type;
            kit::PlainButton(column, entry.button, [nav, owner, type] {
                ReportManager* live = owner.TryGet();
                ui::UIManager* menu = nav.TryGet();
                // Both are needed: opening the menu without loading, or loading without the menu,
                // would leave the two out of step.
                if (live == nullptr || menu == nullptr) return;
                if (type == ReportType::AttackReports) {
                    menu->OpenReportAttackMenu();
                    live->OpenAttackReport();
                } else if (type == ReportType::Scout) {
                    menu->OpenReportScoutingMenu();
                    live->OpenScoutingReport();
                } else {
                    ShowGatheringReports(*live, true);
                }
            });
            engine::Label& total = kit::Text(column, "0 reports", theme::text::kMuted, engine::HorizontalAlign::Center);
            kit::FixSize(total.Owner(), 48.0f);
            total.Owner().SetName(std::string(entry.button) + "Total");
            // This is the count under the menu button; the list screen has its own, totalText, set
            // in BuildList.
            reports.ListOf(type).menuTotalText = total;
        }
    }
    if (engine::Object* place = placeOf(Screen::AttackReportSystem)) {
        BuildList(*place, reports, EntryOf(ReportType::AttackReports), [nav] {
            if (ui::UIManager* live = nav.TryGet()) live->CloseReportAttackMenu();
        });
    }
    if (engine::Object* place = placeOf(Screen::ScoutingReportSystem)) {
        BuildList(*place, reports, EntryOf(ReportType::Scout), [nav] {
            if (ui::UIManager* live = nav.TryGet()) live->CloseReportScoutingMenu();
        });
    }
    engine::RectTransform& gathering = engine::MakeWidget(canvasRoot, "GatheringReports");
    gathering.Stretch();
    BuildList(gathering.Owner(), reports, EntryOf(ReportType::GathringReports), [owner] {
        if (ReportManager* live = owner.TryGet()) ShowGatheringReports(*live, false);
    });
    // Hidden only after it is built; ShowGatheringReports later reaches it through
    // gatheringScreen.
    gathering.Owner().SetActive(false);
    reports.gatheringScreen = gathering.Owner();

    reports.buildRow = [](engine::Object& parent, ReportType type) -> engine::Object& {
        return BuildRow(parent, type);
    };
    const engine::Handle<engine::Object> root(canvasRoot);
    // Unlike buildRow, which is given its parent, a popup needs the canvas and the manager, so
    // both are captured as handles and no popup appears if either is gone.
    reports.showPopup = [root, owner](ReportType type, const std::vector<ReportManager::PopupLine>& lines) {
        engine::Object* canvas = root.TryGet();
        ReportManager* live = owner.TryGet();
        if (canvas != nullptr && live != nullptr) ShowPopup(*canvas, *live, type, lines);
    };
}

}  // namespace messaging
