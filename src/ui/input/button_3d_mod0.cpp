/*
 * Awake gathers the renderers that Apply will dress. OnPointerDown records the time and pointer
 * position, shows the press look and sets clickTrigger; OnPointerUp acts only on such a recorded
 * press, compares time and distance with the limits, invokes the click handlers if both hold, and
 * then restores the rest look either way.
 */
#include "ui/input/button_3d_mod0.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/render_registry.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/widgets/ui_system.h"
#include "ui/input/pointer_position.h"
#include "ui/input/ui_object_detector.h"

namespace ui {
namespace {

float ScreenHeight() {
    // The interface's own size comes first; the renderer's serves when no interface system is
    // running.
    if (const engine::UiSystem* ui = engine::UiSystem::TryCurrent()) return static_cast<float>(ui->ScreenSize().y);
    return static_cast<float>(engine::RenderRegistry::Get().ScreenSize().y);
}

}  // namespace

// A screen 1080 pixels high allows 108 pixels of movement.
Button3DMod0::Button3DMod0() : clickDistanceOut(ScreenHeight() / 10.0f) {}

void Button3DMod0::Awake() {
    if (isHeirarchichal) {
        // The list is rebuilt from the parent's children, so entries set beforehand do not stay
        // beside them.
        mrList.clear();
        engine::Object* parent = heirarchichalParent.TryGet();
        if (parent == nullptr) {
            engine::LogError("Button3DMod0 on '{}': no parent for its parts", Owner().Path());
            return;
        }
        for (const engine::Object& child : parent->Children()) {
            if (auto* renderer = child.GetComponent<engine::MeshRenderer>()) {
                mrList.emplace_back(renderer);
            } else {
                engine::LogError("Button3DMod0 on '{}': part '{}' has no renderer", Owner().Path(), child.Name());
            }
        }
        return;
    }
    // A renderer assigned beforehand is kept while it is alive.
    if (!mR.Alive()) mR = Owner().GetComponent<engine::MeshRenderer>();
}

void Button3DMod0::AfterCopy(const engine::CopyMap& map) {
    heirarchichalParent = map.Remap(heirarchichalParent);
    mR = map.Remap(mR);
    for (auto& renderer : mrList) renderer = map.Remap(renderer);
}

void Button3DMod0::OnPointerDown() {
    // Leaves before anything is recorded, so with no earlier press pending the release does
    // nothing either.
    if (UIObjectDetector* detector = UIObjectDetector::instance.TryGet(); detector && detector->IsOverUIObject()) {
        return;
    }
    tempClickTime = static_cast<float>(engine::Time().time);
    tempDistance = glm::vec3(CurrentPointerPosition(), 0.0f);
    if (activeMaterial) Apply(activeMaterial);
    clickTrigger = true;
}

void Button3DMod0::OnPointerUp() {
    if (!clickTrigger) return;
    clickTrigger = false;
    const float now = static_cast<float>(engine::Time().time);
    const glm::vec3 pointer(CurrentPointerPosition(), 0.0f);
    // A click handler may destroy this button, so after Invoke its members are reached only
    // through this handle.
    const engine::Handle<Button3DMod0> self(*this);
    // The time limit is exclusive and the distance inclusive: 0.3 s and exactly 108 pixels click,
    // 0.5 s does not.
    if (now - tempClickTime < clickTimeOut && glm::distance(tempDistance, pointer) <= clickDistanceOut) {
        onClickFunctions.Invoke();
    }
    Button3DMod0* button = self.TryGet();
    if (button == nullptr) return;
    if (button->restMaterial) button->Apply(button->restMaterial);
    button->tempClickTime = 0.0f;
}

void Button3DMod0::Apply(const std::shared_ptr<const engine::Material>& material) {
    if (isHeirarchichal) {
        for (const auto& handle : mrList) {
            // Renderers destroyed since Awake are skipped.
            if (engine::MeshRenderer* renderer = handle.TryGet()) renderer->material = material;
        }
        return;
    }
    if (engine::MeshRenderer* renderer = mR.TryGet()) renderer->material = material;
}

}  // namespace ui
