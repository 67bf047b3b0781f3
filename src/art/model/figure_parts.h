#pragma once
// People and horses built from parts (legs, body, arms, head, headwear, cloak, what the hands hold), standing
// on the origin and facing +z. A person is about 1.8 m tall. What a figure carries tells its trade at a glance;
// its garb tells its rank: undyed cloth, brown leather, grey mail, bright plate with gilt trim.

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "art/model/model_builder.h"
#include "art/palette.h"

namespace art {

// The four garbs, from the levy's cloth to the knight's plate.
enum class Garb : std::uint8_t { Cloth = 1, Leather = 2, Mail = 3, Plate = 4 };

enum class HeadWear : std::uint8_t { Bare, Hood, Cap, KettleHat, Helm, GreatHelm };

enum class Stance : std::uint8_t {
    Standing,
    Running,   // mid-stride, leaning into it
    Kneeling,  // on one knee, hands bound behind the back
    Riding,    // seated astride, for a horse under it
};

struct FigureLook {
    Garb garb = Garb::Cloth;
    HeadWear head = HeadWear::Bare;
    Hex side = colors::Royal;  // the tabard's and plume's colour: the army's own
    Hex cloth = 0xA08C6A;      // undyed wool of shirts, hose and hoods
    Hex skin = 0xE8B894;
    Hex hair = 0x5A3A22;
    bool gilt = false;  // gilt trim on collar, belt and helm
    bool tabard = true;
    bool plume = false;
    bool beard = false;
};

// The hands' places in the body's frame (the hip at the origin, the body's up +y), where a weapon is held.
struct Grip {
    glm::vec3 left{-0.3f, 0.0f, 0.12f};
    glm::vec3 right{0.3f, 0.0f, 0.12f};
};

// The grip a stance gives when the hands hold nothing in particular.
Grip RestingGrip(Stance stance);

// A person. `hold` runs in the body's frame (so that a weapon leans with the body) after the arms are built.
void Figure(ModelBuilder& b, const FigureLook& look, Stance stance, const Grip& grip,
            const std::function<void()>& hold = {});
// The hip's height and the body's forward lean (radians) of a stance: where `hold`'s frame stands.
glm::vec3 HipOf(Stance stance);
float LeanOf(Stance stance);

// Things carried, each placed in the body's frame by the caller. Lengths in metres.
void Spear(ModelBuilder& b, glm::vec3 hand, glm::vec3 direction, float length, bool gilt);
void Halberd(ModelBuilder& b, glm::vec3 hand, bool gilt);
void Sword(ModelBuilder& b, glm::vec3 hand, glm::vec3 direction, bool gilt);
void RoundShield(ModelBuilder& b, glm::vec3 arm, Hex face, Garb garb);
void KiteShield(ModelBuilder& b, glm::vec3 arm, Hex face, bool gilt);
void Bow(ModelBuilder& b, glm::vec3 hand, float length);
void Crossbow(ModelBuilder& b, glm::vec3 hand, Garb garb);
void Sling(ModelBuilder& b, glm::vec3 hand);
void Quiver(ModelBuilder& b, Hex leather);
void Cloak(ModelBuilder& b, Hex color, bool fur);
void Shackles(ModelBuilder& b);  // irons on the wrists behind the back and a chain to a ring on the ground

enum class Gait : std::uint8_t { Stand, Gallop };

struct HorseLook {
    Garb barding = Garb::Cloth;  // cloth: a saddle blanket; leather: saddle and blanket; mail; plate caparison
    Hex coat = 0x7A4E2D;
    Hex mane = 0x2E2018;
    Hex side = colors::Royal;
    bool gilt = false;
};
// A horse about 1.6 m to the withers' top and 2.1 m long; its saddle, where a rider's hip goes, is SaddleOf().
void Horse(ModelBuilder& b, const HorseLook& look, Gait gait);
glm::vec3 SaddleOf(Gait gait);

// The village's figures: the same people, 1.5 m tall, in three armours.
enum class SoldierType : std::uint8_t { Infantry, Spearman, Archer };

struct SoldierLook {
    SoldierType type = SoldierType::Infantry;
    int tier = 1;                // 1 leather, 2 mail, 3 plate with gilt
    Hex banner = colors::Royal;  // the side's colour on tunic and shield
};

void Soldier(ModelBuilder& b, const SoldierLook& look);

}  // namespace art
