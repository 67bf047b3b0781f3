#include "army/hospital/hospital_manager_deux.h"

#include "engine/base/log.h"

namespace army {

void HospitalManagerDeux::TroopsAvailablityInHospital(const std::string& plot_id, bool troopsExist) {
    engine::Log("HospitalManagerDeux: wounded troops on {}: {}", plot_id, troopsExist);
}

void HospitalManagerDeux::OpenHospitalMenu() { engine::Log("HospitalManagerDeux: the hospital menu is not built yet"); }

}  // namespace army
