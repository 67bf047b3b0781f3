#pragma once
// The captives' requests: the three start-up lists, a pardon and an execution. The start-up queue polls
// `getsetDone` after each list.

#include <string>

#include "army/captives/captive_records.h"

namespace army {

class CaptiveRequests {
public:
    static inline bool getsetDone = false;

    static void GetAllCapturedPrisonersInYourPrisonTimers();
    static void GetAllHeroesToBeExecutedInAltarTimers();
    static void GetAllPardoningData();
    // Releases the captive; its building drops it when the server agrees.
    static void PardonHero(const CharachterData::CapturedHeroDataUnit& hero);
    // Asks to use or buy the execution voucher, then executes the captive.
    static void ExecuteHero(const CharachterData::CapturedHeroDataUnit& hero);
};

}  // namespace army
