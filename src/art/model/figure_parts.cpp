/*
 * Builds people, their gear and their horses from simple solids, in metres, facing +z with the
 * left hand at -x. Figure draws the legs in the figure's own space, then moves to the hip, leans,
 * and draws body, head and arms there. Its hold callback runs inside that same hip placement, so
 * weapons, shields and grips share one set of coordinates and lean with the torso. The grip passed
 * to Figure only places the arms; the caller must give the same points to the weapon functions.
 * Soldier shows the whole chain, from a tier to a garb, a grip and the gear held.
 */
#include "art/model/figure_parts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

constexpr float kPi = 3.14159265358979f;

constexpr Hex kLeather = 0x8A6440, kLeatherDark = 0x5C3F28, kMail = 0xA9B1BC, kPlate = 0xDCE3EC;
constexpr Hex kSteel = 0xE6EAF0, kIron = 0x4A4E58, kBoot = 0x4A3424;

// Only Cloth takes its colour from the look; the other garbs have fixed colours. The final return
// covers a Garb value outside the enumerators, which a cast from an integer can produce.
Hex GarbColor(const FigureLook& look) {
    switch (look.garb) {
        case Garb::Cloth:
            return look.cloth;
        case Garb::Leather:
            return kLeather;
        case Garb::Mail:
            return kMail;
        case Garb::Plate:
            return kPlate;
    }
    return look.cloth;
}

// Where a leg bends and ends, in the figure's space.
struct Leg {
    // Heights count from the figure's origin, not from the hip; the upper end of the leg comes
    // from HipOf.
    glm::vec3 knee, foot;
};

std::array<Leg, 2> LegsOf(Stance stance) {
    switch (stance) {
        case Stance::Standing:
            return {{{{-0.11f, 0.48f, 0.03f}, {-0.12f, 0.0f, 0.02f}}, {{0.11f, 0.48f, 0.03f}, {0.12f, 0.0f, 0.02f}}}};
        case Stance::Running:
            return {{{{-0.11f, 0.58f, 0.3f}, {-0.11f, 0.16f, 0.22f}}, {{0.11f, 0.42f, -0.14f}, {0.11f, 0.1f, -0.46f}}}};
        case Stance::Kneeling:
            return {{{{-0.12f, 0.05f, 0.08f}, {-0.12f, 0.04f, -0.42f}}, {{0.13f, 0.5f, 0.42f}, {0.13f, 0.0f, 0.4f}}}};
        case Stance::Riding:
            return {
                {{{-0.34f, -0.12f, 0.24f}, {-0.34f, -0.58f, 0.12f}}, {{0.34f, -0.12f, 0.24f}, {0.34f, -0.58f, 0.12f}}}};
    }
    return {};
}

// Heights are measured from the hip. Standing, the hip is at 0.92 and bare hair ends at 0.87 above
// it, which makes a figure 1.79 tall, close to the 1.8 that Soldier scales from.
void Head(ModelBuilder& b, const FigureLook& look, Color armour) {
    const Color skin = Linear(look.skin), hair = Linear(look.hair), dark = Linear(colors::Dark);
    const Color cloth = Linear(look.cloth), gilt = Linear(colors::Gilt);
    b.Cylinder({0, 0.54f, 0}, 0.065f, 0.06f, 0.1f, 6, skin);  // neck
    // The great helm encloses the face, so skin, eyes, nose and beard are left out and a dark slit
    // is drawn on the helm instead. A beard therefore has no effect under it.
    const bool closed = look.head == HeadWear::GreatHelm;
    if (!closed) {
        b.Blob({0, 0.72f, 0.01f}, {0.115f, 0.135f, 0.125f}, skin, 1, 0.0f);
        for (const float s : {-1.0f, 1.0f}) b.Box({s * 0.045f, 0.735f, 0.115f}, {0.03f, 0.028f, 0.02f}, dark);
        b.Box({0, 0.68f, 0.125f}, {0.03f, 0.05f, 0.03f}, skin);  // nose
        if (look.beard) b.Blob({0, 0.645f, 0.07f}, {0.1f, 0.085f, 0.075f}, hair, 0, 0.15f);
    }
    switch (look.head) {
        case HeadWear::Bare:
            b.Blob({0, 0.77f, -0.025f}, {0.125f, 0.1f, 0.125f}, hair, 0, 0.1f);
            break;
        case HeadWear::Hood:
            // The hood's centre is set back so that its front ends at 0.095, behind the front of
            // the face at 0.135; moving it forward would swallow the eyes.
            b.Blob({0, 0.75f, -0.055f}, {0.155f, 0.16f, 0.15f}, cloth, 1, 0.05f);
            b.Beam({0, 0.86f, -0.12f}, {0, 0.8f, -0.3f}, 0.1f, cloth, 0.02f);
            break;
        case HeadWear::Cap:
            b.Cylinder({0, 0.76f, 0}, 0.135f, 0.12f, 0.09f, 8, Linear(kLeather));
            b.Cylinder({0, 0.85f, 0}, 0.12f, 0.04f, 0.05f, 8, Linear(kLeather));
            break;
        case HeadWear::KettleHat:
            b.Cylinder({0, 0.79f, 0}, 0.25f, 0.23f, 0.03f, 10, armour);
            b.Cylinder({0, 0.815f, 0}, 0.14f, 0.08f, 0.12f, 8, armour);
            break;
        case HeadWear::Helm:
            b.Cylinder({0, 0.74f, 0}, 0.14f, 0.135f, 0.1f, 8, armour);
            b.Cylinder({0, 0.84f, 0}, 0.135f, 0.015f, 0.11f, 8, armour);
            b.Box({0, 0.64f, 0.13f}, {0.028f, 0.14f, 0.025f}, armour);  // nasal
            break;
        case HeadWear::GreatHelm:
            b.Cylinder({0, 0.58f, 0.005f}, 0.155f, 0.145f, 0.32f, 8, armour);
            b.Cylinder({0, 0.9f, 0.005f}, 0.145f, 0.1f, 0.04f, 8, armour);
            b.Box({0, 0.72f, 0.13f}, {0.22f, 0.03f, 0.04f}, dark);  // eye slit
            b.Box({0, 0.6f, 0.14f}, {0.035f, 0.3f, 0.03f}, look.gilt ? gilt : armour);
            break;
    }
    if (look.plume) {
        // The great helm ends at 0.9 + 0.04 = 0.94, so the plume stands on its lid. The lower 0.92
        // sinks the plume's root just inside the kettle hat, which ends at 0.935, and the helm,
        // which ends at 0.95.
        const float top = look.head == HeadWear::GreatHelm ? 0.94f : 0.92f;
        b.Beam({0, top, 0}, {0, top + 0.2f, -0.2f}, 0.09f, Linear(look.side), 0.03f);
    }
}

// The layers are nested boxes whose depths differ by only a few centimetres, and that order
// decides what is visible. The tabard is set 0.015 forward so that its front lies before the skirt
// and belt, while the wider belt still shows at the sides and back. Changing one depth can hide a
// layer or make two surfaces flicker together.
void Body(ModelBuilder& b, const FigureLook& look, Color armour) {
    const Color side = Linear(look.side), cloth = Linear(look.cloth), gilt = Linear(colors::Gilt);
    const Color belt = look.gilt ? gilt : Linear(kLeatherDark);
    b.Box({0, -0.08f, 0}, {0.42f, 0.62f, 0.25f}, armour, 1.1f);                                     // chest
    b.Box({0, -0.3f, 0}, {0.46f, 0.26f, 0.28f}, look.garb == Garb::Plate ? armour : cloth, 0.92f);  // skirt
    if (look.tabard) {
        b.Box({0, -0.34f, 0.015f}, {0.28f, 0.86f, 0.27f}, side, 1.05f);
        // The badge needs both gilt and a tabard, and is slightly deeper than the tabard so that
        // it stands out from it.
        if (look.gilt) b.Box({0, 0.16f, 0.02f}, {0.12f, 0.14f, 0.275f}, gilt);  // a badge on the chest
    }
    b.Box({0, -0.05f, 0}, {0.47f, 0.07f, 0.29f}, belt);
    // The comparison depends on the order of the Garb enumerators, with Mail and Plate last. The
    // weapon functions below compare garbs in the same way.
    if (look.garb >= Garb::Mail) {
        for (const float s : {-1.0f, 1.0f}) b.Blob({s * 0.27f, 0.5f, 0}, {0.12f, 0.09f, 0.13f}, armour, 0, 0.05f);
    }
    if (look.gilt) b.Box({0, 0.5f, 0}, {0.36f, 0.06f, 0.28f}, gilt);  // collar
}

}  // namespace

// This point is the origin for the upper body, the grips and the gear, and the pivot of the lean.
// Any value outside the enumerators gets the standing hip.
glm::vec3 HipOf(Stance stance) {
    switch (stance) {
        case Stance::Standing:
            return {0, 0.92f, 0};
        case Stance::Running:
            return {0, 0.88f, 0};
        case Stance::Kneeling:
            return {0, 0.54f, 0};
        case Stance::Riding:
            return {0, 0.06f, 0};
    }
    return {0, 0.92f, 0};
}

// Radians, handed to At as a forward tilt about the hip. At 0.28 the head, 0.72 above the hip,
// moves about 0.2 forward.
float LeanOf(Stance stance) {
    switch (stance) {
        case Stance::Running:
            return 0.28f;
        case Stance::Kneeling:
            return 0.08f;
        default:
            return 0.0f;
    }
}

// Hand positions in hip space. The kneeling pair lies behind the back, and Shackles puts its cuffs
// at those same points, so the two must be changed together. The result is a copy that a caller
// can adjust for a weapon before passing it to Figure.
Grip RestingGrip(Stance stance) {
    switch (stance) {
        case Stance::Standing:
            return {{-0.33f, -0.02f, 0.08f}, {0.33f, -0.02f, 0.08f}};
        case Stance::Running:
            return {{-0.28f, 0.22f, 0.26f}, {0.3f, 0.0f, -0.22f}};
        case Stance::Kneeling:
            return {{-0.08f, 0.02f, -0.2f}, {0.08f, 0.02f, -0.2f}};
        case Stance::Riding:
            return {{-0.14f, 0.1f, 0.32f}, {0.14f, 0.1f, 0.32f}};
    }
    return {};
}

// An empty hold is allowed and draws a figure with free hands. Otherwise it runs once, before
// Figure returns, so it may capture the caller's locals by reference.
void Figure(ModelBuilder& b, const FigureLook& look, Stance stance, const Grip& grip,
            const std::function<void()>& hold) {
    const Color armour = Linear(GarbColor(look)), skin = Linear(look.skin);
    // Cloth and leather wearers get hose of a separate brown so that the legs stand apart from the
    // tunic; mail and plate carry on down the leg.
    const Color hose = Linear(look.garb == Garb::Cloth     ? 0x6E5E46
                              : look.garb == Garb::Leather ? kLeatherDark
                                                           : GarbColor(look));
    const Color boot = Linear(look.garb == Garb::Plate ? kPlate : kBoot);
    const glm::vec3 hip = HipOf(stance);
    const std::array<Leg, 2> legs = LegsOf(stance);
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -1.0f : 1.0f;
        const glm::vec3 top = hip + glm::vec3(s * 0.11f, -0.04f, 0);
        b.Beam(top, legs[i].knee, 0.16f, hose, 0.13f);
        b.Beam(legs[i].knee, legs[i].foot + glm::vec3(0, 0.06f, 0), 0.13f, hose, 0.11f);
        // The kneeling left leg has its foot trailing behind, so the toe points backwards.
        // Elsewhere the boot reaches from 0.05 behind the foot point to 0.14 in front of it.
        const glm::vec3 toe = stance == Stance::Kneeling && i == 0 ? glm::vec3(0, 0, -0.1f) : glm::vec3(0, 0, 0.1f);
        b.Beam(legs[i].foot + glm::vec3(0, 0.05f, -toe.z * 0.5f), legs[i].foot + glm::vec3(0, 0.05f, toe.z * 1.4f),
               0.12f, boot, 0.1f);
    }
    // The legs are drawn before this placement, so they stay planted while the rest tilts. They
    // meet the torso near the pivot, which keeps the hips joined at any lean.
    b.At(
        hip, 0.0f, 1.0f,
        [&] {
            Body(b, look, armour);
            Head(b, look, armour);
            const Color sleeve = look.garb == Garb::Cloth ? Linear(look.cloth) : armour;
            const Color hand = look.garb == Garb::Plate ? armour : skin;
            for (const float s : {-1.0f, 1.0f}) {
                const glm::vec3 shoulder{s * 0.27f, 0.45f, 0.0f};
                const glm::vec3 to = s < 0 ? grip.left : grip.right;
                // The elbow is the midpoint between shoulder and hand, pushed outwards, down and
                // back to give a bend. For the standing left hand the midpoint (-0.3, 0.215, 0.04)
                // becomes (-0.36, 0.165, 0.01). Arm length is not fixed, so a grip set too far
                // away stretches the arm.
                const glm::vec3 elbow = (shoulder + to) * 0.5f + glm::vec3(s * 0.06f, -0.05f, -0.03f);
                b.Beam(shoulder, elbow, 0.13f, sleeve, 0.11f);
                b.Beam(elbow, to, 0.11f, sleeve, 0.09f);
                b.Blob(to, glm::vec3(0.055f), hand, 0, 0.0f);
            }
            if (hold) hold();
        },
        LeanOf(stance));
}

void Spear(ModelBuilder& b, glm::vec3 hand, glm::vec3 direction, float length, bool gilt) {
    const glm::vec3 d = glm::normalize(direction);
    const glm::vec3 butt = hand - d * (length * 0.35f), tip = hand + d * (length * 0.65f);
    b.Beam(butt, tip, 0.045f, Linear(colors::Timber));
    if (gilt) b.Beam(tip - d * 0.04f, tip + d * 0.02f, 0.07f, Linear(colors::Gilt));
    b.Beam(tip, tip + d * 0.26f, 0.09f, Linear(kSteel), 0.0f);
}

// The shaft is upright whatever the stance, 0.85 below the hand and 1.25 above it. From the
// standing grip, 0.9 up, the butt ends 0.05 above the ground. The blade points to +x, which is
// outwards for the right hand.
void Halberd(ModelBuilder& b, glm::vec3 hand, bool gilt) {
    const glm::vec3 top = hand + glm::vec3(0, 1.25f, 0.05f);
    b.Beam(hand - glm::vec3(0, 0.85f, 0), top, 0.045f, Linear(colors::Timber));
    b.Beam(top, top + glm::vec3(0, 0.22f, 0), 0.06f, Linear(kSteel), 0.0f);
    // The axe blade faces outward, its hook behind.
    const glm::vec3 blade[] = {top + glm::vec3(0, -0.02f, 0), top + glm::vec3(0.2f, 0.08f, 0),
                               top + glm::vec3(0.22f, -0.2f, 0), top + glm::vec3(0, -0.16f, 0)};
    const glm::vec3 back[] = {blade[0] + glm::vec3(0, 0, 0.02f), blade[1] + glm::vec3(0, 0, 0.02f),
                              blade[2] + glm::vec3(0, 0, 0.02f), blade[3] + glm::vec3(0, 0, 0.02f)};
    // The two outlines list matching corners in the same order, 0.02 apart, and Loft joins them
    // into a thin solid. Here, as in KiteShield and Cloak, the corners run clockwise when seen
    // from the second outline's side.
    b.Loft(std::span<const glm::vec3>(blade), std::span<const glm::vec3>(back), Linear(kSteel));
    b.Beam(top + glm::vec3(0, -0.06f, 0), top + glm::vec3(-0.14f, -0.12f, 0), 0.04f, Linear(kSteel), 0.01f);
    if (gilt) b.Beam(top - glm::vec3(0, 0.2f, 0), top - glm::vec3(0, 0.14f, 0), 0.07f, Linear(colors::Gilt));
}

void Sword(ModelBuilder& b, glm::vec3 hand, glm::vec3 direction, bool gilt) {
    const glm::vec3 d = glm::normalize(direction);
    // The guard lies at right angles to the blade and to z. For a blade along z the cross product
    // is zero, and the small offset keeps normalize from dividing by zero. Soldier's direction (0,
    // 0.9, 0.3) gives a guard along x.
    const glm::vec3 across = glm::normalize(glm::cross(d, glm::vec3(0, 0, 1)) + glm::vec3(0.001f));
    const Color hilt = Linear(gilt ? colors::Gilt : kLeatherDark);
    b.Beam(hand - d * 0.1f, hand + d * 0.06f, 0.04f, hilt);
    // The guard is 0.04 thick around 0.06, which fills the gap between the hilt's end at 0.06 and
    // the blade's start at 0.08.
    b.Beam(hand + d * 0.06f - across * 0.11f, hand + d * 0.06f + across * 0.11f, 0.04f, hilt);
    b.Beam(hand + d * 0.08f, hand + d * 0.82f, 0.06f, Linear(kSteel), 0.02f);
}

// The disc is modelled lying flat, with its face towards +y. The quarter turn passed last to At
// tips that face forward, and the -0.6 then swings it towards the left side. Inside the callback,
// height therefore means distance out from the shield.
void RoundShield(ModelBuilder& b, glm::vec3 arm, Hex face, Garb garb) {
    b.At(
        arm + glm::vec3(-0.05f, 0.0f, 0.04f), -0.6f, 1.0f,
        [&] {
            b.Cylinder({0, 0, 0}, 0.27f, 0.26f, 0.05f, 10, Linear(face));
            const Color boss = Linear(garb >= Garb::Mail ? kMail : colors::Plank);
            b.Cylinder({0, 0.05f, 0}, 0.07f, 0.04f, 0.04f, 8, boss);
            // The rim is wider than the disc but ends at 0.035, below the face at 0.05, so the
            // painted face stays in view. Leather and better garbs get it.
            if (garb >= Garb::Leather) b.Cylinder({0, -0.005f, 0}, 0.285f, 0.285f, 0.04f, 10, Linear(kIron));
        },
        kPi / 2);
}

void KiteShield(ModelBuilder& b, glm::vec3 arm, Hex face, bool gilt) {
    b.At(arm + glm::vec3(-0.05f, -0.02f, 0.06f), -0.45f, 1.0f, [&] {
        const glm::vec3 front[] = {{0, 0.3f, 0.05f},   {0.21f, 0.24f, 0.05f},   {0.19f, -0.08f, 0.05f},
                                   {0, -0.48f, 0.05f}, {-0.19f, -0.08f, 0.05f}, {-0.21f, 0.24f, 0.05f}};
        glm::vec3 backFace[6];
        for (int i = 0; i < 6; ++i) backFace[i] = front[i] - glm::vec3(0, 0, 0.05f);
        b.Loft(std::span<const glm::vec3>(backFace), std::span<const glm::vec3>(front), Linear(face));
        const Color trim = Linear(gilt ? colors::Gilt : colors::Plaster);
        // The bars are centred on the front face, so half of their 0.03 depth stands out.
        b.Box({0, -0.38f, 0.05f}, {0.06f, 0.64f, 0.03f}, trim);  // the cross
        b.Box({0, 0.1f, 0.05f}, {0.34f, 0.06f, 0.03f}, trim);
    });
}

void Bow(ModelBuilder& b, glm::vec3 hand, float length) {
    const Color wood = Linear(colors::Timber);
    const float half = length / 2;
    const glm::vec3 top = hand + glm::vec3(0, half, -0.06f), bottom = hand + glm::vec3(0, -half, -0.06f);
    const glm::vec3 upper = hand + glm::vec3(0, half * 0.55f, 0.06f), lower = hand + glm::vec3(0, -half * 0.55f, 0.06f);
    b.Beam(hand, upper, 0.05f, wood, 0.045f);
    b.Beam(upper, top, 0.045f, wood, 0.03f);
    b.Beam(hand, lower, 0.05f, wood, 0.045f);
    b.Beam(lower, bottom, 0.045f, wood, 0.03f);
    b.Beam(top, bottom, 0.012f, Linear(colors::Plaster));
}

void Crossbow(ModelBuilder& b, glm::vec3 hand, Garb garb) {
    const Color wood = Linear(colors::Timber), prod = Linear(garb >= Garb::Mail ? kSteel : colors::Plank);
    const glm::vec3 front = hand + glm::vec3(-0.02f, 0.04f, 0.42f);
    b.Beam(hand + glm::vec3(0, -0.02f, -0.18f), front, 0.07f, wood, 0.05f);
    b.Beam(front + glm::vec3(-0.32f, 0, -0.08f), front, 0.04f, prod, 0.05f);
    b.Beam(front, front + glm::vec3(0.32f, 0, -0.08f), 0.05f, prod, 0.04f);
    // The string is two pieces that meet 0.16 ahead of the hand, well behind the bow's ends at
    // 0.34, so the crossbow looks drawn.
    b.Beam(front + glm::vec3(-0.32f, 0, -0.08f), hand + glm::vec3(0, 0.04f, 0.16f), 0.01f, Linear(colors::Plaster));
    b.Beam(front + glm::vec3(0.32f, 0, -0.08f), hand + glm::vec3(0, 0.04f, 0.16f), 0.01f, Linear(colors::Plaster));
}

void Sling(ModelBuilder& b, glm::vec3 hand) {
    const Color cord = Linear(kLeatherDark);
    const glm::vec3 pouch = hand + glm::vec3(0.04f, -0.42f, 0.05f);
    b.Beam(hand, pouch + glm::vec3(-0.03f, 0, 0), 0.015f, cord);
    b.Beam(hand, pouch + glm::vec3(0.03f, 0, 0), 0.015f, cord);
    b.Blob(pouch, glm::vec3(0.05f), Linear(kLeather), 0, 0.1f);
}

// Drawn in hip space and leaning sideways across the back. The arrow shafts start at 0.5 inside a
// 0.55 tall case, so they rise from it without a gap.
void Quiver(ModelBuilder& b, Hex leather) {
    b.At(
        {0.08f, 0.05f, -0.2f}, 0.0f, 1.0f,
        [&] {
            b.Cylinder({0, 0, 0}, 0.08f, 0.09f, 0.55f, 6, Linear(leather));
            for (int i = 0; i < 3; ++i) {
                const float x = -0.04f + 0.04f * float(i);
                b.Beam({x, 0.5f, 0}, {x, 0.66f, 0}, 0.02f, Linear(colors::Timber));
                b.Box({x, 0.62f, 0}, {0.05f, 0.08f, 0.01f}, Linear(colors::Plaster));
            }
        },
        0.0f, -0.45f);
}

// A fixed shape in hip space, so it belongs inside the hold callback. Its hem hangs 0.78 below the
// hip, which leaves it 0.14 above the ground on a standing figure.
void Cloak(ModelBuilder& b, Hex color, bool fur) {
    const Color cloth = Linear(color);
    const glm::vec3 top[] = {
        {-0.25f, 0.5f, -0.13f}, {0.25f, 0.5f, -0.13f}, {0.25f, 0.5f, -0.18f}, {-0.25f, 0.5f, -0.18f}};
    const glm::vec3 hem[] = {
        {-0.34f, -0.78f, -0.22f}, {0.34f, -0.78f, -0.22f}, {0.34f, -0.78f, -0.27f}, {-0.34f, -0.78f, -0.27f}};
    b.Loft(std::span<const glm::vec3>(top), std::span<const glm::vec3>(hem), cloth);
    if (fur) {
        const Color pelt = Linear(0xB8A58A), pale = Linear(0xE2D6BE);
        b.Blob({0, 0.48f, -0.03f}, {0.33f, 0.11f, 0.21f}, pelt, 1, 0.35f, &pale);
    }
}

// Made for the kneeling stance: the cuffs fit that grip, and with the hip at 0.54 the stake's ring
// point at -0.5 comes out near the ground.
void Shackles(ModelBuilder& b) {
    const Color iron = Linear(kIron);
    for (const float s : {-1.0f, 1.0f}) b.Cylinder({s * 0.08f, -0.02f, -0.2f}, 0.055f, 0.055f, 0.05f, 8, iron);
    // The chain sags from the wrists to a ring on a stake behind, in links drawn as short bars.
    const glm::vec3 from{0, 0.0f, -0.22f}, to{0.5f, -0.5f, -0.45f};
    constexpr int kLinks = 7;
    for (int i = 0; i < kLinks; ++i) {
        const float t0 = float(i) / kLinks, t1 = float(i + 1) / kLinks;
        // The sine is zero at both ends, so the chain still meets the wrists and the stake, and
        // drops by 0.12 at the middle. Each link starts where the one before ended, and
        // alternating widths make the bars read as links.
        const auto at = [&](float t) { return glm::mix(from, to, t) - glm::vec3(0, 0.12f * std::sin(t * kPi), 0); };
        b.Beam(at(t0), at(t1), i % 2 == 0 ? 0.03f : 0.018f, iron);
    }
    b.Beam(to + glm::vec3(0, -0.08f, 0), to + glm::vec3(0, 0.06f, 0), 0.05f, iron);
}

// Horse places its tack from this same point, so a rider set here in the riding stance meets the
// saddle, with the hip 0.06 above it.
glm::vec3 SaddleOf(Gait gait) {
    return gait == Gait::Gallop ? glm::vec3(0, 1.5f, -0.05f) : glm::vec3(0, 1.47f, -0.05f);
}

void Horse(ModelBuilder& b, const HorseLook& look, Gait gait) {
    const Color coat = Linear(look.coat), mane = Linear(look.mane), hoof = Linear(colors::Dark);
    const Color side = Linear(look.side), gilt = Linear(colors::Gilt), mail = Linear(kMail), plate = Linear(kPlate);
    const bool gallop = gait == Gait::Gallop;
    // The gallop lifts legs and body by the same amount. A new body part must add it too, or it
    // will sit 0.08 low in that gait.
    const float rise = gallop ? 0.08f : 0.0f;
    // Legs: from shoulder and haunch to the hoof, through a knee.
    struct HorseLeg {
        glm::vec3 top, knee, hoof;
    };
    std::array<HorseLeg, 4> legs{};
    if (gallop) {
        legs = {{{{-0.17f, 1.0f, 0.5f}, {-0.17f, 0.62f, 0.86f}, {-0.17f, 0.42f, 1.12f}},
                 {{0.17f, 1.0f, 0.5f}, {0.17f, 0.62f, 0.66f}, {0.17f, 0.48f, 0.4f}},
                 {{-0.17f, 1.02f, -0.5f}, {-0.17f, 0.55f, -0.8f}, {-0.17f, 0.25f, -1.1f}},
                 {{0.17f, 1.02f, -0.5f}, {0.17f, 0.5f, -0.34f}, {0.17f, 0.12f, -0.12f}}}};
    } else {
        legs = {{{{-0.17f, 1.0f, 0.5f}, {-0.17f, 0.5f, 0.52f}, {-0.17f, 0.0f, 0.54f}},
                 {{0.17f, 1.0f, 0.5f}, {0.17f, 0.5f, 0.52f}, {0.17f, 0.0f, 0.5f}},
                 {{-0.17f, 1.02f, -0.5f}, {-0.17f, 0.52f, -0.58f}, {-0.17f, 0.0f, -0.52f}},
                 {{0.17f, 1.02f, -0.5f}, {0.17f, 0.52f, -0.58f}, {0.17f, 0.0f, -0.56f}}}};
    }
    for (const HorseLeg& leg : legs) {
        b.Beam(leg.top + glm::vec3(0, rise, 0), leg.knee + glm::vec3(0, rise, 0), 0.17f, coat, 0.11f);
        // The lower leg stops 0.08 above the hoof point and the hoof is 0.09 high, so they overlap
        // slightly.
        b.Beam(leg.knee + glm::vec3(0, rise, 0), leg.hoof + glm::vec3(0, rise + 0.08f, 0), 0.1f, coat, 0.08f);
        b.Beam(leg.hoof + glm::vec3(0, rise, 0), leg.hoof + glm::vec3(0, rise + 0.09f, 0), 0.12f, hoof);
    }
    const glm::vec3 lift{0, rise, 0};
    b.Blob(glm::vec3(0, 1.17f, 0) + lift, {0.3f, 0.3f, 0.66f}, coat, 1, 0.04f);
    b.Blob(glm::vec3(0, 1.2f, 0.48f) + lift, {0.28f, 0.33f, 0.3f}, coat, 1, 0.04f);
    b.Blob(glm::vec3(0, 1.22f, -0.5f) + lift, {0.31f, 0.32f, 0.32f}, coat, 1, 0.04f);
    // The neck, mane, ears, eyes and face plate are placed from these two points, so moving them
    // carries the whole head along.
    const glm::vec3 poll = glm::vec3(0, 1.82f, 0.9f) + lift, muzzle = glm::vec3(0, 1.52f, 1.22f) + lift;
    b.Beam(glm::vec3(0, 1.3f, 0.6f) + lift, poll, 0.3f, coat, 0.2f);  // neck
    b.Beam(poll + glm::vec3(0, 0.02f, -0.04f), muzzle, 0.21f, coat, 0.14f);
    b.Beam(glm::vec3(0, 1.52f, 0.5f) + lift, poll + glm::vec3(0, 0.06f, -0.07f), 0.09f, mane);
    for (const float s : {-1.0f, 1.0f}) {
        b.Beam(poll + glm::vec3(s * 0.06f, 0.04f, -0.02f), poll + glm::vec3(s * 0.08f, 0.16f, -0.06f), 0.05f, coat,
               0.0f);
        b.Box(poll + glm::vec3(s * 0.095f, -0.1f, 0.08f), {0.02f, 0.03f, 0.04f}, hoof);  // eye
    }
    const glm::vec3 tailEnd = gallop ? glm::vec3(0, 1.15f, -1.35f) : glm::vec3(0, 0.62f, -0.95f);
    b.Beam(glm::vec3(0, 1.32f, -0.78f) + lift, tailEnd + lift, 0.11f, mane, 0.04f);

    // Tack and barding by rank.
    const glm::vec3 saddle = SaddleOf(gait);
    // Parts that lie on the body add lift, while the seat follows SaddleOf, which already allows
    // for the gait. The banner colour shows only on leather and plate barding.
    switch (look.barding) {
        case Garb::Cloth:
            b.Box(saddle + glm::vec3(0, -0.2f, 0), {0.64f, 0.2f, 0.46f}, Linear(0xC9B48A));
            break;
        case Garb::Leather:
            b.Box(saddle + glm::vec3(0, -0.24f, 0), {0.66f, 0.22f, 0.56f}, side);
            b.Box(saddle + glm::vec3(0, -0.06f, 0), {0.42f, 0.1f, 0.44f}, Linear(kLeather));
            break;
        case Garb::Mail:
            // Wider and longer than the barrel beneath it, so the mail shows as a layer over the
            // coat.
            b.Blob(glm::vec3(0, 1.22f, -0.05f) + lift, {0.33f, 0.26f, 0.7f}, mail, 1, 0.03f);
            b.Box(saddle + glm::vec3(0, -0.06f, 0), {0.42f, 0.1f, 0.44f}, Linear(kLeather));
            break;
        case Garb::Plate:
            b.Box(glm::vec3(0, 0.82f, -0.05f) + lift, {0.7f, 0.62f, 1.5f}, side, 0.94f);  // the caparison
            // The gilt band is 0.02 larger than the caparison each way and starts 0.02 lower, so
            // it edges the hem.
            b.Box(glm::vec3(0, 0.8f, -0.05f) + lift, {0.72f, 0.06f, 1.52f}, gilt);
            b.Box(saddle + glm::vec3(0, -0.06f, 0), {0.44f, 0.12f, 0.44f}, look.gilt ? gilt : Linear(kLeather));
            b.Beam(poll + glm::vec3(0, 0.05f, 0.0f), muzzle + glm::vec3(0, 0.06f, 0.0f), 0.2f, plate, 0.12f);
            break;
    }
}

void Soldier(ModelBuilder& b, const SoldierLook& look) {
    // The village shows the same people at 1.5 m; its three armours are the upper three garbs.
    const int tier = std::clamp(look.tier, 1, 3);
    FigureLook figure;
    // Relies on the order of Garb: tiers 1, 2 and 3 become Leather, Mail and Plate. The clamp
    // above keeps the cast within the enumerators.
    figure.garb = Garb(tier + 1);
    figure.side = look.banner;
    figure.gilt = tier == 3;
    figure.plume = tier == 3;
    figure.head = tier == 1 ? HeadWear::Cap : tier == 2 ? HeadWear::KettleHat : HeadWear::GreatHelm;
    // The whole figure is shrunk by 1.5 / 1.8, about 0.83, so grips and gear inside are still
    // given at full 1.8 m size.
    b.At({0, 0, 0}, 0.0f, 1.5f / 1.8f, [&] {
        Grip grip = RestingGrip(Stance::Standing);
        switch (look.type) {
            case SoldierType::Infantry:
                grip.right = {0.3f, 0.05f, 0.22f};
                Figure(b, figure, Stance::Standing, grip, [&] {
                    KiteShield(b, grip.left, look.banner, figure.gilt);
                    Sword(b, grip.right, {0.0f, 0.9f, 0.3f}, figure.gilt);
                });
                break;
            case SoldierType::Spearman:
                grip.right = {0.3f, 0.05f, 0.14f};
                Figure(b, figure, Stance::Standing, grip, [&] {
                    Spear(b, grip.right, {0, 1, 0}, 2.3f, figure.gilt);
                    RoundShield(b, grip.left, look.banner, figure.garb);
                });
                break;
            case SoldierType::Archer:
                // Only the bow hand moves; the right hand keeps its resting place.
                grip.left = {-0.3f, 0.15f, 0.24f};
                Figure(b, figure, Stance::Standing, grip, [&] {
                    Bow(b, grip.left, 1.2f);
                    Quiver(b, 0xB98549);
                });
                break;
        }
    });
}

}  // namespace art
