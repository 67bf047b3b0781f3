#pragma once
// On every timer row: the identifier (set when the timer is registered), its countdown text, label and bar,
// and the row of option buttons its feature chooses. A speed-up or recall hands the timer to the item screen;
// the chosen item comes back to the record's `onUseSeedUp` or `onRecall`.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/speed_up_data.h"
#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_row_pool.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class MarqueeTextManager1;
}

namespace core {

class TimerScript : public engine::Component {
public:
    // The item screen's shared hand-over fields and its opener, and the prison's pardon, filled by the shop
    // and the prison when they land.
    struct Hooks {
        std::function<void()> clearPendingRecall;   // the pending `recallData` and `targetRecall` become empty
        std::function<void()> clearPendingSpeedUp;  // the pending `speedUpData` and `targetSpeedUp` become empty
        // `fromTimer` = true, `speedUpData` and `targetSpeedUp`.
        std::function<void(SpeedUpData speedUpData, OnSpeedUp targetSpeedUp)> setPendingSpeedUp;
        std::function<void(RecallData recallData, OnRecall targetRecall)> setPendingRecall;
        std::function<void(const std::shared_ptr<TimerDataUnit>& timer)> openVoucherForScreen;
        std::function<void(const std::any& capturedHero)> PardonHero;
    };
    static Hooks& hooks();

    std::string _id;
    engine::Handle<engine::Label> timerValueText;
    engine::Handle<ui::MarqueeTextManager1> timerTextMarquee;
    engine::Handle<engine::Image> timerFillImage;
    TimerRowPool::RowTemplate timerOptionButton;
    std::any callbackdata;
    TimerRowPool::RowTemplate timerOptionPanel;
    engine::Handle<engine::Object> timerOptionPanelParent;
    std::vector<engine::Handle<engine::Button>> buttons;

    // Replaces the option row: one button for each icon, calling the action at the same place. Arrays of
    // different lengths leave the new row empty.
    virtual void AddTimerOptionButtons(const std::vector<std::string>& buttonImages,
                                       const std::vector<std::function<void()>>& onClickAction);
    void ResetTimerButtons();
    void TimerSpeedUp(const std::string& ptype);
    void TimerRecall(const std::string& ptype);
    void onPardonPressed();
    void AllianceTimerHelp() {}

protected:
    void FillOptionRow(engine::Object& under, const std::vector<std::string>& buttonImages,
                       const std::vector<std::function<void()>>& onClickAction);
};

// A timer row whose option buttons go under its bar.
class TimerScriptExtension final : public TimerScript {
public:
    engine::Handle<engine::Object> TimerBar;

    void AddTimerOptionButtons(const std::vector<std::string>& buttonImages,
                               const std::vector<std::function<void()>>& onClickAction) override;
};

}  // namespace core
