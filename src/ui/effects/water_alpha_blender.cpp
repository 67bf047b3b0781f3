/*
 * Keeps two renderers in opposite phases, with alphaToggler telling which one fades. Update lowers
 * the fading alpha and derives the rising one from it; once the fade is nearly done, MasterSwitch
 * swaps the roles and hands out fresh material copies through Show.
 */
#include "ui/effects/water_alpha_blender.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace ui {

bool WaterAlphaBlender::Usable() const {
    if (mr1 && mr2 && matList.size() >= 2) return true;
    engine::LogWarning("water on '{}' needs two renderers and two materials; it stands still", Owner().Path());
    return false;
}

void WaterAlphaBlender::Show(engine::MeshRenderer& renderer, std::size_t material,
                             std::shared_ptr<engine::Material>& own) {
    const std::shared_ptr<engine::Material>& source = matList[material];
    // An empty list entry gives a default material, so own is never null after this.
    own = std::make_shared<engine::Material>(source ? *source : engine::Material{});
    renderer.material = own;
}

void WaterAlphaBlender::OnEnable() {
    if (!Usable()) return;
    alphaToggler = true;
    Show(*mr1, 0, mr1Material);
    Show(*mr2, 1, mr2Material);
}

void WaterAlphaBlender::Update() {
    // The copies exist only once OnEnable has passed Usable, so a badly set up object stops here
    // without a warning each frame.
    if (!mr1Material || !mr2Material || !mr1 || !mr2) return;
    engine::Material& fading = alphaToggler ? *mr1Material : *mr2Material;
    engine::Material& rising = alphaToggler ? *mr2Material : *mr1Material;
    // From alpha 1 at speed 0.5 this is reached after about 1.8 s.
    if (fading.color.a < 0.1f) {
        MasterSwitch();
        return;
    }
    fading.color.a -= speed * engine::Time().deltaTime;
    rising.color = {1.0f, 1.0f, 1.0f, 1.0f - fading.color.a};
}

void WaterAlphaBlender::MasterSwitch() {
    if (!Usable()) return;
    const auto count = static_cast<int>(matList.size());
    loopIndex = loopIndex + 1 >= count ? 0 : loopIndex + 1;
    alphaToggler = !alphaToggler;
    const auto current = static_cast<std::size_t>(loopIndex);
    // Wraps to the start of the list: with three materials and loopIndex 2, next is 0.
    const auto next = static_cast<std::size_t>((loopIndex + 1) % count);
    // Set on the list's entries before Show copies them, so current starts opaque white and next
    // starts at superClear.
    if (matList[current]) matList[current]->color = glm::vec4(1.0f);
    if (matList[next]) matList[next]->color = superClear;
    if (alphaToggler) {
        Show(*mr1, current, mr1Material);
        Show(*mr2, next, mr2Material);
    } else {
        Show(*mr2, current, mr2Material);
        Show(*mr1, next, mr1Material);
    }
}

}  // namespace ui
