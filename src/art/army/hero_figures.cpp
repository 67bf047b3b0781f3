// The four heroes, each in three poses: at rest with their arms, running home (at the gallop for the rider), and
// kneeling in irons as a captive, unarmed and bareheaded but still in their colours.
#include <string_view>

#include "art/army/army_recipes.h"

namespace art::army_recipes {
namespace {

// One row of the hero table: the id that Hero looks up, the dress shared by the three poses, and
// the cloak that goes on over it in each.
struct HeroLook {
    std::string_view id;
    FigureLook figure;
    Hex cloak;
    bool fur;
};

FigureLook Aldric() {
    FigureLook look;
    look.garb = Garb::Plate;
    look.head = HeadWear::Helm;
    look.side = colors::Royal;
    look.gilt = true;
    look.plume = true;
    look.hair = 0x6A4A2A;
    return look;
}

FigureLook Brenna() {
    FigureLook look;
    look.garb = Garb::Leather;
    look.head = HeadWear::Hood;
    look.side = 0x3E7A3A;
    look.cloth = 0x3E7A3A;
    look.hair = 0xA0462A;
    return look;
}

FigureLook Corwin() {
    FigureLook look;
    look.garb = Garb::Mail;
    look.head = HeadWear::Bare;
    look.side = 0x7A3A2A;
    look.hair = 0x3A2A1E;
    look.beard = true;
    return look;
}

FigureLook Dagny() {
    FigureLook look;
    look.garb = Garb::Mail;
    look.head = HeadWear::Helm;
    look.side = colors::War;
    look.hair = 0xE0C080;
    look.plume = true;
    return look;
}

// Filled during static initialisation, so Hero must not be called from another file's static
// initialiser. Hero picks the arms by id, so a new row needs its own branch there or it gets the
// horse and lance.
const HeroLook kHeroes[] = {
    {"hero_aldric", Aldric(), 0x2A4C8E, false},
    {"hero_brenna", Brenna(), 0x2F5A2E, false},
    {"hero_corwin", Corwin(), 0x5A4030, true},
    {"hero_dagny", Dagny(), 0x8E2E28, false},
};

// Kneeling in irons: the same dress, bareheaded and unarmed.
void Captive(ModelBuilder& b, const HeroLook& hero) {
    FigureLook look = hero.figure;
    // Helms come off but a hood stays: Brenna keeps hers, while Aldric and Dagny kneel with Bare.
    // `look` is a copy, so the table keeps the full dress for the other poses.
    look.head = look.head == HeadWear::Hood ? HeadWear::Hood : HeadWear::Bare;
    look.plume = false;
    Figure(b, look, Stance::Kneeling, RestingGrip(Stance::Kneeling), [&] {
        Cloak(b, hero.cloak, hero.fur);
        Shackles(b);
    });
}

void Knight(ModelBuilder& b, const HeroLook& hero, HeroPose pose) {
    const Stance stance = pose == HeroPose::Running ? Stance::Running : Stance::Standing;
    Grip grip = RestingGrip(stance);
    // The grip is settled before Figure is called, because the figure and the arms in its callback
    // both take it; with different values a weapon would leave its hand.
    if (stance == Stance::Standing) grip = {{-0.32f, 0.08f, 0.14f}, {0.32f, 0.06f, 0.24f}};
    Figure(b, hero.figure, stance, grip, [&] {
        Cloak(b, hero.cloak, hero.fur);
        Sword(b, grip.right, stance == Stance::Running ? glm::vec3(0.1f, 0.6f, -0.8f) : glm::vec3(0, 1, 0.15f), true);
        KiteShield(b, grip.left, hero.figure.side, true);
    });
}

void Archer(ModelBuilder& b, const HeroLook& hero, HeroPose pose) {
    const Stance stance = pose == HeroPose::Running ? Stance::Running : Stance::Standing;
    Grip grip = RestingGrip(stance);
    // Only the bow hand moves, and only at rest; the right hand keeps RestingGrip's place in both
    // poses.
    if (stance == Stance::Standing) grip.left = {-0.3f, 0.18f, 0.26f};
    Figure(b, hero.figure, stance, grip, [&] {
        Cloak(b, hero.cloak, hero.fur);
        Bow(b, grip.left, 1.4f);
        Quiver(b, 0x8A6440);
    });
}

void Spearbearer(ModelBuilder& b, const HeroLook& hero, HeroPose pose) {
    const Stance stance = pose == HeroPose::Running ? Stance::Running : Stance::Standing;
    Grip grip = RestingGrip(stance);
    grip.right = stance == Stance::Running ? glm::vec3(0.28f, 0.1f, 0.1f) : glm::vec3(0.3f, 0.08f, 0.16f);
    // A direction, not a point: almost straight up at rest, and when running along +z with a rise
    // of 0.35 per 1, about 19 degrees.
    const glm::vec3 shaft = stance == Stance::Running ? glm::vec3(0, 0.35f, 1.0f) : glm::vec3(0, 1, 0.04f);
    Figure(b, hero.figure, stance, grip, [&] {
        Cloak(b, hero.cloak, hero.fur);
        Spear(b, grip.right, shaft, 2.3f, false);
        RoundShield(b, grip.left, hero.figure.side, Garb::Mail);
    });
}

void MountedLancer(ModelBuilder& b, const HeroLook& hero, HeroPose pose) {
    const Gait gait = pose == HeroPose::Running ? Gait::Gallop : Gait::Stand;
    HorseLook horse;
    horse.barding = Garb::Mail;
    horse.coat = 0xB8B4AE;
    horse.mane = 0x6A6660;
    horse.side = hero.figure.side;
    Horse(b, horse, gait);
    Grip grip = RestingGrip(Stance::Riding);
    grip.right = {0.26f, 0.12f, 0.18f};
    const glm::vec3 lance = gait == Gait::Gallop ? glm::vec3(-0.05f, 0.12f, 1.0f) : glm::vec3(0.0f, 0.55f, 1.0f);
    // The horse is drawn at the builder's current origin and the rider, cloak and lance in the
    // saddle's space. Horse and SaddleOf must be given the same gait, or the rider would miss the
    // saddle.
    b.At(SaddleOf(gait), 0.0f, 1.0f, [&] {
        Figure(b, hero.figure, Stance::Riding, grip, [&] {
            Cloak(b, hero.cloak, hero.fur);
            Spear(b, grip.right, lance, 2.8f, false);
        });
    });
}

}  // namespace

// Draws the first row whose id matches and returns true; an unknown or empty id draws nothing and
// returns false.
bool Hero(ModelBuilder& b, std::string_view heroId, HeroPose pose) {
    for (const HeroLook& hero : kHeroes) {
        if (hero.id != heroId) continue;
        // Tested before the ids, so a captive kneels on foot whatever the hero's arms, and Dagny's
        // horse is left out.
        if (pose == HeroPose::Captured) {
            Captive(b, hero);
        } else if (hero.id == "hero_aldric") {
            Knight(b, hero, pose);
        } else if (hero.id == "hero_brenna") {
            Archer(b, hero, pose);
        } else if (hero.id == "hero_corwin") {
            Spearbearer(b, hero, pose);
        } else {
            MountedLancer(b, hero, pose);
        }
        return true;
    }
    return false;
}

}  // namespace art::army_recipes
