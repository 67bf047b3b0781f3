/*
 * Builds the message components from their templates under the canvas root and puts buttons for
 * them in one column. Handles to the components are gathered in a Parts value; each button's
 * lambda keeps a copy, looks its component up at the tap and skips one that is gone. Control comes
 * back through two static hooks in ui::MessageHooks, one for stopping requests and one for
 * quitting, which write to the status line. The templates are built before the buttons because a
 * lambda copies the handles as they are at that moment.
 */
#include "toolkit_messages.h"

#include <string>

#include <fmt/format.h>

#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/popups/message_hooks.h"
#include "ui/popups/message_templates.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/popups/pop_up_message_master.h"
#include "ui/popups/popup_manager_master.h"
#include "ui/popups/waiting_manager.h"
#include "ui/popups/waiting_manager_game_play.h"

namespace {

// Given to both waiting managers. The texts that mention it are formatted without decimals, so
// 4.0f becomes "4" and 4.6f would become "5".
constexpr float kDemoTimeOut = 4.0f;

// Handles only, so copying it is cheap and keeps none of the components alive by intent; users go
// through TryGet and check for null.
struct Parts {
    engine::Handle<ui::PopUpManager> toast;
    engine::Handle<ui::PopupManagerMaster> reset;
    engine::Handle<ui::PopUpMessageMaster> message;
    engine::Handle<ui::WaitingManager> waiting;
    engine::Handle<ui::WaitingManagerGamePlay> gamePlay;
    engine::Handle<engine::Label> status;
};

void Say(const Parts& parts, const std::string& line) {
    if (engine::Label* label = parts.status.TryGet()) label->SetText(line);
}

engine::Object& ButtonRow(engine::Object& column) {
    engine::Object& row = kit::Row(column, kit::theme::kGap);
    kit::FixSize(row, kit::theme::kButtonHeight);
    return row;
}

// Closes whatever waits for a choice, as quitting would.
void CloseAll(const Parts& parts) {
    if (ui::PopupManagerMaster* reset = parts.reset.TryGet()) reset->ResetPopUp();
    // The two managers have different types, so both are cast to their common base to share one
    // loop. Casting a null pointer gives null again, which the check inside the loop catches.
    for (ui::WaitingScreen* waiting : {static_cast<ui::WaitingScreen*>(parts.waiting.TryGet()),
                                       static_cast<ui::WaitingScreen*>(parts.gamePlay.TryGet())}) {
        if (waiting == nullptr) continue;
        // Waiting is ended first and the window hidden after it, as a separate step.
        waiting->StopWaiting();
        if (engine::Object* window = waiting->popUpWindow.TryGet()) window->SetActive(false);
    }
}

void WireHooks(const Parts& parts) {
    // The count lives in shared storage, so copies of the hook go on with one number. It is
    // incremented before printing: the first time-out reads "1x". Building the page again starts a
    // new count.
    auto stops = std::make_shared<int>(0);
    // The hooks are static, so these assignments replace whatever was set before and stay in place
    // after this function returns.
    ui::MessageHooks::stopAllServerCoroutines = [parts, stops] {
        Say(parts, fmt::format("Timed out: every request stopped ({}x)", ++*stops));
    };
    // Nothing exits here: the hook closes the open popups and reports the request instead.
    ui::MessageHooks::quitApplication = [parts] {
        CloseAll(parts);
        Say(parts, "Quit asked: the game would close here");
    };
}

}  // namespace

void BuildToolkitMessagesPage(engine::Object& canvasRoot) {
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Messages", {});
    engine::Object& column = kit::Column(*screen.body, 18.0f, kit::theme::kScreenMargin);

    Parts parts;
    parts.message = ui::BuildMessagePanelTemplate(canvasRoot);
    ui::WaitingManager& waiting = ui::BuildWaitingManagerTemplate(canvasRoot);
    waiting.timeOutDuration = kDemoTimeOut;
    parts.waiting = waiting;
    ui::WaitingManagerGamePlay& gamePlay = ui::BuildWaitingManagerGamePlayTemplate(canvasRoot);
    gamePlay.timeOutDuration = kDemoTimeOut;
    parts.gamePlay = gamePlay;
    parts.reset = ui::BuildResetPopupTemplate(canvasRoot);
    parts.toast = ui::BuildToastTemplate(canvasRoot);

    kit::Heading(column, "Toast");
    kit::PrimaryButton(ButtonRow(column), "Show toast", [parts] {
        if (ui::PopUpManager* toast = parts.toast.TryGet()) toast->ShowPopUp("Your builders finished the granary");
    });

    kit::Heading(column, "Reset popups");
    engine::Object& resets = ButtonRow(column);
    kit::PlainButton(resets, "Soft reset", [parts] {
        // The flag tells the two resets apart, true for soft and false for hard. This call passes
        // no text of its own, while the hard reset supplies one.
        if (ui::PopupManagerMaster* reset = parts.reset.TryGet()) reset->ShowPopUp(std::nullopt, true);
    });
    kit::StopButton(resets, "Hard reset", [parts] {
        if (ui::PopupManagerMaster* reset = parts.reset.TryGet()) {
            reset->ShowPopUp("The realm's server restarted. Try again to rejoin your kingdom.", false);
        }
    });

    kit::Heading(column, "Message panel");
    kit::PlainButton(ButtonRow(column), "Show message", [parts] {
        if (ui::PopUpMessageMaster* message = parts.message.TryGet()) {
            message->EnablePopUp("Messages are drawn as they come: <b>no markup</b> here.");
        }
    });

    kit::Heading(column, "Waiting screens");
    engine::Object& waits = ButtonRow(column);
    kit::PlainButton(waits, "Wait", [parts] {
        if (ui::WaitingManager* manager = parts.waiting.TryGet()) manager->StartWaiting();
        Say(parts, fmt::format("Waiting: a time-out in {:.0f} seconds", kDemoTimeOut));
    });
    kit::PlainButton(waits, "Wait in game", [parts] {
        if (ui::WaitingManagerGamePlay* manager = parts.gamePlay.TryGet()) {
            // The in-game screen gets its timer from a second call; the plain "Wait" button makes
            // only the first.
            manager->StartWaiting();
            manager->StartTimer();
        }
        Say(parts, fmt::format("Waiting in game: a time-out in {:.0f} seconds", kDemoTimeOut));
    });

    engine::RectTransform& line = kit::Block(column, "Status", {0.0f, 120.0f});
    engine::Label& status = kit::Text(line.Owner(), "Nothing asked yet", kit::theme::text::kMuted);
    status.style.overflow = engine::TextOverflow::Wrap;
    parts.status = status;
    // Has to come after the status label is stored, since both hooks take their own copy of parts.
    WireHooks(parts);
}
