// The five monsters of the map, each on its trodden ground, each a silhouette of its own: the hooded angel with
// its wings and scythe, the jackal-headed Anubis in gold, the burning rock giant, the horned bull-man with his
// axe, and the hunched wolf.
#include <array>
#include <cmath>

#include "art/kingdom/map_model_kit.h"
#include "art/model/creature_parts.h"
#include "art/model/prop_parts.h"

namespace art::kingdom {
namespace {

// Monsters stand larger than a cell's things: a beast fills its cell and looms over the sites round it.
constexpr float kMonsterScale = 1.6f;

void AngelOfDeathShape(ModelBuilder& b) {
    const Color robe = Linear(0x2B2238), robeLight = Linear(0x4A3A5E), bone = Linear(0xE8E0C8);
    Lair(b, 3.0f, 0x6E5E78);
    for (const float x : {-2.0f, 2.1f}) {  // leaning tombstones
        b.At({x, 0, -1.4f}, x * 0.1f, 1.0f, [&] {
            b.Box({0, 0, 0}, {0.7f, 1.0f, 0.22f}, Linear(colors::Rock));
            b.Cylinder({0, 1.0f, 0}, 0.35f, 0.3f, 0.22f, 6, Linear(colors::Rock));
        });
    }
    // The robe floats: a tattered cone, wider at the hem, and the hood.
    b.Cylinder({0, 0.5f, 0}, 1.25f, 0.55f, 3.0f, 8, robe, nullptr, 0.08f);
    for (int i = 0; i < 8; ++i) {
        const float a = i * 0.785f;
        b.Beam({std::sin(a) * 1.1f, 0.6f, std::cos(a) * 1.1f}, {std::sin(a) * 1.35f, 0.15f, std::cos(a) * 1.35f}, 0.35f,
               robe * 0.9f, 0.05f);
    }
    b.Blob({0, 3.75f, 0.05f}, {0.75f, 0.8f, 0.75f}, robe, 1, 0.08f, &robeLight);
    b.Blob({0, 3.7f, 0.42f}, {0.45f, 0.5f, 0.32f}, Linear(0x0E0A14), 0, 0.05f);
    GlowingEyes(b, {0, 3.78f, 0.72f}, 0.32f, 0.09f, 0x9FF4FF);
    const std::array<glm::vec3, 4> tail = {
        glm::vec3{0, 0.6f, -0.9f}, {0.2f, 0.3f, -1.6f}, {0.1f, 0.1f, -2.2f}, {-0.2f, 0.05f, -2.6f}};
    Tail(b, tail, 0.6f, robe);
    // Bony arms; the right holds the scythe's shaft, its blade curving forward over the head.
    Limb(b, {0.75f, 3.1f, 0.1f}, {1.15f, 2.4f, 0.5f}, {1.05f, 2.3f, 1.0f}, 0.28f, robe);
    Limb(b, {-0.75f, 3.1f, 0.1f}, {-1.1f, 2.6f, 0.6f}, {-0.7f, 2.9f, 1.0f}, 0.28f, robe);
    b.Blob({-0.7f, 2.9f, 1.05f}, glm::vec3(0.16f), bone, 0, 0.1f);
    const Color shaft = Linear(0x3A2A22), blade = Linear(0xD8DEE6);
    b.Beam({1.0f, 0.3f, 1.1f}, {1.15f, 5.6f, 0.9f}, 0.12f, shaft);
    b.Blob({1.05f, 2.3f, 1.05f}, glm::vec3(0.16f), bone, 0, 0.1f);
    glm::vec3 previous{1.15f, 5.5f, 0.9f};
    for (int i = 1; i <= 5; ++i) {
        const float t = i / 5.0f;
        const glm::vec3 next{1.15f - t * 2.1f, 5.5f + std::sin(t * 2.4f) * 0.6f - t * 0.4f, 0.9f + t * 0.4f};
        b.Beam(previous, next, 0.32f * (1.1f - t), blade, 0.32f * (1.1f - t - 0.2f));
        previous = next;
    }
    const Color wingBone = Linear(0x5A4E66), membrane = Linear(0x3B2F4A);
    for (const float side : {-1.0f, 1.0f}) Wing(b, {side * 0.5f, 3.3f, -0.35f}, side, 2.8f, wingBone, membrane);
}

void AnubisShape(ModelBuilder& b) {
    const Color skin = Linear(0x2A2634), skinHigh = Linear(0x4A4458), gold = Linear(colors::Gilt);
    const Color linen = Linear(colors::Plaster), blue = Linear(colors::Royal);
    Lair(b, 3.0f, colors::Sand);
    for (const float x : {-2.2f, 2.2f}) {  // two small obelisks
        b.Box({x, 0, -1.5f}, {0.5f, 2.2f, 0.5f}, Linear(0xD9C48C), 0.6f);
        b.Box({x, 2.2f, -1.5f}, {0.3f, 0.35f, 0.3f}, gold, 0.1f);
    }
    // Legs, the kilt with its gold belt, the torso with a broad collar.
    for (const float side : {-1.0f, 1.0f}) {
        Limb(b, {side * 0.35f, 2.1f, 0}, {side * 0.42f, 1.1f, 0.15f}, {side * 0.4f, 0.15f, 0}, 0.36f, skin);
        b.Box({side * 0.4f, 0, 0.1f}, {0.3f, 0.15f, 0.55f}, gold);
    }
    b.Cylinder({0, 1.55f, 0}, 0.8f, 0.55f, 0.75f, 8, linen);
    b.Cylinder({0, 2.2f, 0}, 0.56f, 0.56f, 0.16f, 8, gold);
    b.Blob({0, 2.9f, 0}, {0.72f, 0.75f, 0.48f}, skin, 1, 0.06f, &skinHigh);
    b.Cylinder({0, 3.3f, 0}, 0.62f, 0.36f, 0.3f, 10, gold);
    b.Cylinder({0, 3.38f, 0}, 0.55f, 0.34f, 0.12f, 10, blue);
    // Arms with gold bracers; the right holds a tall staff.
    Limb(b, {0.72f, 3.2f, 0}, {0.95f, 2.5f, 0.3f}, {0.85f, 2.1f, 0.75f}, 0.26f, skin);
    Limb(b, {-0.72f, 3.2f, 0}, {-0.98f, 2.5f, 0.1f}, {-0.9f, 1.9f, 0.2f}, 0.26f, skin);
    b.Cylinder({0.92f, 2.45f, 0.35f}, 0.16f, 0.16f, 0.22f, 6, gold);
    b.Beam({0.85f, 0.05f, 0.75f}, {0.85f, 4.8f, 0.75f}, 0.1f, gold);
    b.Beam({0.85f, 4.8f, 0.75f}, {0.85f, 5.0f, 1.05f}, 0.14f, gold, 0.06f);
    // The jackal's head: a long snout, tall pointed ears.
    b.Blob({0, 3.95f, 0.05f}, {0.38f, 0.38f, 0.42f}, skin, 0, 0.05f, &skinHigh);
    b.Beam({0, 3.9f, 0.3f}, {0, 3.75f, 0.95f}, 0.34f, skin, 0.14f);
    b.Box({0, 3.72f, 0.9f}, {0.1f, 0.08f, 0.1f}, Linear(colors::Dark));
    for (const float side : {-1.0f, 1.0f}) {
        b.Beam({side * 0.2f, 4.2f, -0.05f}, {side * 0.3f, 4.95f, -0.15f}, 0.24f, skin, 0.02f);
        b.Beam({side * 0.2f, 4.25f, 0.0f}, {side * 0.28f, 4.8f, -0.08f}, 0.1f, gold, 0.01f);
    }
    GlowingEyes(b, {0, 4.02f, 0.38f}, 0.3f, 0.06f, 0xFFD070);
}

void FireMonsterShape(ModelBuilder& b) {
    const Color rock = Linear(0x4A3A36), rockHigh = Linear(0x7A5A4A), lava = Linear(colors::Fire);
    Lair(b, 3.0f, 0x4A4040);
    b.Unlit([&] { b.Cylinder({1.6f, 0.07f, 1.3f}, 0.8f, 0.75f, 0.05f, 8, lava); });
    // Legs of stacked boulders, a huge chest, long arms ending in fists; cracks and fire where the heat breaks out.
    for (const float side : {-1.0f, 1.0f}) {
        b.Blob({side * 0.7f, 0.55f, 0}, {0.6f, 0.6f, 0.6f}, rock, 0, 0.25f, &rockHigh);
        b.Blob({side * 0.75f, 1.45f, 0}, {0.55f, 0.6f, 0.55f}, rock, 0, 0.25f, &rockHigh);
    }
    b.Blob({0, 2.9f, 0}, {1.45f, 1.2f, 1.0f}, rock, 1, 0.2f, &rockHigh);
    for (const float side : {-1.0f, 1.0f}) {
        b.Blob({side * 1.55f, 3.4f, 0}, {0.7f, 0.6f, 0.65f}, rock, 0, 0.25f, &rockHigh);
        Limb(b, {side * 1.6f, 3.2f, 0.1f}, {side * 1.9f, 2.2f, 0.5f}, {side * 1.8f, 1.2f, 0.7f}, 0.55f, rock);
        b.Blob({side * 1.8f, 1.0f, 0.75f}, {0.5f, 0.48f, 0.5f}, rock, 0, 0.25f, &rockHigh);
        Fire(b, {side * 1.55f, 3.85f, 0}, 1.3f);
    }
    b.Blob({0, 4.25f, 0.2f}, {0.55f, 0.5f, 0.55f}, rock, 0, 0.2f, &rockHigh);
    GlowingEyes(b, {0, 4.3f, 0.7f}, 0.34f, 0.1f, 0xFFE07A);
    b.Unlit([&] {
        const glm::vec3 cracks[] = {{0.3f, 3.1f, 0.95f}, {-0.5f, 2.6f, 0.9f}, {0.6f, 2.3f, 0.8f}, {-0.2f, 3.5f, 0.85f}};
        for (const glm::vec3& at : cracks) b.Blob(at, {0.22f, 0.12f, 0.1f}, lava, 0, 0.3f);
    });
    Fire(b, {0, 4.6f, 0.1f}, 2.0f);
}

void MinotaurShape(ModelBuilder& b) {
    const Color fur = Linear(0x6B4226), furHigh = Linear(0x9A6A44), muzzle = Linear(0xB08A6A);
    const Color horn = Linear(0xEFE2C0), steel = Linear(0xB8C0C8), cloth = Linear(colors::War);
    Lair(b, 3.0f, 0x8F7A58);
    for (const float side : {-1.0f, 1.0f}) {
        Limb(b, {side * 0.5f, 2.0f, 0}, {side * 0.6f, 1.05f, 0.3f}, {side * 0.55f, 0.2f, 0}, 0.5f, fur);
        b.Box({side * 0.55f, 0, 0.05f}, {0.42f, 0.25f, 0.5f}, Linear(colors::Dark));
    }
    b.Cylinder({0, 1.65f, 0}, 0.9f, 0.75f, 0.6f, 8, cloth);
    b.Blob({0, 2.95f, 0}, {1.15f, 1.05f, 0.8f}, fur, 1, 0.08f, &furHigh);
    for (const float side : {-1.0f, 1.0f}) {
        b.Blob({side * 1.05f, 3.5f, 0}, {0.55f, 0.45f, 0.5f}, fur, 0, 0.1f, &furHigh);
        Limb(b, {side * 1.1f, 3.4f, 0}, {side * 1.45f, 2.5f, 0.35f}, {side * 1.3f, 1.9f, 0.8f}, 0.42f, fur);
    }
    // The bull's head: a heavy brow, a pale muzzle with a gold ring, horns sweeping out and up.
    b.Blob({0, 4.05f, 0.35f}, {0.55f, 0.55f, 0.6f}, fur, 0, 0.08f, &furHigh);
    b.Blob({0, 3.8f, 0.85f}, {0.38f, 0.3f, 0.32f}, muzzle, 0, 0.06f);
    b.Cylinder({0, 3.6f, 1.12f}, 0.12f, 0.12f, 0.05f, 8, Linear(colors::Gilt));
    for (const float side : {-1.0f, 1.0f}) {
        Horn(b, {side * 0.4f, 4.35f, 0.3f}, {side * 1.05f, 4.5f, 0.45f}, {side * 1.2f, 5.2f, 0.7f}, 0.3f, horn);
        b.Beam({side * 0.5f, 4.2f, 0.2f}, {side * 0.75f, 4.05f, 0.05f}, 0.16f, fur, 0.05f);
    }
    GlowingEyes(b, {0, 4.15f, 0.82f}, 0.46f, 0.07f, 0xFF5A3A);
    // A double-bladed axe, held upright in the right hand.
    b.Beam({1.3f, 0.4f, 0.85f}, {1.3f, 4.6f, 0.85f}, 0.14f, Linear(colors::Timber));
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 blade[4] = {{1.3f, 4.5f, 0.85f},
                                    {1.3f, 3.7f, 0.85f},
                                    {1.3f, 3.3f, 0.85f + side * 1.0f},
                                    {1.3f, 4.9f, 0.85f + side * 1.0f}};
        const glm::vec3 back[4] = {blade[0] + glm::vec3(0.1f, 0, 0), blade[1] + glm::vec3(0.1f, 0, 0),
                                   blade[2] + glm::vec3(0.1f, 0, 0), blade[3] + glm::vec3(0.1f, 0, 0)};
        b.Loft(blade, back, steel);
    }
}

void WerewolfShape(ModelBuilder& b) {
    const Color fur = Linear(0x6E6A70), back = Linear(0x45414A), light = Linear(0xA8A2A6);
    const Color claw = Linear(0xEDE4CC);
    // Trampled earth: monsters roam every land, and a green lair would stand out on sand or rock.
    Lair(b, 3.0f, 0x76664A);
    // Crooked hind legs, a hunched body leaning forward, long arms nearly to the ground.
    for (const float side : {-1.0f, 1.0f}) {
        Limb(b, {side * 0.55f, 1.7f, -0.5f}, {side * 0.65f, 0.9f, 0.1f}, {side * 0.6f, 0.2f, -0.4f}, 0.45f, fur);
        Claws(b, {side * 0.6f, 0.15f, -0.25f}, 0.4f, claw);
    }
    b.Blob({0, 2.2f, -0.6f}, {0.85f, 0.8f, 0.9f}, back, 1, 0.12f, &fur);
    b.Blob({0, 2.75f, 0.25f}, {1.0f, 0.85f, 0.85f}, back, 1, 0.12f, &light);
    for (const float side : {-1.0f, 1.0f}) {
        Limb(b, {side * 0.9f, 3.0f, 0.4f}, {side * 1.3f, 1.9f, 0.8f}, {side * 1.15f, 0.8f, 1.1f}, 0.38f, fur);
        Claws(b, {side * 1.15f, 0.75f, 1.2f}, 0.45f, claw);
    }
    // The wolf's head thrust forward: a long snout, pointed ears, bared teeth and yellow eyes.
    b.Blob({0, 3.3f, 0.95f}, {0.5f, 0.45f, 0.5f}, fur, 0, 0.1f, &light);
    b.Beam({0, 3.2f, 1.3f}, {0, 3.0f, 2.0f}, 0.4f, fur, 0.2f);
    b.Box({0, 2.78f, 1.45f}, {0.28f, 0.06f, 0.45f}, claw);
    b.Box({0, 2.97f, 2.0f}, {0.12f, 0.1f, 0.1f}, Linear(colors::Dark));
    for (const float side : {-1.0f, 1.0f})
        b.Beam({side * 0.25f, 3.6f, 0.8f}, {side * 0.35f, 4.2f, 0.6f}, 0.22f, back, 0.02f);
    GlowingEyes(b, {0, 3.4f, 1.35f}, 0.36f, 0.07f, 0xFFE04A);
    const std::array<glm::vec3, 4> tail = {
        glm::vec3{0, 1.9f, -1.3f}, {0.3f, 1.4f, -2.0f}, {0.5f, 0.9f, -2.3f}, {0.4f, 0.5f, -2.6f}};
    Tail(b, tail, 0.55f, fur);
}

}  // namespace

void AngelOfDeath(ModelBuilder& b) {
    b.At({0, 0, 0}, 0.0f, kMonsterScale, [&] { AngelOfDeathShape(b); });
}

void Anubis(ModelBuilder& b) {
    b.At({0, 0, 0}, 0.0f, kMonsterScale, [&] { AnubisShape(b); });
}

void FireMonster(ModelBuilder& b) {
    b.At({0, 0, 0}, 0.0f, kMonsterScale, [&] { FireMonsterShape(b); });
}

void Minotaur(ModelBuilder& b) {
    b.At({0, 0, 0}, 0.0f, kMonsterScale, [&] { MinotaurShape(b); });
}

void Werewolf(ModelBuilder& b) {
    b.At({0, 0, 0}, 0.0f, kMonsterScale, [&] { WerewolfShape(b); });
}

}  // namespace art::kingdom
