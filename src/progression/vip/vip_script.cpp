/*
 * Switches a level button's lock and hands the button's stored level data to VIPManager, which
 * opens the pages around it.
 */
#include "progression/vip/vip_script.h"

#include "engine/scene/object.h"
#include "progression/vip/vip_manager.h"

namespace progression {

void VIPScript::SetLocked(bool locked) {
    if (auto* lock = levelLockedImage.TryGet()) lock->SetActive(locked);
}

void VIPScript::OpenVIPLevel() {
    if (auto* vip = VIPManager::instance.TryGet()) vip->InitialiseQUELM(vipUnitShopData);
}

}  // namespace progression
