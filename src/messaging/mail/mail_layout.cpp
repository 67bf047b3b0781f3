/*
 * Builds the mail's widgets in code and leaves pointers to them in the mail manager, which does
 * the work behind them. BuildMailScreens fills the menu and box screens that the navigation
 * already holds, puts the reader and the compose panel on the canvas, and hands the manager a row
 * builder. Button callbacks hold handles to the manager, the navigation or their own component and
 * check them at the press, so a press after the owner is gone does nothing. DressMailButton stands
 * apart and ties the unread badge to the mail button.
 */
#include "messaging/mail/mail_layout.h"

#include <string>

#include "art/messaging/mail_sprites.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_factory.h"
#include "messaging/mail/mail_box_table.h"
#include "messaging/mail/mail_counter.h"
#include "messaging/mail/mail_indicator.h"
#include "messaging/mail/mail_manager.h"
#include "messaging/mail/mail_references.h"
#include "messaging/mail/pop_up_for_mail_manager.h"
#include "ui/effects/scale_from_zero_trigger.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/ui_manager.h"
#include "ui/navigation/ui_screen.h"

namespace messaging {
namespace {

namespace theme = kit::theme;
using EnumData::MailPool;
using EnumData::MailType;
using Screen = EnumData::UIScreen;

// A row holds lines of 58, 48 and 92, 198 in all, with margins of 14 above and below: 226 of 236,
// so a taller or a fourth line needs a taller row.
constexpr float kRowHeight = 236.0f;
constexpr float kTouch = theme::kTouchMinimum;
constexpr float kMarkIcon = 72.0f;
constexpr float kHeadHeight = theme::kTouchMinimum;

// Where each box's screen stands among the menu screens, and how the navigation opens and closes it.
struct BoxScreen {
    MailType type;
    Screen screen;
    void (ui::UIManager::*open)();
    void (ui::UIManager::*close)();
};
// The order here is the order of the menu's buttons. A new box needs an entry here and a row in
// the box table; without the table row, BoxRow would give it the inbox's title.
constexpr BoxScreen kBoxScreens[] = {
    {MailType::inbox, Screen::MailInboxScreen, &ui::UIManager::OpenMailInboxMenu, &ui::UIManager::CloseMailInboxMenu},
    {MailType::sent, Screen::MailSentScreen, &ui::UIManager::OpenMailSentMenu, &ui::UIManager::CloseMailSentMenu},
    {MailType::save, Screen::MailSavedScreen, &ui::UIManager::OpenMailSavedMenu, &ui::UIManager::CloseMailSavedMenu},
    {MailType::system, Screen::MailSystemScreen, &ui::UIManager::OpenMailSystemMenu,
     &ui::UIManager::CloseMailSystemMenu},
};

// A line of a row: text from other players, so never markup, cut with an ellipsis where it would leave its box.
engine::Label& Line(engine::Object& parent, const theme::TextStyle& style, float height) {
    engine::Label& label = kit::Text(parent, "", style, engine::HorizontalAlign::Left);
    label.style.markup = false;
    label.style.overflow = engine::TextOverflow::Truncate;
    kit::FixSize(label.Owner(), height);
    return label;
}

// A square touch area at the row's edge holding one of the row's marks (placed by that edge); returns the mark.
engine::Image& Mark(engine::Object& row, std::string_view name, std::string_view icon, glm::vec2 anchor, float x,
                    std::function<void()> onClick) {
    engine::RectTransform& place = engine::MakeWidget(row, std::string(name), glm::vec2(kTouch));
    place.Place(anchor, glm::vec2(kTouch), {x, 0.0f});
    // The clear rect fills the whole square, so the touch area does not depend on the icon's size.
    engine::Image& touch = engine::MakeColorRect(place.Owner(), glm::vec4(0.0f), "Touch");
    engine::RectOf(touch.Owner()).Stretch();
    if (onClick) {
        engine::Button& button = place.Owner().AddComponent<engine::Button>();
        button.onClick.Add(button, std::move(onClick));
    }
    return kit::IconImage(place.Owner(), icon, kMarkIcon);
}

}  // namespace

// Inbox, sent and system rows get a tick; inbox, sent and saved rows get a star. This matches
// tickable and starred in the box table, and the two must change together. The new row carries no
// mail yet: its texts are empty and its marks show the unticked, unread and unstarred icons.
engine::Object& BuildMailRow(engine::Object& parent, int rowTemplate) {
    const auto kind = static_cast<MailPool>(rowTemplate);
    const bool tick = kind == MailPool::MailPrefab || kind == MailPool::SystemMailPrefab;
    const bool star = kind == MailPool::MailPrefab || kind == MailPool::SavedMailPrefab;
    engine::RectTransform& rect = engine::MakeWidget(parent, kind == MailPool::MailPrefab        ? "MailPrefab"
                                                             : kind == MailPool::SavedMailPrefab ? "SavedMailPrefab"
                                                                                                 : "SystemMailPrefab");
    kit::FixSize(rect.Owner(), kRowHeight);
    engine::Object& row = rect.Owner();
    kit::SkinImage(row, art::Skin::Row);
    auto& widget = row.AddComponent<MailReferences>();
    const engine::Handle<MailReferences> self(widget);

    // Where the words' area begins. A tick pushes it on by one touch width, so a saved row, which
    // has none, begins further left.
    float left = theme::kRowPadding;
    if (tick) {
        widget.tickBox = &Mark(row, "Tick", art::mail::kUnticked, {0.0f, 0.5f}, left, [self] {
            if (MailReferences* live = self.TryGet()) live->SelectMail();
        });
        left += kTouch;
    }
    // The read mark and the words open the mail.
    engine::RectTransform& open = engine::MakeWidget(row, "Open");
    // The open area stops short of the star as it does of the tick, so pressing a mark does not
    // also open the mail.
    const float right = star ? kTouch + theme::kRowPadding : theme::kRowPadding;
    open.Stretch(left, 0.0f, right, 0.0f);
    engine::Image& touch = engine::MakeColorRect(open.Owner(), glm::vec4(0.0f), "Touch");
    engine::RectOf(touch.Owner()).Stretch();
    engine::Button& read = open.Owner().AddComponent<engine::Button>();
    read.onClick.Add(read, [self] {
        if (MailReferences* live = self.TryGet()) live->ReadMail();
    });
    engine::RectTransform& seal = engine::MakeWidget(open.Owner(), "Seen", glm::vec2(100.0f));
    seal.Place({0.0f, 0.5f}, glm::vec2(100.0f), {0.0f, 0.0f});
    widget.seeMailImage = &kit::IconImage(seal.Owner(), art::mail::kUnread, 80.0f);

    engine::RectTransform& words = engine::MakeWidget(open.Owner(), "Words");
    // The seal takes the first 100 units of the open area, so words starting at 116 leave a gap of
    // 16.
    words.Stretch(116.0f, 14.0f, 8.0f, 14.0f);
    auto& stack = words.Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack.controlChildWidth = stack.controlChildHeight = true;
    stack.childForceExpandWidth = true;
    widget.senderNameText = &Line(words.Owner(), theme::text::kName, 58.0f);
    widget.subjectText = &Line(words.Owner(), theme::text::kBody, 48.0f);
    // The tallest line, because the sent and saved boxes put a newline between date and time and
    // so need two lines of text.
    widget.time = &Line(words.Owner(), theme::text::kMuted, 92.0f);

    if (star) {
        widget.impStar = &Mark(row, "Star", art::mail::kStarOff, {1.0f, 0.5f}, -theme::kRowPadding, [self] {
            if (MailReferences* live = self.TryGet()) live->MarkImportant();
        });
    }
    return row;
}

namespace {

void BuildMenu(engine::Object& place, ui::UIManager& menus, MailManager& mail) {
    const engine::Handle<ui::UIManager> nav(menus);
    const engine::Handle<MailManager> owner(mail);
    kit::ScreenFrame screen = kit::FullScreen(place, "Mail", [nav] {
        if (ui::UIManager* live = nav.TryGet()) live->OpenGamePlayMenu();
    });
    engine::Object& column = kit::Column(*screen.body, 24.0f, theme::kScreenMargin);
    kit::Heading(column, "Your boxes");
    for (const BoxScreen& entry : kBoxScreens) {
        const MailBoxRow& boxRow = BoxRow(entry.type);
        kit::PlainButton(column, boxRow.title, [nav, open = entry.open] {
            if (ui::UIManager* live = nav.TryGet()) (live->*open)();
        });
    }
    kit::Space(column, 24.0f);
    kit::PrimaryButton(column, "Write a mail", [owner] {
        if (MailManager* live = owner.TryGet()) live->ComposePanel();
    });
}

// Builds one box's screen and stores its labels, list and selection bar in the manager's Box for
// that type. The counters start with placeholders, the range of page 1, "of 0" and "0 mails",
// which stand until real figures are written.
void BuildBox(engine::Object& place, ui::UIManager& menus, MailManager& mail, const BoxScreen& entry) {
    const MailBoxRow& boxRow = BoxRow(entry.type);
    MailManager::Box& box = mail.BoxOf(entry.type);
    const engine::Handle<ui::UIManager> nav(menus);
    const engine::Handle<MailManager> owner(mail);
    const MailType type = entry.type;
    // Ties a manager operation to this screen's box, so on the sent screen "Next" runs
    // LoadNextPage with MailType::sent. Inside the lambda, box is the type and hides the Box
    // reference of the same name.
    auto call = [owner](void (MailManager::*operation)(MailType), MailType box) {
        return [owner, operation, box] {
            if (MailManager* live = owner.TryGet()) (live->*operation)(box);
        };
    };

    kit::ScreenFrame screen = kit::FullScreen(place, boxRow.title, [nav, close = entry.close] {
        if (ui::UIManager* live = nav.TryGet()) (live->*close)();
    });
    engine::Object& footer = kit::Footer(screen);
    kit::RoundButton(footer, kit::ButtonKind::Plain, icons::Back, call(&MailManager::LoadPreviousPage, type))
        .Owner()
        .SetName("Previous");
    engine::RectTransform& pages = engine::MakeWidget(footer, "Pages");
    kit::ShareWidth(pages.Owner());
    auto& pageStack = pages.Owner().AddComponent<engine::VerticalLayoutGroup>();
    pageStack.controlChildWidth = pageStack.controlChildHeight = true;
    pageStack.childForceExpandWidth = true;
    pageStack.childAlignment = engine::LayoutAlignment::MiddleCenter;
    box.pageCounterText = &kit::Text(pages.Owner(), MailManager::PageRange(1), theme::text::kStatus,
                                     engine::HorizontalAlign::Center, 0.0f, "Range");
    kit::FixSize(box.pageCounterText->Owner(), 56.0f);
    static const theme::TextStyle kCount{theme::text::kBarCaption.typeface, 36.0f, theme::text::kBarCaption.colour};
    box.countText = &kit::Text(pages.Owner(), "of 0", kCount, engine::HorizontalAlign::Center, 0.0f, "Count");
    kit::FixSize(box.countText->Owner(), 48.0f);
    kit::RoundButton(footer, kit::ButtonKind::Plain, icons::Forward, call(&MailManager::LoadNextPage, type))
        .Owner()
        .SetName("Next");

    // The head: the box's total, and for a tickable box the selection bar behind its "Select" button, shown under
    // the head only while it is open; the list takes the rest of the page.
    engine::Object& page = kit::Column(*screen.body, 16.0f);
    engine::RectOf(page).Stretch(theme::kScreenMargin, 0.0f, theme::kScreenMargin, 16.0f);
    engine::RectTransform& head = engine::MakeWidget(page, "Head");
    kit::FixSize(head.Owner(), kHeadHeight);
    box.totalMessagesText =
        &kit::Text(head.Owner(), "0 mails", theme::text::kLabel, engine::HorizontalAlign::Left, 0.0f, "Total");

    // The saved box is the one that is not tickable. Its selectionPanel is not assigned here, so
    // code using the panel must allow for a box without one.
    if (boxRow.tickable) {
        engine::RectTransform& selectPlace = engine::MakeWidget(head.Owner(), "SelectPlace", {300.0f, kTouch});
        selectPlace.Place({1.0f, 0.5f}, {300.0f, kTouch}, {0.0f, 0.0f});
        kit::MakeButton(selectPlace.Owner(), kit::ButtonKind::Plain, "Select",
                        call(&MailManager::ToggleSelectionPanel, type), 300.0f)
            .Owner()
            .SetName("Select");

        engine::RectTransform& bar = engine::MakeWidget(page, "SelectionPanel");
        kit::FixSize(bar.Owner(), kTouch);
        engine::Object& buttons = kit::Row(bar.Owner(), theme::kGap);
        engine::RectOf(buttons).Stretch();
        kit::PlainButton(buttons, "Select all", call(&MailManager::MultipleSelect, type)).Owner().SetName("SelectAll");
        kit::StopButton(buttons, "Delete", call(&MailManager::DeleteMessages, type)).Owner().SetName("Delete");
        bar.Owner().SetActive(false);
        box.selectionPanel = &bar.Owner();
    }

    engine::RectTransform& area = engine::MakeWidget(page, "ListArea");
    auto& fill = area.Owner().AddComponent<engine::LayoutElement>();
    // With no preferred height and a flexible share of 1, the list takes what the head and an open
    // selection bar leave over, instead of growing with its rows.
    fill.preferredHeight = 0.0f;
    fill.flexibleHeight = 1.0f;
    kit::ListParts list = kit::List(area.Owner(), boxRow.emptyText, theme::kRowGap);
    box.content = list.rows;
    box.scrollView = list.list->GetComponent<engine::ScrollView>();
}

// Builds the popup that shows one mail. Reader and manager end up knowing each other:
// reader.manager points back, and popUpMailManager is set last, when the popup is complete and
// hidden.
void BuildReadPopup(engine::Object& canvasRoot, MailManager& mail) {
    kit::PopupFrame popup = kit::Popup(canvasRoot, "Mail");
    engine::Object& root = *popup.root;
    root.SetName("MailReadPopup");
    auto& reader = root.AddComponent<PopUpForMailManager>();
    reader.manager = engine::Handle<MailManager>(mail);
    auto& motion = root.AddComponent<ui::ScaleFromZeroTrigger>();
    motion.playOnEnable = true;
    motion.ignoreDisable = true;  // the scale-out ends by hiding the popup

    // The body scrolls inside a fixed window, however long it is.
    kit::ListParts text = kit::List(*popup.body, "", 0.0f, 640.0f);
    engine::Label& body = kit::Text(*text.rows, "", theme::text::kRow, engine::HorizontalAlign::Left, 0.0f, "Body");
    // The body can be another player's text, so tags in it are shown as written and not applied.
    body.style.markup = false;
    body.style.overflow = engine::TextOverflow::Wrap;
    reader.popMailText = &body;

    engine::Object& buttons = kit::Row(*popup.body, theme::kGap);
    kit::FixSize(buttons, kTouch);
    const engine::Handle<PopUpForMailManager> self(reader);
    const engine::Handle<MailManager> owner(mail);
    engine::Button& reply = kit::PrimaryButton(buttons, "Reply", [self] {
        if (PopUpForMailManager* live = self.TryGet()) live->OpenComposePanel();
    });
    reply.Owner().SetName("Reply");
    reader.replyButtonObject = &reply.Owner();
    kit::PlainButton(buttons, "Close",
                     [owner] {
                         if (MailManager* live = owner.TryGet()) live->CloseMailPopUpPanel();
                     })
        .Owner()
        .SetName("Close");
    root.SetActive(false);
    mail.popUpMailManager = reader;
}

// Builds the compose panel on the canvas, outside the navigation's screens, so opening and closing
// it is the manager's job. SendMail takes no arguments, which is why the manager is given the
// input fields.
void BuildComposePanel(engine::Object& canvasRoot, MailManager& mail) {
    const engine::Handle<MailManager> owner(mail);
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Write a mail", [owner] {
        if (MailManager* live = owner.TryGet()) live->CloseComposePanel();
    });
    engine::Object& root = *screen.root;
    root.SetName("MailCompose");
    engine::Object& footer = kit::Footer(screen);
    engine::Object& column = kit::Column(*screen.body, 24.0f, theme::kScreenMargin);
    engine::InputField& receiver = kit::TextField(column, "To", "A player's name");
    receiver.Owner().SetName("ReceiverField");
    mail.receiverNameField = &receiver;
    engine::InputField& subject = kit::TextField(column, "Subject", "What it is about");
    subject.Owner().SetName("SubjectField");
    mail.subjectField = &subject;
    engine::InputField& body = kit::TextField(column, "Message", "Your words");
    body.Owner().SetName("MailField");
    body.multiLine = true;
    body.characterLimit = 2000;
    mail.mailField = &body;

    engine::Button& send = kit::FooterButton(footer, kit::ButtonKind::Go, "Send", [owner] {
        if (MailManager* live = owner.TryGet()) live->SendMail();
    });
    send.Owner().SetName("Send");
    mail.personalMailSendButtonGO = &send.Owner();
    engine::Button& all = kit::FooterButton(footer, kit::ButtonKind::Go, "Send to all", [owner] {
        if (MailManager* live = owner.TryGet()) live->MailAllInAlliance();
    });
    all.Owner().SetName("SendToAll");
    // Both send buttons share the footer. The personal "Send" is the one shown at first, and the
    // manager holds both objects so that it can swap them.
    all.Owner().SetActive(false);
    mail.sendAllInAllianceButtonGO = &all.Owner();
    root.SetActive(false);
    mail.composePanel = &root;
}

}  // namespace

// The navigation's screen list must be filled before this call: a screen missing from it is
// skipped silently and its box gets no widgets. The reader and the compose panel do not depend on
// the list.
void BuildMailScreens(engine::Object& canvasRoot, ui::UIManager& menus, MailManager& mail) {
    auto placeOf = [&menus](Screen screen) -> engine::Object* {
        // A screen's enum value is its index in the list. A value past the end gives null, and so
        // does a negative one, which the cast turns into a huge number.
        const auto index = static_cast<std::size_t>(screen);
        return index < menus.uIscreens.size() ? menus.uIscreens[index].TryGet() : nullptr;
    };
    if (engine::Object* place = placeOf(Screen::MailMenu)) BuildMenu(*place, menus, mail);
    for (const BoxScreen& entry : kBoxScreens) {
        if (engine::Object* place = placeOf(entry.screen)) BuildBox(*place, menus, mail, entry);
    }
    BuildReadPopup(canvasRoot, mail);
    BuildComposePanel(canvasRoot, mail);
    // The builder captures nothing, so it can outlive this call.
    mail.buildRow = [](engine::Object& parent, MailPool rowTemplate) -> engine::Object& {
        return BuildMailRow(parent, static_cast<int>(rowTemplate));
    };
}

// The badge goes on the child named "Icon", or on the button itself when there is none. The
// counter then drives everything: ShowCount(3) writes 3, starts the swell and shows the badge, and
// ShowCount(0) hides it and stops the swell.
void DressMailButton(engine::Object& mailButton, MailManager& mail) {
    engine::Object* icon = mailButton.Find("Icon");
    engine::Object& holder = icon != nullptr ? *icon : mailButton;
    engine::Label& count = kit::CountBadge(holder, 0);
    // CountBadge hands back the label, while the badge to place, name and hide is the label's
    // parent.
    engine::Object& badge = *count.Owner().Parent();
    engine::RectOf(badge).Place({1.0f, 1.0f}, glm::vec2(theme::kCountBadge), {0.0f, 0.0f});
    badge.SetName("MailBadge");
    auto& counter = badge.AddComponent<MailCounter>();
    counter.uiText = count;
    // The indicator sits on the button, not on the badge, so hiding the badge does not stop it by
    // itself; MailCounter does that.
    auto& indicator = mailButton.AddComponent<MailIndicator>();
    indicator.target = &holder;
    counter.mailIndicator = indicator;
    badge.SetActive(false);
    mail.mailCounter = counter;
}

}  // namespace messaging
