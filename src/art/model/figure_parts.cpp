#include "art/model/figure_parts.h"

#include <algorithm>

namespace art {
namespace {

Hex ArmourColor(int tier) {
    switch (tier) {
        case 1:
            return 0x8A6440;  // leather
        case 2:
            return 0xA9B1BC;  // mail
        default:
            return 0xDCE3EC;  // plate
    }
}

}  // namespace

void Soldier(ModelBuilder& b, const SoldierLook& look) {
    const int tier = std::clamp(look.tier, 1, 3);
    const Color armour = Linear(ArmourColor(tier)), side = Linear(look.banner), dark = Linear(colors::Dark);
    const Color skin = Linear(0xE8B894), wood = Linear(colors::Timber), gilt = Linear(colors::Gilt);
    for (const float s : {-1.0f, 1.0f}) b.Box({s * 0.11f, 0, 0}, {0.15f, 0.5f, 0.18f}, dark);
    b.Box({0, 0.45f, 0}, {0.5f, 0.6f, 0.32f}, armour, 0.9f);          // body armour
    b.Box({0, 0.45f, 0.02f}, {0.3f, 0.5f, 0.32f}, side);              // tunic
    if (tier == 3) b.Box({0, 1.0f, 0}, {0.56f, 0.08f, 0.36f}, gilt);  // gilt collar
    b.Blob({0, 1.25f, 0}, glm::vec3(0.2f), skin, 0, 0.0f);
    // Helmet: a cap, a kettle hat with a brim, or a great helm with a plume.
    if (tier == 1) {
        b.Cylinder({0, 1.3f, 0}, 0.22f, 0.12f, 0.16f, 6, armour);
    } else if (tier == 2) {
        b.Cylinder({0, 1.3f, 0}, 0.32f, 0.3f, 0.04f, 8, armour);
        b.Cylinder({0, 1.33f, 0}, 0.21f, 0.08f, 0.2f, 8, armour);
    } else {
        b.Cylinder({0, 1.05f, 0}, 0.23f, 0.22f, 0.42f, 8, armour);
        b.Box({0, 1.22f, 0.2f}, {0.3f, 0.05f, 0.06f}, dark);  // visor slit
        b.Beam({0, 1.47f, 0}, {0, 1.75f, -0.2f}, 0.1f, side, 0.03f);
    }
    switch (look.type) {
        case SoldierType::Infantry:
            b.At({-0.33f, 0.55f, 0.12f}, 0.0f, 1.0f, [&] {  // a kite shield
                b.Box({0, 0, 0}, {0.1f, 0.55f, 0.38f}, side, 0.8f);
                b.Box({0.03f, 0.2f, 0}, {0.1f, 0.12f, 0.4f}, tier == 3 ? gilt : armour);
            });
            b.Beam({0.33f, 0.6f, 0.1f}, {0.33f, 1.25f, 0.3f}, 0.06f, Linear(0xE6EAF0));  // sword
            b.Box({0.33f, 0.55f, 0.08f}, {0.22f, 0.05f, 0.05f}, tier == 3 ? gilt : wood);
            break;
        case SoldierType::Spearman:
            b.Box({0.32f, 0.0f, 0.12f}, {0.05f, 2.1f, 0.05f}, wood);
            b.Cylinder({0.32f, 2.1f, 0.12f}, 0.07f, 0.0f, 0.28f, 4, Linear(0xE6EAF0));
            b.Cylinder({-0.3f, 0.5f, 0.1f}, 0.26f, 0.26f, 0.08f, 8, side);  // round shield, flat on the arm
            break;
        case SoldierType::Archer:
            b.Beam({0.32f, 0.3f, 0.15f}, {0.34f, 0.8f, 0.3f}, 0.05f, wood);  // the bow's two limbs
            b.Beam({0.34f, 0.8f, 0.3f}, {0.32f, 1.3f, 0.15f}, 0.05f, wood);
            b.Box({0.33f, 0.3f, 0.13f}, {0.015f, 1.0f, 0.015f}, Linear(colors::Plaster));
            b.Cylinder({-0.05f, 0.6f, -0.2f}, 0.09f, 0.09f, 0.55f, 6, Linear(colors::Plank));  // quiver
            break;
    }
}

}  // namespace art
