#pragma once
// The treasury's own panel in the building's screen.

namespace engine {
class Object;
}

namespace city {

class TreasuryManagerDeux;

// Fills `panel` with the deposit form and binds its parts to the treasury.
void BuildTreasuryPanel(engine::Object& panel, TreasuryManagerDeux& treasury);

}  // namespace city
