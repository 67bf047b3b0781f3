#pragma once
// The button of a 3D object in the castle view (a building, a plot, a troop model, a window). It has no
// pointer handling of its own: the view's gesture receiver casts a ray on press and on release and calls the
// button of the object hit. A click is a release within `clickTimeOut` seconds and `clickDistanceOut` pixels of
// its press; a press over the 2D interface is ignored.
//
// The press look and the rest look swap materials, on its own renderer or, for a hierarchical button, on the
// renderer of each direct child of `heirarchichalParent`. A release over another object never reaches this
// button, so its press look stays until a later release on it.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "ui/input/i_mouse_click_handler.h"

namespace ui {

class Button3DMod0 final : public engine::CloneableComponent<Button3DMod0>, public IMouseClickHandler {
public:
    Button3DMod0();

    engine::Event<> onClickFunctions;
    bool clickTrigger = false;
    float clickTimeOut = 0.5f;
    float clickDistanceOut = 0.0f;  // a tenth of the screen's height in pixels, when the button is made
    float tempClickTime = 0.0f;
    glm::vec3 tempDistance{0.0f};
    std::shared_ptr<const engine::Material> restMaterial;
    std::shared_ptr<const engine::Material> activeMaterial;
    bool isHeirarchichal = false;
    engine::Handle<engine::Object> heirarchichalParent;
    engine::Handle<engine::MeshRenderer> mR;
    std::vector<engine::Handle<engine::MeshRenderer>> mrList;

    void Awake() override;
    void AfterCopy(const engine::CopyMap& map) override;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerHeld() override {}

private:
    void Apply(const std::shared_ptr<const engine::Material>& material);
};

}  // namespace ui
