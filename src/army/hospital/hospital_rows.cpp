// The wounded list's rows: each is the troop catalogue's selector row, set up for the hospital.

#include "army/hospital/hospital_rows.h"

#include "army/hospital/hospital_manager_deux.h"
#include "engine/base/log.h"

namespace army {

std::string TroopNameOf(const std::string& troopId) { return troopId; }

std::vector<HealSelection> HospitalManagerDeux::Selections() const { return {}; }

engine::Object* HospitalManagerDeux::MakeRow(const HospitalUnitData& record) {
    engine::Log("HospitalManagerDeux: a row for {} x{}", record.troop_statistics_id, record.troop_count);
    return nullptr;
}

void HospitalManagerDeux::SetEverySlider(float value) { (void)value; }

}  // namespace army
