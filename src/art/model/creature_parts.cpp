/*
 * Shapes animal parts from tapering beams and rounded blobs. Where two beams meet, the first ends
 * at the thickness with which the second begins, so a change to one taper must be made in both.
 */
#include "art/model/creature_parts.h"

#include <cmath>

namespace art {

void Horn(ModelBuilder& b, glm::vec3 root, glm::vec3 bend, glm::vec3 tip, float thickness, Color color) {
    b.Beam(root, bend, thickness, color, thickness * 0.6f);
    b.Beam(bend, tip, thickness * 0.6f, color * 1.08f, 0.02f);
}

// Only x is multiplied by side, so the two wings mirror each other. With span 2 and side 1, the
// wrist lies (0.9, 0.7, -0.4) from the shoulder and the first fingertip (2.0, 1.2, -0.7).
void Wing(ModelBuilder& b, glm::vec3 shoulder, float side, float span, Color bone, Color membrane) {
    // The arm rises out and back; three fingers fan from its wrist, the membrane spans between them.
    const glm::vec3 wrist = shoulder + glm::vec3(side * span * 0.45f, span * 0.35f, -span * 0.2f);
    b.Beam(shoulder, wrist, 0.22f, bone, 0.14f);
    const glm::vec3 fingers[] = {wrist + glm::vec3(side * span * 0.55f, span * 0.25f, -span * 0.15f),
                                 wrist + glm::vec3(side * span * 0.6f, -span * 0.2f, -span * 0.2f),
                                 wrist + glm::vec3(side * span * 0.3f, -span * 0.55f, -span * 0.25f)};
    glm::vec3 previous = shoulder + glm::vec3(side * 0.2f, span * 0.05f, -0.1f);
    for (const glm::vec3& finger : fingers) {
        b.Beam(wrist, finger, 0.12f, bone, 0.03f);
        const glm::vec3 sag = glm::mix(previous, finger, 0.5f) + glm::vec3(0, span * 0.06f, span * 0.05f);
        const glm::vec3 panel[] = {wrist, previous, sag, finger};
        // The membrane is drawn twice, with the corners reversed and the reference point behind
        // for the second face, so that it shows from both sides; the back is darker.
        b.Face(std::span<const glm::vec3>(panel), membrane, wrist + glm::vec3(0, 0, span), 0.06f);
        const glm::vec3 back[] = {wrist, finger, sag, previous};
        b.Face(std::span<const glm::vec3>(back), membrane * 0.8f, wrist + glm::vec3(0, 0, -span), 0.06f);
        // The next panel starts at this fingertip, which keeps the membrane joined.
        previous = finger;
    }
}

void GlowingEyes(ModelBuilder& b, glm::vec3 center, float apart, float size, Hex color) {
    b.Unlit([&] {
        for (const float side : {-1.0f, 1.0f}) {
            b.Blob(center + glm::vec3(side * apart / 2, 0, 0), glm::vec3(size, size * 0.75f, size * 0.6f),
                   Linear(color), 0, 0.0f);
        }
    });
}

void Claws(ModelBuilder& b, glm::vec3 at, float size, Color color) {
    for (int i = -1; i <= 1; ++i) {
        const glm::vec3 root = at + glm::vec3(i * size * 0.35f, 0, 0);
        b.Beam(root, root + glm::vec3(i * size * 0.2f, -size * 0.25f, size), size * 0.22f, color, 0.02f);
    }
}

// Fewer than two points draw nothing: i + 1 < size() avoids unsigned wrap on an empty span, and
// the division by size() - 1 is then not reached. The end keeps 15% of the thickness: 0.4 over
// three points gives 0.4, 0.23 and 0.06.
void Tail(ModelBuilder& b, std::span<const glm::vec3> points, float thickness, Color color) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float t0 = float(i) / float(points.size() - 1), t1 = float(i + 1) / float(points.size() - 1);
        b.Beam(points[i], points[i + 1], thickness * (1.0f - t0 * 0.85f), color, thickness * (1.0f - t1 * 0.85f));
    }
}

void Limb(ModelBuilder& b, glm::vec3 a, glm::vec3 joint, glm::vec3 c, float thickness, Color color) {
    b.Beam(a, joint, thickness, color, thickness * 0.8f);
    // The blob covers the seam where the two beams meet at an angle.
    b.Blob(joint, glm::vec3(thickness * 0.45f), color, 0, 0.1f);
    b.Beam(joint, c, thickness * 0.8f, color * 0.95f, thickness * 0.55f);
}

void Lair(ModelBuilder& b, float radius, Hex top) {
    const Color crown = Linear(top);
    b.Cylinder({0, -0.2f, 0}, radius, radius * 0.97f, 0.26f, 9, Linear(colors::Earth), &crown, 0.03f);
    for (int i = 0; i < 5; ++i) {
        // Reach stays below the radius, so the stones are centred on the disc.
        const float angle = b.Random(0.0f, 6.28f), reach = b.Random(0.6f, 0.9f) * radius;
        b.At({std::sin(angle) * reach, 0.0f, std::cos(angle) * reach}, angle, b.Random(0.18f, 0.32f),
             [&] { b.Blob({0, 0.2f, 0}, {1.0f, 0.7f, 0.9f}, Linear(colors::Rock) * 0.8f, 0, 0.25f); });
    }
}

}  // namespace art
