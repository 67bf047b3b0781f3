#pragma once
// The hospital's own panel in the building's screen.

namespace engine {
class Object;
}

namespace army {

class HospitalManagerDeux;

// Fills `panel` with the wounded list, the healing's costs and the two heal buttons, and binds them.
void BuildHospitalPanel(engine::Object& panel, HospitalManagerDeux& hospital);

}  // namespace army
