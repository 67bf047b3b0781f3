// The foot soldiers, riders and archers of the four tiers.
#include <cmath>

#include "art/army/army_recipes.h"

namespace art::army_recipes {
namespace {

// Builds each soldier from a look chosen by tier, a grip that places the hands, and a callback
// that draws the gear in the figure's body frame. The same grip goes to Figure and, through the
// captured variable, to the weapon calls, so hand and weapon move together when a number changes.
// Mounted soldiers go through Rider, which draws the horse and then the figure at its saddle. One
// side colour serves the looks, the horses and the shields.
constexpr Hex kArmySide = colors::Royal;

// The tier must be 1 to 4, since it indexes the coats as tier - 1 with no fallback: tier 3 takes
// the third coat. The cast to Garb also relies on that enum being numbered in step with the tiers.
HorseLook TierHorse(int tier) {
    HorseLook horse;
    horse.barding = Garb(tier);
    horse.side = kArmySide;
    horse.gilt = tier == 4;
    constexpr Hex coats[] = {0x8C6A48, 0x7A4E2D, 0x5A4032, 0xECE6DA};  // dun, bay, dark bay, grey
    horse.coat = coats[tier - 1];
    horse.mane = tier == 4 ? 0xB8B0A4 : 0x2E2018;
    return horse;
}

// A rider of `tier` on a horse of the same rank; `hold` runs in the rider's body frame.
template <class Hold>
void Rider(ModelBuilder& b, int tier, Grip grip, Hold&& hold) {
    // Horse and saddle are given the same gait; with different ones the rider's seat would no
    // longer match the horse's pose.
    Horse(b, TierHorse(tier), Gait::Stand);
    b.At(SaddleOf(Gait::Stand), 0.0f, 1.0f, [&] { Figure(b, TierLook(tier), Stance::Riding, grip, hold); });
}

}  // namespace

// Returns a fresh look by value, so a recipe may change its own copy without touching other
// soldiers of that tier.
FigureLook TierLook(int tier) {
    FigureLook look;
    look.side = kArmySide;
    switch (tier) {
        case 1:
            look.garb = Garb::Cloth;
            look.head = HeadWear::Hood;
            look.tabard = false;
            break;
        case 2:
            look.garb = Garb::Leather;
            look.head = HeadWear::Cap;
            break;
        case 3:
            look.garb = Garb::Mail;
            look.head = HeadWear::KettleHat;
            break;
        // Tier 4 lands here, and so does any number outside 1 to 3, so an unexpected tier is
        // dressed as the highest one.
        default:
            look.garb = Garb::Plate;
            look.head = HeadWear::GreatHelm;
            look.gilt = true;
            look.plume = true;
            break;
    }
    return look;
}

void PlainFigure(ModelBuilder& b) {
    FigureLook look = TierLook(1);
    look.head = HeadWear::Bare;
    Figure(b, look, Stance::Standing, RestingGrip(Stance::Standing));
}

void Spearman(ModelBuilder& b) {
    Grip grip = RestingGrip(Stance::Standing);
    grip.right = {0.3f, 0.08f, 0.16f};
    Figure(b, TierLook(1), Stance::Standing, grip, [&] { Spear(b, grip.right, {0.0f, 1.0f, 0.04f}, 2.2f, false); });
}

void Footman(ModelBuilder& b) {
    Grip grip = RestingGrip(Stance::Standing);
    grip.right = {0.32f, 0.08f, 0.24f};
    grip.left = {-0.32f, 0.08f, 0.14f};
    Figure(b, TierLook(2), Stance::Standing, grip, [&] {
        Sword(b, grip.right, {0.05f, 0.85f, 0.4f}, false);
        RoundShield(b, grip.left, kArmySide, Garb::Leather);
    });
}

void Halberdier(ModelBuilder& b) {
    Grip grip = RestingGrip(Stance::Standing);
    grip.right = {0.3f, 0.1f, 0.16f};
    grip.left = {0.18f, 0.34f, 0.2f};
    Figure(b, TierLook(3), Stance::Standing, grip, [&] { Halberd(b, grip.right, false); });
}

void RoyalGuard(ModelBuilder& b) {
    Grip grip = RestingGrip(Stance::Standing);
    grip.right = {0.32f, 0.06f, 0.24f};
    grip.left = {-0.32f, 0.08f, 0.14f};
    Figure(b, TierLook(4), Stance::Standing, grip, [&] {
        Sword(b, grip.right, {0.0f, 1.0f, 0.15f}, true);
        KiteShield(b, grip.left, kArmySide, true);
        Cloak(b, 0x2A4C8E, false);
    });
}

void ScoutRider(ModelBuilder& b) {
    Grip grip = RestingGrip(Stance::Riding);
    grip.right = {0.3f, 0.3f, 0.1f};
    Rider(b, 1, grip, [&] { Spear(b, grip.right, {0.0f, 1.0f, 0.35f}, 1.5f, false); });
}

void Horseman(ModelBuilder& b) {
    Grip grip = RestingGrip(Stance::Riding);
    grip.right = {0.34f, 0.42f, 0.12f};
    Rider(b, 2, grip, [&] {
        Sword(b, grip.right, {0.1f, 1.0f, 0.2f}, false);
        // The shield is offset from the resting left hand instead of having a position of its own,
        // so it follows any change to the riding grip.
        RoundShield(b, grip.left + glm::vec3(-0.12f, 0.02f, -0.1f), kArmySide, Garb::Leather);
    });
}

// The spear's vector is mostly z here, where the scout's is mostly y, so the long lance points
// ahead instead of standing up.
void Lancer(ModelBuilder& b) {
    Grip grip = RestingGrip(Stance::Riding);
    grip.right = {0.26f, 0.12f, 0.18f};
    Rider(b, 3, grip, [&] { Spear(b, grip.right, {-0.05f, 0.35f, 1.0f}, 3.0f, false); });
}

void Paladin(ModelBuilder& b) {
    Grip grip = RestingGrip(Stance::Riding);
    grip.right = {0.26f, 0.12f, 0.18f};
    grip.left = {-0.3f, 0.14f, 0.22f};
    Rider(b, 4, grip, [&] {
        Spear(b, grip.right, {-0.04f, 0.5f, 1.0f}, 3.0f, true);
        KiteShield(b, grip.left, kArmySide, true);
    });
}

void Slinger(ModelBuilder& b) {
    FigureLook look = TierLook(1);
    look.head = HeadWear::Bare;
    Grip grip = RestingGrip(Stance::Standing);
    grip.right = {0.36f, 0.2f, 0.06f};
    Figure(b, look, Stance::Standing, grip, [&] {
        Sling(b, grip.right);
        // Drawn inside the callback so that its coordinates count from the body, like those of the
        // sling.
        b.Blob({-0.24f, -0.12f, 0.12f}, {0.09f, 0.11f, 0.08f}, Linear(0xB8A47E), 0, 0.2f);  // a pouch of stones
    });
}

void Bowman(ModelBuilder& b) {
    FigureLook look = TierLook(2);
    look.head = HeadWear::Hood;
    look.cloth = 0x4E7A3C;
    Grip grip = RestingGrip(Stance::Standing);
    grip.left = {-0.3f, 0.16f, 0.26f};
    Figure(b, look, Stance::Standing, grip, [&] {
        Bow(b, grip.left, 1.25f);
        Quiver(b, 0xB98549);
    });
}

void Crossbowman(ModelBuilder& b) {
    // Both hands are given by position instead of by name, so this line depends on the order of
    // Grip's members.
    Grip grip{{-0.1f, 0.2f, 0.42f}, {0.12f, 0.16f, 0.14f}};
    Figure(b, TierLook(3), Stance::Standing, grip, [&] { Crossbow(b, grip.right, Garb::Mail); });
}

void LongbowMaster(ModelBuilder& b) {
    FigureLook look = TierLook(4);
    // Only the headgear departs from tier 4; the gilt and the plume set by TierLook stay.
    look.head = HeadWear::Helm;
    Grip grip = RestingGrip(Stance::Standing);
    grip.left = {-0.3f, 0.18f, 0.26f};
    Figure(b, look, Stance::Standing, grip, [&] {
        Bow(b, grip.left, 1.75f);
        Quiver(b, 0x8E2E28);
        Cloak(b, 0x2A4C8E, false);
    });
}

}  // namespace art::army_recipes
