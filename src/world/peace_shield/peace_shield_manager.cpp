/*
 * Switches the castle view between three sets of water colour, sun colour and shown object. Each
 * switch goes through Apply, which keeps the shown object in shown_ so that the next switch can
 * hide it. On and off also record the own shield, while an attack leaves that record alone.
 */
#include "world/peace_shield/peace_shield_manager.h"

#include "engine/render/render_registry.h"
#include "engine/scene/object.h"

namespace world {

void PeaceShieldManager::Awake() {
    instance = engine::Handle<PeaceShieldManager>(*this);
    Apply(waterDirColorPeaceShieldOff);
}

void PeaceShieldManager::PeaceShieldOn() {
    ownShieldUp = true;
    Apply(waterDirColorPeaceShieldOn);
}

void PeaceShieldManager::PeaceShieldOff() {
    ownShieldUp = false;
    Apply(waterDirColorPeaceShieldOff);
}

void PeaceShieldManager::OnBeingAttacked() { Apply(waterDirColorOnBeingAttacked); }

bool PeaceShieldManager::OwnShieldUp() {
    const PeaceShieldManager* manager = instance.TryGet();
    return manager != nullptr && manager->ownShieldUp;
}

void PeaceShieldManager::SetOwnShieldUp(bool up) { ownShieldUp = up; }

void PeaceShieldManager::Apply(const WaterAndDirectionalLightsColors& state) {
    if (waterMaterial) waterMaterial->color = state.waterColor;
    if (engine::SceneLight* light = engine::RenderRegistry::Get().Light())
        light->sunColor = state.directionalLightcolor;
    // Hiding comes before showing, so applying the same set twice still ends with its object
    // visible.
    if (engine::Object* shown = shown_.TryGet(); shown != nullptr) shown->SetActive(false);
    shown_ = state.objectGO;
    if (engine::Object* next = shown_.TryGet()) next->SetActive(true);
}

}  // namespace world
