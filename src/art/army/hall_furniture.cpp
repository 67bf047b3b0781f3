// What furnishes the barracks hall: a long table with its benches, weapon racks and shields on the walls, straw
// targets, a red rug up the middle, banners over the type boards and torches on the posts.
#include <cmath>

#include "art/army/hall_parts.h"
#include "art/model/figure_parts.h"

namespace art::hall {
namespace {

// Shields and targets are modelled flat with their axis up; a quarter turn, kPi / 2, stands their
// faces upright, and the yaw points them into the room.
constexpr float kPi = 3.14159265358979f;

// The torches' places: on the side posts and beside the tier wall.
constexpr glm::vec3 kTorches[] = {{-6.55f, 3.1f, -6.0f}, {-6.55f, 3.1f, -2.0f}, {-6.55f, 3.1f, 2.0f},
                                  {6.55f, 3.1f, -6.0f},  {6.55f, 3.1f, 2.0f},   {15.1f, 3.2f, 0.6f},
                                  {15.1f, 3.2f, -6.6f}};

// `at` is the floor point under the bench's middle, and the bench runs along z. A Box is placed by
// the middle of its base, so the seat at 0.42 rests on legs 0.42 high.
void Bench(ModelBuilder& b, glm::vec3 at, float length) {
    const Color plank = Linear(colors::Plank), timber = Linear(colors::Timber);
    b.Box(at + glm::vec3(0, 0.42f, 0), {0.36f, 0.07f, length}, plank);
    for (const float z : {-length / 2 + 0.25f, length / 2 - 0.25f})
        b.Box(at + glm::vec3(0, 0, z), {0.3f, 0.42f, 0.08f}, timber);
}

void Table(ModelBuilder& b, glm::vec3 at, float length) {
    const Color plank = Linear(colors::Plank), timber = Linear(colors::Timber);
    b.Box(at + glm::vec3(0, 0.74f, 0), {0.9f, 0.08f, length}, plank);
    for (const float z : {-length / 2 + 0.3f, length / 2 - 0.3f})
        b.Box(at + glm::vec3(0, 0, z), {0.7f, 0.74f, 0.1f}, timber);
    // Tankards and a loaf.
    for (int i = 0; i < 4; ++i) {
        // The tankards stand on the table's upper face, 0.74 + 0.08 = 0.82. Their 1.2 step is
        // fixed: with length 6 they fall at z -2.2, -1.0, 0.2 and 1.4, but a table under 4.4 m
        // would leave the last one past its end.
        b.Cylinder(at + glm::vec3(0.2f * (i % 2 == 0 ? -1.0f : 1.0f), 0.82f, -length / 2 + 0.8f + 1.2f * float(i)),
                   0.06f, 0.055f, 0.14f, 6, Linear(0x8A6440));
    }
    b.Blob(at + glm::vec3(0, 0.88f, 0.4f), {0.16f, 0.07f, 0.1f}, Linear(0xD09A58), 0, 0.1f);
}

void WeaponRack(ModelBuilder& b, glm::vec3 at) {
    const Color timber = Linear(colors::Timber);
    b.Box(at + glm::vec3(0, 0, 0), {0.5f, 0.12f, 2.2f}, timber);
    b.Box(at + glm::vec3(0, 1.5f, 0), {0.5f, 0.1f, 2.2f}, timber);
    for (const float z : {-1.05f, 1.05f}) b.Box(at + glm::vec3(0, 0, z), {0.12f, 1.6f, 0.12f}, timber);
    for (int i = 0; i < 6; ++i) {
        const float z = -0.8f + 0.32f * float(i);
        // The spears fill z -0.8 to 0.8, inside the uprights at 1.05, and lean a little towards
        // +x, which is the wall's side for the racks at x 6.45.
        Spear(b, at + glm::vec3(0.05f, 0.8f, z), {0.12f, 1.0f, 0.0f}, 2.3f, false);
    }
}

void WallShield(ModelBuilder& b, glm::vec3 at, float yaw, Hex color) {
    b.At(
        at, yaw, 1.0f,
        [&] {
            b.Cylinder({0, 0, 0}, 0.42f, 0.4f, 0.06f, 12, Linear(color));
            b.Cylinder({0, 0.06f, 0}, 0.1f, 0.06f, 0.06f, 8, Linear(0xA9B1BC));
            b.Box({0, 0.02f, 0}, {0.08f, 0.05f, 0.78f}, Linear(colors::Gilt));
        },
        kPi / 2);
}

void Target(ModelBuilder& b, glm::vec3 at, float yaw) {
    b.At(at, yaw, 1.0f, [&] {
        const Color timber = Linear(colors::Timber);
        b.Beam({-0.4f, 0, -0.25f}, {0, 1.7f, 0.05f}, 0.07f, timber);
        b.Beam({0.4f, 0, -0.25f}, {0, 1.7f, 0.05f}, 0.07f, timber);
        b.Beam({0, 0, -0.55f}, {0, 1.6f, -0.05f}, 0.07f, timber);
        b.At(
            {0, 1.2f, 0.08f}, 0.0f, 1.0f,
            [&] {
                const Hex rings[] = {colors::Wheat, colors::Plaster, colors::War, colors::Plaster, colors::War};
                // Each ring is 0.11 smaller than the one before and lies 0.012 higher, so the
                // bands from radius 0.55 down to 0.11 all show; on one level their faces would
                // coincide and flicker.
                for (int i = 0; i < 5; ++i) {
                    const float r = 0.55f - 0.11f * float(i);
                    b.Cylinder({0, 0.012f * float(i), 0}, r, r, 0.1f, 14, Linear(rings[i]));
                }
            },
            kPi / 2);
    });
}

}  // namespace

void Furniture(ModelBuilder& b) {
    // The rug up the middle, gilt at its edges.
    b.Box({0, 0.0f, -1.0f}, {2.6f, 0.02f, 13.0f}, Linear(0x8E2E28));
    // Raised by 0.005, the strips end at 0.025, just over the rug's 0.02, so the two faces don't
    // flicker against each other.
    for (const float s : {-1.0f, 1.0f}) b.Box({s * 1.2f, 0.005f, -1.0f}, {0.12f, 0.02f, 13.0f}, Linear(colors::Gilt));
    Table(b, {-4.4f, 0, 1.0f}, 6.0f);
    Bench(b, {-5.3f, 0, 1.0f}, 5.6f);
    Bench(b, {-3.5f, 0, 1.0f}, 5.6f);
    WeaponRack(b, {6.45f, 0, 4.2f});
    WeaponRack(b, {6.45f, 0, -6.0f});
    const Hex shields[] = {colors::Royal, colors::War, colors::Civic, colors::Royal};
    // The count must not pass the four entries of `shields`; the armoury's row below reuses the
    // first three.
    for (int i = 0; i < 4; ++i) WallShield(b, {-6.95f, 3.9f, -5.0f + 3.0f * float(i)}, kPi / 2, shields[i]);
    Target(b, {4.4f, 0, 1.8f}, -0.5f);
    Target(b, {3.4f, 0, -0.6f}, -0.3f);
    // Crates and a barrel by the armoury door, and a rack of shields in the armoury.
    b.Box({5.9f, 0, -0.9f}, {0.8f, 0.8f, 0.8f}, Linear(colors::Plank));
    b.Box({5.9f, 0.8f, -0.9f}, {0.6f, 0.6f, 0.6f}, Linear(0x9C6E40));
    for (int i = 0; i < 3; ++i) WallShield(b, {9.0f + 2.0f * float(i), 3.6f, kArmouryFront - 0.25f}, kPi, shields[i]);
    WeaponRack(b, {12.0f, 0, kArmouryBack + 0.5f});
    const Color iron = Linear(0x3C3F48);
    for (const glm::vec3& at : kTorches) {
        // The sign of x picks the side the bracket reaches to: a torch at x -6.55 gets an arm from
        // -6.9, in the left posts, and one at 15.1 an arm from 15.45, by the tier wall.
        const float side = at.x > 14.0f ? 1.0f : (at.x > 0 ? 1.0f : -1.0f);
        const glm::vec3 wall = at.x > 14.0f ? glm::vec3(0.35f, -0.25f, 0) : glm::vec3(side * 0.35f, -0.25f, 0);
        b.Beam(at + wall, at, 0.05f, iron);
        b.Cylinder(at + glm::vec3(0, -0.05f, 0), 0.07f, 0.12f, 0.14f, 6, iron);
    }
}

void TorchFlames(ModelBuilder& b) {
    b.Unlit([&] {
        for (const glm::vec3& at : kTorches) {
            // Walks the same list as the brackets, so a torch that is moved there keeps its flame.
            // The cone starts at 0.08, just inside the cup's rim at -0.05 + 0.14 = 0.09.
            b.Cylinder(at + glm::vec3(0, 0.08f, 0), 0.12f, 0.0f, 0.42f, 5, Linear(colors::Fire));
            b.Cylinder(at + glm::vec3(0, 0.08f, 0), 0.07f, 0.0f, 0.26f, 5, Linear(colors::FireCore));
        }
    });
}

void Banner(ModelBuilder& b, glm::vec3 top, Hex color) {
    const Color cloth = Linear(color), gilt = Linear(colors::Gilt);
    b.Beam(top + glm::vec3(-0.7f, 0, 0), top + glm::vec3(0.7f, 0, 0), 0.06f, gilt);
    b.Box(top + glm::vec3(0, -0.9f, 0), {1.1f, 0.9f, 0.04f}, cloth);
    // A swallowtail below, and a gilt band across.
    const glm::vec3 tail[] = {top + glm::vec3(-0.55f, -0.9f, 0), top + glm::vec3(0.55f, -0.9f, 0),
                              top + glm::vec3(0.55f, -1.25f, 0), top + glm::vec3(0, -1.02f, 0),
                              top + glm::vec3(-0.55f, -1.25f, 0)};
    glm::vec3 back[5];
    // Loft joins the two outlines point by point, so `back` must keep the order and count of
    // `tail`.
    for (int i = 0; i < 5; ++i) back[i] = tail[i] + glm::vec3(0, 0, 0.04f);
    b.Loft(std::span<const glm::vec3>(tail), std::span<const glm::vec3>(back), cloth);
    // A little wider and thicker than the cloth and shifted 0.01 towards +z, so the band stands
    // out on the front while its back stays inside the cloth.
    b.Box(top + glm::vec3(0, -0.35f, 0.01f), {1.12f, 0.08f, 0.045f}, gilt);
}

}  // namespace art::hall
