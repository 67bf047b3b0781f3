/*
 * Shows a translucent sphere under the owner while the component is enabled. The first enabling
 * creates the child object and later ones reuse it, while disabling only hides it. All markers
 * draw the same unit mesh and get their size from the child's scale.
 */
#include "ui/diagnostics/draw_gizmo_sphere.h"

#include <cmath>
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace ui {
namespace {

// A unit sphere of latitude and longitude bands, white, shared by every marker.
std::shared_ptr<engine::Mesh> UnitSphere() {
    // The weak pointer lets the mesh go with the last marker that uses it; the next marker builds
    // it again.
    static std::weak_ptr<engine::Mesh> cached;
    if (auto mesh = cached.lock()) return mesh;
    auto mesh = std::make_shared<engine::Mesh>("gizmo sphere");
    constexpr int kRings = 12, kSegments = 20;
    constexpr float kPi = 3.14159265f;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = kPi * float(ring) / kRings;
        // The last segment repeats the first one's place, so a ring has 21 vertices and the index
        // step below needs no wrap-around.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float around = 2.0f * kPi * float(segment) / kSegments;
            const glm::vec3 normal{std::sin(polar) * std::cos(around), std::cos(polar),
                                   std::sin(polar) * std::sin(around)};
            // At radius 1 the position equals the normal.
            mesh->vertices.push_back({normal, normal, glm::vec2(0.0f), 0xffffffffu, 0.0f});
        }
    }
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            // The vertex b lies one ring below a: ring 1, segment 2 gives 23 and 44, and the
            // triangles 23, 24, 44 and 24, 45, 44.
            const std::uint32_t a = ring * (kSegments + 1) + segment, b = a + kSegments + 1;
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    mesh->Changed();
    cached = mesh;
    return mesh;
}

}  // namespace

void DrawGizmoSphere::OnEnable() {
    if (engine::Object* shown = sphere_.TryGet()) {
        // A changed daRadius takes effect at the next enabling, but daColor is read only when the
        // sphere is created.
        shown->SetLocalScale(glm::vec3(daRadius));
        shown->SetActive(true);
        return;
    }
    engine::Object& sphere = Owner().AddChild("Gizmo Sphere");
    sphere.SetLocalScale(glm::vec3(daRadius));
    auto material = std::make_shared<engine::Material>();
    material->color = glm::vec4(glm::vec3(daColor), daColor.a * 0.45f);
    material->transparent = true;
    auto& renderer = sphere.AddComponent<engine::MeshRenderer>(UnitSphere(), std::move(material));
    renderer.castShadows = false;
    sphere_ = sphere;
}

void DrawGizmoSphere::OnDisable() {
    if (engine::Object* sphere = sphere_.TryGet()) sphere->SetActive(false);
}

}  // namespace ui
