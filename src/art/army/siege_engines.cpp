// The four siege engines, from the levy's ram to the knights' tower. Rank shows in the wood and its fittings:
// raw planks and rope, dark timber under hides, iron bands, gilt and banners.
#include <cmath>

#include "art/army/army_recipes.h"

namespace art::army_recipes {
namespace {

constexpr float kPi = 3.14159265358979f;

// A pennant on a pole standing at `foot`, `height` tall, its cloth streaming along +x.
void Pennant(ModelBuilder& b, glm::vec3 foot, float height, Color cloth, const WoodLook& look) {
    b.Beam(foot, foot + glm::vec3(0, height, 0), 0.04f, look.dark);
    const glm::vec3 top = foot + glm::vec3(0, height - 0.02f, 0);
    const glm::vec3 front[] = {top, top + glm::vec3(0.42f, -0.12f, 0), top + glm::vec3(0, -0.3f, 0)};
    const glm::vec3 back[] = {front[0] + glm::vec3(0, 0, 0.015f), front[1] + glm::vec3(0, 0, 0.015f),
                              front[2] + glm::vec3(0, 0, 0.015f)};
    b.Loft(std::span<const glm::vec3>(front), std::span<const glm::vec3>(back), cloth);
    if (look.gilt) b.Blob(foot + glm::vec3(0, height + 0.04f, 0), glm::vec3(0.05f), Linear(colors::Gilt), 0, 0.0f);
}

// Four wheels under a frame `width` wide and `length` long, and the two beams they carry.
void Chassis(ModelBuilder& b, float width, float length, float wheel, const WoodLook& look) {
    for (const float z : {-length / 2 + 0.25f, length / 2 - 0.25f}) {
        for (const float s : {-1.0f, 1.0f}) Wheel(b, {s * (width / 2 + 0.06f), wheel, z}, wheel, look);
        b.Beam({-width / 2 - 0.1f, wheel, z}, {width / 2 + 0.1f, wheel, z}, 0.06f, look.fittings);  // axle
    }
    for (const float s : {-1.0f, 1.0f}) {
        b.Box({s * (width / 2 - 0.06f), wheel - 0.06f, 0}, {0.12f, 0.14f, length}, look.wood);
    }
    for (const float z : {-length / 2 + 0.05f, length / 2 - 0.05f}) {
        b.Box({0, wheel - 0.06f, z}, {width, 0.14f, 0.12f}, look.wood);
    }
}

}  // namespace

WoodLook TierWood(int tier) {
    switch (tier) {
        case 1:
            return {Linear(colors::Plank), Linear(0x8A6238), Linear(0x7A6A50), Linear(colors::Wheat), false};
        case 2:
            return {Linear(0x9C6E40), Linear(colors::Timber), Linear(0x5A4A3A), Linear(0xB08A62), false};
        case 3:
            return {Linear(0x8A5E36), Linear(colors::Timber), Linear(0x4A4E58), Linear(colors::Royal), false};
        default:
            return {Linear(0x7E5430), Linear(0x4A2E1C), Linear(colors::Gilt), Linear(colors::Royal), true};
    }
}

void Wheel(ModelBuilder& b, glm::vec3 hub, float radius, const WoodLook& look) {
    b.At(
        hub, 0.0f, 1.0f,
        [&] {
            b.Cylinder({0, -0.05f, 0}, radius, radius, 0.1f, 10, look.wood);
            b.Cylinder({0, -0.07f, 0}, radius * 0.28f, radius * 0.28f, 0.14f, 6, look.fittings);
        },
        0.0f, kPi / 2);
}

void BatteringRam(ModelBuilder& b) {
    const WoodLook look = TierWood(1);
    Chassis(b, 1.1f, 2.2f, 0.3f, look);
    // Four posts carry a thatched roof; the ram hangs under it on ropes.
    for (const float s : {-1.0f, 1.0f}) {
        for (const float z : {-0.9f, 0.9f}) b.Box({s * 0.5f, 0.36f, z}, {0.1f, 0.92f, 0.1f}, look.wood);
    }
    const glm::vec3 eaves[] = {
        {-0.72f, 1.24f, -1.15f}, {0.72f, 1.24f, -1.15f}, {0.72f, 1.24f, 1.15f}, {-0.72f, 1.24f, 1.15f}};
    const glm::vec3 ridge[] = {
        {-0.05f, 1.8f, -1.15f}, {0.05f, 1.8f, -1.15f}, {0.05f, 1.8f, 1.15f}, {-0.05f, 1.8f, 1.15f}};
    b.Loft(std::span<const glm::vec3>(eaves), std::span<const glm::vec3>(ridge), look.cloth);
    const glm::vec3 back{0, 0.78f, -1.05f}, head{0, 0.78f, 1.35f};
    b.Beam(back, head, 0.26f, look.dark, 0.22f);
    b.Beam(head, head + glm::vec3(0, 0, 0.16f), 0.3f, Linear(0x4A4E58), 0.2f);  // the iron head
    for (const float z : {-0.6f, 0.7f}) b.Beam({0, 0.9f, z}, {0, 1.5f, z}, 0.025f, look.fittings);
}

void Catapult(ModelBuilder& b) {
    const WoodLook look = TierWood(2);
    Chassis(b, 1.2f, 1.9f, 0.3f, look);
    // Two uprights and a padded crossbar stop the arm; a twisted skein of hide throws it.
    for (const float s : {-1.0f, 1.0f}) b.Beam({s * 0.5f, 0.36f, 0.25f}, {s * 0.45f, 1.35f, 0.35f}, 0.12f, look.wood);
    b.Beam({-0.55f, 1.3f, 0.35f}, {0.55f, 1.3f, 0.35f}, 0.14f, look.dark);
    b.Beam({-0.3f, 1.32f, 0.42f}, {0.3f, 1.32f, 0.42f}, 0.1f, look.cloth);      // padding
    b.Beam({-0.55f, 0.45f, -0.45f}, {0.55f, 0.45f, -0.45f}, 0.2f, look.cloth);  // the skein
    const glm::vec3 pivot{0, 0.46f, -0.45f}, end{0, 1.75f, 0.25f};
    b.Beam(pivot, end, 0.12f, look.wood, 0.09f);
    b.At(
        end, 0.0f, 1.0f,
        [&] {
            b.Cylinder({0, -0.05f, 0}, 0.2f, 0.26f, 0.16f, 8, look.dark);
            b.Blob({0, 0.14f, 0}, glm::vec3(0.15f), Linear(colors::Rock), 0, 0.25f);  // the stone
        },
        -0.5f);
}

void Trebuchet(ModelBuilder& b) {
    const WoodLook look = TierWood(3);
    // A long sled, an A-frame each side, the arm on its axle, an iron-banded counterweight.
    for (const float s : {-1.0f, 1.0f}) {
        b.Box({s * 0.5f, 0, 0}, {0.16f, 0.16f, 2.0f}, look.wood);
        b.Beam({s * 0.5f, 0.12f, -0.75f}, {s * 0.45f, 1.72f, 0.0f}, 0.12f, look.wood);
        b.Beam({s * 0.5f, 0.12f, 0.75f}, {s * 0.45f, 1.72f, 0.0f}, 0.12f, look.wood);
        b.Beam({s * 0.5f, 0.7f, -0.48f}, {s * 0.5f, 0.7f, 0.48f}, 0.08f, look.dark);
    }
    for (const float z : {-0.9f, 0.9f}) b.Box({0, 0.02f, z}, {1.16f, 0.14f, 0.14f}, look.wood);
    const glm::vec3 axle{0, 1.72f, 0.0f};
    b.Beam(axle + glm::vec3(-0.6f, 0, 0), axle + glm::vec3(0.6f, 0, 0), 0.08f, look.fittings);
    const glm::vec3 longEnd = axle + glm::vec3(0, 0.75f, -1.3f), shortEnd = axle + glm::vec3(0, -0.3f, 0.45f);
    b.Beam(longEnd, shortEnd, 0.09f, look.dark, 0.14f);
    b.At(shortEnd + glm::vec3(0, -0.62f, 0.05f), 0.0f, 1.0f, [&] {
        b.Box({0, 0, 0}, {0.55f, 0.5f, 0.5f}, look.wood, 0.85f);
        for (const float y : {0.1f, 0.36f}) b.Box({0, y, 0}, {0.57f, 0.06f, 0.52f}, look.fittings, 0.95f);
    });
    b.Beam(shortEnd, shortEnd + glm::vec3(0, -0.14f, 0.05f), 0.04f, look.fittings);
    // The sling hangs from the long end with its stone.
    const glm::vec3 pouch = longEnd + glm::vec3(0, -0.8f, -0.15f);
    b.Beam(longEnd, pouch, 0.02f, Linear(0x5C3F28));
    b.Blob(pouch, glm::vec3(0.13f), Linear(colors::Rock), 0, 0.25f);
    Pennant(b, axle + glm::vec3(0.45f, 0.0f, 0.0f), 0.55f, look.cloth, look);
}

void SiegeTower(ModelBuilder& b) {
    const WoodLook look = TierWood(4);
    Chassis(b, 1.2f, 1.3f, 0.26f, look);
    const Color hide = Linear(0xB08A62);
    // Three storeys of planks under hides, narrowing upward, each with a gilt-capped ledge.
    const float floors[] = {0.32f, 1.05f, 1.75f, 2.35f};
    for (int i = 0; i < 3; ++i) {
        const float w0 = 1.2f - 0.12f * float(i), w1 = 1.2f - 0.12f * float(i + 1);
        b.Box({0, floors[i], 0}, {w0, floors[i + 1] - floors[i], w0}, i == 1 ? hide : look.wood, w1 / w0);
        b.Box({0, floors[i + 1] - 0.05f, 0}, {w1 + 0.06f, 0.06f, w1 + 0.06f}, look.fittings);
        for (const float s : {-1.0f, 1.0f}) {
            b.Box({s * (w0 / 2 - 0.04f), floors[i], w0 / 2 - 0.04f}, {0.08f, floors[i + 1] - floors[i], 0.08f},
                  look.dark);
        }
    }
    // Battlements on top, the drawbridge raised against the front, a banner over all.
    for (const float s : {-0.35f, 0.0f, 0.35f}) {
        for (const float z : {-0.38f, 0.38f}) b.Box({s, 2.35f, z}, {0.16f, 0.14f, 0.08f}, look.wood);
    }
    b.At(
        {0, 1.78f, 0.5f}, 0.0f, 1.0f,
        [&] {
            b.Box({0, 0, 0}, {0.7f, 0.62f, 0.06f}, look.dark);
            b.Box({0, 0.55f, 0.01f}, {0.72f, 0.05f, 0.07f}, look.fittings);
        },
        -0.18f);
    Pennant(b, {0.0f, 2.35f, -0.2f}, 0.45f, look.cloth, look);
}

}  // namespace art::army_recipes
