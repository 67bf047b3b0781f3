/*
 * Gives a timer row two buttons and keeps its help button looking like the one the timer itself
 * owns. `AddOptions` creates the buttons and attaches the component; from then on `LateUpdate`
 * finds the timer through the row's id and copies visibility, interactability and the counter's
 * text across. Both methods depend on the button order, speed-up at 0 and help at 1.
 */
#include "army/gear/forge_timer_row.h"

#include <memory>

#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_options_bar.h"
#include "core/timers/timer_script.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace army {
namespace {

// The timer a row shows, once the timer engine has given the row its id.
std::shared_ptr<core::TimerDataUnit> TimerOf(const core::TimerScript& row) {
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // Until the row has an id there is nothing to look up, so callers must expect null.
    return timers != nullptr && !row._id.empty() ? timers->Find(row._id) : nullptr;
}

// Writes only on a difference, since the mirroring runs again on each late update.
void MirrorShown(engine::Object& mine, const engine::Object& theirs) {
    if (mine.ActiveSelf() != theirs.ActiveSelf()) mine.SetActive(theirs.ActiveSelf());
}

void Mirror(engine::Button& mine, const engine::Button& theirs) {
    MirrorShown(mine.Owner(), theirs.Owner());
    if (mine.Interactable() != theirs.Interactable()) mine.SetInteractable(theirs.Interactable());
    auto* counter = mine.Owner().GetComponentInChildren<core::TimerOptionsBar>(true);
    const auto* source = theirs.Owner().GetComponentInChildren<core::TimerOptionsBar>(true);
    engine::Label* text = counter != nullptr ? counter->timerDescriptionText.TryGet() : nullptr;
    const engine::Label* from = source != nullptr ? source->timerDescriptionText.TryGet() : nullptr;
    // Without a counter on both sides, only the button's own state is mirrored.
    if (text == nullptr || from == nullptr) return;
    if (text->Text() != from->Text()) text->SetText(from->Text());
    // The counter and the place it stands in, each shown as the list's are.
    MirrorShown(text->Owner(), from->Owner());
    if (engine::Object* place = text->Owner().Parent(); place != nullptr && from->Owner().Parent() != nullptr) {
        MirrorShown(*place, *from->Owner().Parent());
    }
}

}  // namespace

void ForgeTimerRow::AddOptions(engine::Object& row) {
    auto* script = row.GetComponent<core::TimerScript>();
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (script == nullptr || timers == nullptr) return;
    // The actions outlive this call, so they hold a handle and do nothing once the script is gone.
    const engine::Handle<core::TimerScript> self(*script);
    // Sprites and actions pair up by position, and `LateUpdate` relies on help being second.
    script->AddTimerOptionButtons({timers->speedUpButtonSprite, timers->helpButtonSprite},
                                  {[self] {
                                       if (core::TimerScript* live = self.TryGet()) live->TimerSpeedUp("SpeedUp");
                                   },
                                   [self] {
                                       const core::TimerScript* live = self.TryGet();
                                       const auto timer = live != nullptr ? TimerOf(*live) : nullptr;
                                       engine::Button* help =
                                           timer != nullptr ? timer->allianceTimerOptions.TryGet() : nullptr;
                                       // The list's button may be folded away; its action is the same.
                                       if (help != nullptr && help->Interactable()) help->onClick.Invoke();
                                   }});
    if (script->buttons.size() == 2) {
        if (engine::Button* speedUp = script->buttons[0].TryGet()) speedUp->Owner().SetName("Speed Up Forge");
        if (engine::Button* help = script->buttons[1].TryGet()) help->Owner().SetName("Help Forge");
    }
    row.AddComponent<ForgeTimerRow>();
}

void ForgeTimerRow::LateUpdate() {
    const auto* script = Owner().GetComponent<core::TimerScript>();
    // A row without exactly two buttons is left alone, as index 1 might not exist.
    if (script == nullptr || script->buttons.size() != 2) return;
    engine::Button* help = script->buttons[1].TryGet();
    const auto timer = TimerOf(*script);
    const engine::Button* theirs = timer != nullptr ? timer->allianceTimerOptions.TryGet() : nullptr;
    // While the timer has no help button of its own, this one keeps its last state.
    if (help == nullptr || theirs == nullptr) return;
    Mirror(*help, *theirs);
}

}  // namespace army
