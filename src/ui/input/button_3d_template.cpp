/*
 * MakeTappable3D measures the shown meshes, fits a box collider to them and sets up the button
 * with the shared materials. The measuring works in the object's own space, where the collider's
 * centre and size are given. Button3DMod0's Awake later reads the hierarchical flag and parent set
 * here to find its renderers.
 */
#include "ui/input/button_3d_template.h"

#include "art/palette.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace ui {
namespace {

// The shown meshes' box in the object's own space.
engine::Bounds LocalBoundsOf(const engine::Object& object, bool hierarchical) {
    engine::Bounds box;
    auto add = [&](const engine::Object& part, const glm::mat4& toObject) {
        const auto* renderer = part.GetComponent<engine::MeshRenderer>();
        // A part without a renderer or mesh adds nothing to the box.
        if (renderer == nullptr || !renderer->mesh) return;
        const engine::Bounds local = renderer->mesh->LocalBounds().Transformed(toObject);
        if (local.Empty()) return;
        // Two opposite corners are enough to take in a whole axis-aligned box.
        box.Grow(local.min);
        box.Grow(local.max);
    };
    if (!hierarchical) {
        add(object, glm::mat4(1.0f));
        return box;
    }
    // Child matrices lead to world space, and the inverse brings them back: with an unturned,
    // unscaled object at x = 10, a child at x = 12 lands at 2.
    const glm::mat4 toObject = glm::inverse(object.WorldMatrix());
    for (const engine::Object& child : object.Children()) add(child, toObject * child.WorldMatrix());
    return box;
}

}  // namespace

const std::shared_ptr<const engine::Material>& RestMaterial3D() {
    // Made on the first call and then shared, so the reference returned stays valid between calls.
    static const auto material = std::make_shared<const engine::Material>();
    return material;
}

const std::shared_ptr<const engine::Material>& PressedMaterial3D() {
    static const auto material = std::make_shared<const engine::Material>(
        engine::Material{glm::vec4(art::Linear(art::ui_colors::BrassLight), 1.0f)});
    return material;
}

Button3DMod0& MakeTappable3D(engine::Object& object, bool hierarchical) {
    auto& collider = object.AddComponent<engine::BoxCollider>();
    const engine::Bounds box = LocalBoundsOf(object, hierarchical);
    if (box.Empty()) {
        engine::LogError("MakeTappable3D: '{}' shows no mesh; its collider keeps the unit box", object.Path());
    } else {
        collider.center = box.Center();
        // A box from (-1, 0, -1) to (1, 3, 1) gives centre (0, 1.5, 0) and size (2, 3, 2).
        collider.size = box.max - box.min;
    }
    auto& button = object.AddComponent<Button3DMod0>();
    button.restMaterial = RestMaterial3D();
    button.activeMaterial = PressedMaterial3D();
    button.isHeirarchichal = hierarchical;
    // The object serves as its own parent, so the button dresses the same direct children that
    // were measured.
    if (hierarchical) button.heirarchichalParent = object;
    return button;
}

}  // namespace ui
