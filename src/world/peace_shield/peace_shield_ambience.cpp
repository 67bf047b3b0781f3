#include "world/peace_shield/peace_shield_ambience.h"

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "art/city/city_layout.h"
#include "art/model/model_builder.h"
#include "art/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace world {
namespace {

constexpr float kDomeRadius = 52.0f;
constexpr float kDomeHeight = 30.0f;
constexpr int kDomeCourses = 10;
constexpr int kDomeSides = 40;
constexpr int kDomeBandCourses = 1;  // the courses at the foot that glow
// The river's sheen floats just over the water, a little narrower than the river at its banks.
constexpr float kSheenLift = 0.03f;
constexpr float kSheenInset = 0.5f;

glm::vec4 Tint(art::Hex hex, float alpha) {
    const glm::vec3 c = art::Linear(hex);
    return {c, alpha};
}

engine::Object& Show(engine::Object& parent, const char* name, art::ModelBuilder& b,
                     std::shared_ptr<const engine::Material> material) {
    engine::Object& object = parent.AddChild(name);
    object.AddComponent<engine::MeshRenderer>(b.Finish(name), std::move(material));
    return object;
}

// A dome of stacked rings over the whole town: a bright band of light where it meets the ground, and a clear
// cap over the roofs, so that the city still reads through it.
engine::Object& Dome(engine::Object& parent) {
    art::ModelBuilder band(5), cap(6);
    for (int course = 0; course < kDomeCourses; ++course) {
        const float t0 = float(course) / kDomeCourses, t1 = float(course + 1) / kDomeCourses;
        const float r0 = kDomeRadius * std::cos(t0 * glm::half_pi<float>());
        const float r1 = kDomeRadius * std::cos(t1 * glm::half_pi<float>());
        const float y0 = kDomeHeight * std::sin(t0 * glm::half_pi<float>());
        const float y1 = kDomeHeight * std::sin(t1 * glm::half_pi<float>());
        art::ModelBuilder& b = course < kDomeBandCourses ? band : cap;
        b.Cylinder({0.0f, y0, 0.0f}, r0, std::max(r1, 0.3f), y1 - y0, kDomeSides,
                   glm::mix(art::Linear(art::colors::Dome), glm::vec3(1.0f), course < kDomeBandCourses ? 0.5f : 0.0f));
    }
    auto glass = [](float alpha) {
        auto material = std::make_shared<engine::Material>();
        material->color = {1.0f, 1.0f, 1.0f, alpha};
        material->transparent = true;
        return material;
    };
    engine::Object& dome = parent.AddChild("Shield Dome");
    dome.SetLocalPosition({0.0f, -art::city_layout::kTownDrop, 0.0f});
    Show(dome, "Shield Band", band, glass(0.28f));
    Show(dome, "Shield Cap", cap, glass(0.035f));
    return dome;
}

// Braziers round the keep, burning: the city is under attack.
engine::Object& Braziers(engine::Object& parent) {
    art::ModelBuilder b(9);
    constexpr int kCount = 6;
    for (int i = 0; i < kCount; ++i) {
        const float angle = glm::two_pi<float>() * float(i) / kCount + 0.3f;
        const glm::vec3 at{std::cos(angle) * 16.0f, 0.0f, std::sin(angle) * 16.0f};
        b.Place(at, angle, 1.0f, [&] {
            b.Cylinder({0.0f, 0.0f, 0.0f}, 0.35f, 0.25f, 1.6f, 6, art::Linear(art::colors::DarkStone));
            b.Cylinder({0.0f, 1.6f, 0.0f}, 0.45f, 0.7f, 0.5f, 8, art::Linear(art::colors::DarkStone));
            b.Unlit([&] {
                b.Cylinder({0.0f, 2.05f, 0.0f}, 0.55f, 0.05f, 1.4f, 6, art::Linear(art::colors::Fire));
                b.Cylinder({0.0f, 2.1f, 0.0f}, 0.3f, 0.02f, 0.9f, 5, art::Linear(art::colors::FireCore));
            });
        });
    }
    return Show(parent, "Alarm Braziers", b, std::make_shared<engine::Material>());
}

// A thin sheet over the river that tints its water.
std::shared_ptr<engine::Material> RiverSheen(engine::Object& parent) {
    art::ModelBuilder b(3);
    const auto& river = art::city_layout::kRiver;
    const float half = art::city_layout::kRiverWidth / 2.0f - kSheenInset;
    const float y = -art::city_layout::kTownDrop - 0.45f + kSheenLift;
    for (std::size_t i = 0; i + 1 < river.size(); ++i) {
        const glm::vec2 a = river[i], c = river[i + 1];
        const glm::vec2 d = glm::normalize(c - a), across{-d.y, d.x};
        const glm::vec2 pa = a - d * half, pc = c + d * half;  // overlapping ends: no gaps at the bends
        const glm::vec3 quad[4] = {{pa.x - across.x * half, y, pa.y - across.y * half},
                                   {pc.x - across.x * half, y, pc.y - across.y * half},
                                   {pc.x + across.x * half, y, pc.y + across.y * half},
                                   {pa.x + across.x * half, y, pa.y + across.y * half}};
        b.Face(quad, glm::vec3(1.0f), {0.0f, -1.0f, 0.0f}, 0.0f);
    }
    auto sheen = std::make_shared<engine::Material>();
    sheen->transparent = true;
    sheen->color = {1.0f, 1.0f, 1.0f, 0.0f};
    engine::Object& object = Show(parent, "River Sheen", b, sheen);
    object.Require<engine::MeshRenderer>().castShadows = false;
    return sheen;
}

}  // namespace

void BuildPeaceShieldAmbience(engine::Scene& scene, PeaceShieldManager& ambience) {
    // Under the city, so that it goes with the city when the map is shown.
    engine::Object* city = scene.FindRoot("Castle City");
    engine::Object& root =
        city != nullptr ? city->AddChild("Peace Shield Ambience") : scene.CreateRoot("Peace Shield Ambience");
    engine::Object& dome = Dome(root);
    engine::Object& braziers = Braziers(root);
    dome.SetActive(false);
    braziers.SetActive(false);
    ambience.waterMaterial = RiverSheen(root);

    // Off keeps its defaults: the city as built, under its own sun, the sheen clear.
    ambience.waterDirColorPeaceShieldOn = {glm::vec3(0.94f, 0.97f, 1.0f), Tint(art::colors::Dome, 0.45f), dome};
    ambience.waterDirColorOnBeingAttacked = {glm::vec3(1.0f, 0.72f, 0.56f), Tint(0x8E1E18, 0.5f), braziers};
}

}  // namespace world
