/*
 * Turns finished meshes, attachment points and moving parts into child objects of a given scene
 * object. ShowMesh is the basic step, and AddFlagsAndSmoke uses it to hang a cloth on each pole,
 * while AddMovingPart attaches its renderer itself. Since the renderers share the one material
 * from CityMaterial, a colour of its own has to go into a renderer's tint, never into the
 * material.
 */
#include "art/city/city_assembly.h"

#include <cmath>

#include "art/model/prop_life.h"
#include "art/model/prop_parts.h"
#include "art/palette.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace art {
namespace {

// The cache holds the mesh weakly: flags share it while one of them is alive, it is freed with the
// last, and the next call builds it anew.
std::shared_ptr<engine::Mesh> FlagCloth() {
    static std::weak_ptr<engine::Mesh> cached;
    std::shared_ptr<engine::Mesh> mesh = cached.lock();
    if (!mesh) {
        mesh = FlagClothMesh();
        cached = mesh;
    }
    return mesh;
}

}  // namespace

const std::shared_ptr<const engine::Material>& CityMaterial() {
    static const std::shared_ptr<const engine::Material> material = std::make_shared<engine::Material>();
    return material;
}

engine::Object& ShowMesh(engine::Object& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                         glm::vec3 at, float yaw, float scale) {
    engine::Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    object.SetLocalRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    object.SetLocalScale(glm::vec3(scale));
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), CityMaterial());
    return object;
}

void AddFlagsAndSmoke(engine::Object& parent, const Attachments& attachments, std::uint32_t seed) {
    int index = int(seed % 7);
    for (const FlagPoint& flag : attachments.flags) {
        engine::Object& pole = parent.AddChild("Flag");
        pole.SetLocalPosition(flag.top);
        // Yaw and scale go on the pole, so the cloth inherits them as its child.
        pole.SetLocalRotation(glm::angleAxis(flag.yaw, glm::vec3(0, 1, 0)));
        pole.SetLocalScale(glm::vec3(flag.scale));
        engine::Object& cloth = ShowMesh(pole, "Cloth", FlagCloth());
        cloth.Require<engine::MeshRenderer>().tint = glm::vec4(Srgb(flag.color) * 1.1f, 1.0f);
        auto& animator = pole.AddComponent<engine::Animator>();
        animator.AddClip(FlagWaveClip());
        // Steps of 0.37 s within the 1.2 s loop keep neighbouring flags out of step. A seed of 9
        // starts at index 2, giving 0.74, 1.11 and then 0.28.
        animator.Play("wave", std::fmod(float(index++) * 0.37f, 1.2f));
    }
    for (const glm::vec3& mouth : attachments.smoke) {
        engine::Object& plume = parent.AddChild("Smoke");
        plume.SetLocalPosition(mouth);
        auto& particles = plume.AddComponent<engine::ParticleSystem>(ChimneySmoke(12), seed++);
        // Running the plume ahead by 3 s lets it appear already risen.
        particles.Prewarm(3.0f);
    }
}

engine::Object& AddMovingPart(engine::Object& parent, const MovingPart& part) {
    engine::Object& holder = parent.AddChild(part.name);
    holder.SetLocalPosition(part.pivot);
    holder.AddComponent<engine::MeshRenderer>(part.mesh, CityMaterial());
    if (part.always) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "turn";
        clip->length = part.period;
        // The keys are angles in degrees about the part's axis. A period of 8 has them at 0, 4 and
        // 8 s, and 360 is the same pose as 0, so the loop shows no jump.
        clip->curves.push_back(
            {"",
             engine::AnimatedProperty::Rotation,
             {{0.0f, glm::vec3(0.0f)}, {part.period / 2, part.axis * 180.0f}, {part.period, part.axis * 360.0f}}});
        auto& animator = holder.AddComponent<engine::Animator>();
        animator.AddClip(std::move(clip));
        animator.Play("turn");
    }
    return holder;
}

}  // namespace art
