#pragma once
// The player's altar: captives whose prison countdown ended wait here to be executed, with Pardon and Execute
// on each row. When the altar countdown ends the server executes the hero itself.

#include <any>

#include "army/captives/prison.h"

namespace army {

class Altar : public Prison {
public:
    using Prison::Prison;

    void onInit() override;
    void onCreateTimer() override;
    void onTimerFinished(const std::any& data) override;
    // Declared for the altar's own execution; the Execute button of a row sends the request instead.
    void onExecute() {}
};

}  // namespace army
