/*
 * Get creates one shared record on its first call and returns it thereafter.
 */
#include "core/frame/device_services.h"

namespace core {

DeviceServices& DeviceServices::Get() {
    static DeviceServices services;
    return services;
}

}  // namespace core
