#pragma once
// The captives' pushes: a capture, the shift to the altar, a hero set free and its arrival home, and an
// execution. Each closes the hero selection screen first, which does nothing while that screen is closed.

#include <string>

namespace army {

class CaptiveEvents {
public:
    static void AfterHeroCapturedSentToBothAttackerAndDefender(const std::string& json);
    static void WhenHeroIsShiftedToAltar(const std::string& json);
    static void AfterHeroStartsToReturnAloneSentToBothAttackerAndDefender(const std::string& json);
    static void AfterHeroReachedToHisBaseSuccessfullySentToBothAttackerAndDefender(const std::string& json);
    static void WhenHeroIsExecuted(const std::string& json);
};

}  // namespace army
