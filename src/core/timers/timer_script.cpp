/*
 * Manages the option buttons of a timer row and passes its timer on to the item screen. Both forms
 * of AddTimerOptionButtons only choose the parent, then FillOptionRow clears the old options and
 * builds the new ones. A speed-up or recall finds the timer by `_id` in the TimeManager, stores a
 * pending request with the timer's own callback, and then opens the screen. These steps go through
 * one set of hooks shared by all rows, and a hook that is not filled is skipped.
 */
#include "core/timers/timer_script.h"

#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_options_bar.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"

namespace core {

TimerScript::Hooks& TimerScript::hooks() {
    static Hooks filled;
    return filled;
}

void TimerScript::ResetTimerButtons() {
    for (const auto& button : buttons) {
        // A button may already be gone, or its place may be an empty handle, so each one is
        // checked before its object is destroyed.
        if (engine::Button* made = button.TryGet()) engine::Destroy(made->Owner());
    }
    buttons.clear();
    if (engine::Object* row = timerOptionPanelParent.TryGet()) engine::Destroy(*row);
    timerOptionPanelParent.Reset();
}

void TimerScript::AddTimerOptionButtons(const std::vector<std::string>& buttonImages,
                                        const std::vector<std::function<void()>>& onClickAction) {
    FillOptionRow(Owner(), buttonImages, onClickAction);
}

void TimerScriptExtension::AddTimerOptionButtons(const std::vector<std::string>& buttonImages,
                                                 const std::vector<std::function<void()>>& onClickAction) {
    engine::Object* bar = TimerBar.TryGet();
    // When the bar is unset or gone, the options go under the row itself.
    FillOptionRow(bar != nullptr ? *bar : Owner(), buttonImages, onClickAction);
}

void TimerScript::FillOptionRow(engine::Object& under, const std::vector<std::string>& buttonImages,
                                const std::vector<std::function<void()>>& onClickAction) {
    // Runs before the checks below, so a call that then fails still removes the previous buttons.
    ResetTimerButtons();
    if (!timerOptionPanel) {
        engine::LogWarning("timers: {} has no option row to make", _id);
        return;
    }
    engine::Object& row = timerOptionPanel(under);
    timerOptionPanelParent = row;
    // Three icons with two actions make no buttons at all, since there would be no telling which
    // icon lacks its action.
    if (buttonImages.size() != onClickAction.size()) {
        engine::LogWarning("timers: {} icons for {} actions; the option row stays empty", buttonImages.size(),
                           onClickAction.size());
        return;
    }
    if (!timerOptionButton) return;
    for (std::size_t i = 0; i < buttonImages.size(); ++i) {
        engine::Object& made = timerOptionButton(row);
        if (TimerOptionsBar* option = made.GetComponentInChildren<TimerOptionsBar>(true)) {
            option->InitialiseTimerOption(buttonImages[i]);
        }
        engine::Button* button = made.GetComponentInChildren<engine::Button>(true);
        if (button == nullptr) {
            // Builders reach buttons by position: an empty place keeps the others where they belong.
            engine::LogWarning("timers: option {} of {} has no button", i, _id);
            buttons.emplace_back();
            continue;
        }
        // The action is copied into the handler because the caller's list may no longer exist when
        // the button is pressed. An empty action gives a button that does nothing.
        button->onClick.Add(*button, [action = onClickAction[i]] {
            if (action) action();
        });
        buttons.emplace_back(button);
    }
}

void TimerScript::TimerSpeedUp(const std::string& ptype) {
    // The pending recall is dropped first, even if the timer is not found below, so a recall left
    // from earlier cannot stand beside this speed-up. TimerRecall does the reverse.
    if (hooks().clearPendingRecall) hooks().clearPendingRecall();
    TimeManager* timers = TimeManager::instance.TryGet();
    std::shared_ptr<TimerDataUnit> timer = timers != nullptr ? timers->Find(_id) : nullptr;
    if (!timer) {
        engine::LogWarning("could not find timer data unit {} to speed up", _id);
        return;
    }
    SpeedUpData pending;
    pending.timerID = _id;
    pending.type = ptype;
    pending.quantity = 1;
    // The request must be in place before the screen opens on the next line.
    if (hooks().setPendingSpeedUp) hooks().setPendingSpeedUp(std::move(pending), timer->onUseSeedUp);
    if (hooks().openVoucherForScreen) hooks().openVoucherForScreen(timer);
}

void TimerScript::TimerRecall(const std::string& ptype) {
    if (hooks().clearPendingSpeedUp) hooks().clearPendingSpeedUp();
    TimeManager* timers = TimeManager::instance.TryGet();
    std::shared_ptr<TimerDataUnit> timer = timers != nullptr ? timers->Find(_id) : nullptr;
    if (!timer) {
        engine::LogWarning("could not find timer data unit {} to recall", _id);
        return;
    }
    RecallData pending;
    pending.timerID = _id;
    pending.type = ptype;
    // The static cast checks nothing itself, so AsMarch has to confirm the kind first; for other
    // timers the field keeps its default.
    if (AsMarch(*timer) != nullptr)
        pending.kingdomViewTimerDataUnit = std::static_pointer_cast<KingdomViewTimerDataUnit>(timer);
    if (hooks().setPendingRecall) hooks().setPendingRecall(std::move(pending), timer->onRecall);
    if (hooks().openVoucherForScreen) hooks().openVoucherForScreen(timer);
}

void TimerScript::onPardonPressed() {
    if (!callbackdata.has_value()) return;
    if (hooks().PardonHero) hooks().PardonHero(callbackdata);
}

}  // namespace core
