#pragma once
// The altar's stand-alone countdown of one captive: the prison's, with the same Pardon button.

#include "army/captives/prison_timer.h"

namespace army {

class AltarTimer : public PrisonTimer {
public:
    using PrisonTimer::PrisonTimer;
};

}  // namespace army
