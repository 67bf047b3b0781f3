/*
 * Passes text to and from the clipboard held by the current UI system, looked up afresh at each
 * call.
 */
#include "ui/diagnostics/editor_board.h"

#include "engine/widgets/ui_system.h"
#include "platform/text/clipboard.h"

namespace ui {

void EditorBoard::SetText(std::string_view str) {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    // With no UI system or no clipboard the text is dropped silently.
    if (ui != nullptr && ui->Clipboard() != nullptr) ui->Clipboard()->SetText(str);
}

std::string EditorBoard::GetText() {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    return ui != nullptr && ui->Clipboard() != nullptr ? ui->Clipboard()->GetText() : std::string();
}

}  // namespace ui
