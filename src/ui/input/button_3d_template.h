#pragma once
// Makes a 3D object tappable in the castle view: a box collider around what it shows, and a Button3DMod0 whose
// rest look is the plain material and whose press look warms it with brass. Models colour their faces
// themselves, so one pair of materials serves every building, plot and troop.
//
// A hierarchical button dresses each direct child that carries a renderer (a building made of parts); the
// other kind dresses the object's own renderer.

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "ui/input/button_3d_mod0.h"

namespace ui {

// Shared by every tappable object.
const std::shared_ptr<const engine::Material>& RestMaterial3D();
const std::shared_ptr<const engine::Material>& PressedMaterial3D();

// Call before the object first shows, so that the button finds its renderers when it wakes.
Button3DMod0& MakeTappable3D(engine::Object& object, bool hierarchical);

}  // namespace ui
