#pragma once
// The mail's screens: the mail menu, a screen for each box (its rows, ticks, pages and totals), the read popup,
// the compose panel, and the unread badge on the mail button.

namespace engine {
class Object;
}

namespace ui {
class UIManager;
}

namespace messaging {

class MailManager;

// Builds the mail menu and the four box screens into their places among `menus`' screens, and the popup and the
// compose panel over them on `canvasRoot`.
void BuildMailScreens(engine::Object& canvasRoot, ui::UIManager& menus, MailManager& mail);
// The badge and its indicator on the mail button.
void DressMailButton(engine::Object& mailButton, MailManager& mail);
// A row of a template under `parent`; what MailManager::buildRow calls.
engine::Object& BuildMailRow(engine::Object& parent, int rowTemplate);

}  // namespace messaging
