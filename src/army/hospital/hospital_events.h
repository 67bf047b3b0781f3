#pragma once
// The hospital's pushes: a healing ended, and new wounded wait in a Hospital.

#include <string>

#include "army/hospital/hospital_records.h"

namespace army {

class HospitalEvents {
public:
    // "aftercompletethehealing": the healing's countdown goes, and the Hospital's screen comes back if open.
    static void AfterHealingComplete(const std::string& json);
    // "ontroophospitalised": fetches the wounded of that Hospital again.
    static void OnTroopsHopitalised(const std::string& json);

    // Every "aftercompletethehealing" payload is read over this one record.
    static inline SocketInfoHospital socketInfoHospital;
};

}  // namespace army
