#pragma once
// A stand-alone countdown of one captive, with a Pardon button: the captive rides along as the timer's
// `callBackData`. The prison and altar lists use the timer engine's rows; this widget is for a screen that
// counts one captive down on its own.

#include "core/timers/base_timer.h"

namespace army {

class PrisonTimer : public core::BaseTimer {
public:
    using core::BaseTimer::BaseTimer;

    // Sets the captive held in `callBackData` free; nothing without one.
    void onPardonPressed();
};

}  // namespace army
