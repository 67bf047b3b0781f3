/*
 * Switches the city's shield object on or off through its handle; when the handle yields no
 * object, nothing happens.
 */
#include "world/peace_shield/castle_kv_manager.h"

#include "engine/scene/object.h"

namespace world {

void CastleKVManager::EnablePeaceShield() {
    if (engine::Object* shield = peaceShield.TryGet()) shield->SetActive(true);
}

void CastleKVManager::DisablePeaceShield() {
    if (engine::Object* shield = peaceShield.TryGet()) shield->SetActive(false);
}

}  // namespace world
