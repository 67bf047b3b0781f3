#pragma once
// What a building's recipe draws into: the builder of its fixed mesh, the flags and chimneys it notes, and the
// parts that move on their own (each its own small mesh, turning about its pivot).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "art/model/attachments.h"
#include "art/model/model_builder.h"

namespace art {

// How a moving part moves while its animation plays.
enum class Motion { Spin, Sway, Bob };

struct MovingPart {
    std::string name;
    glm::vec3 pivot{0.0f};    // in the building's space
    glm::vec3 axis{0, 1, 0};  // what it turns about (Spin, Sway) or rises along (Bob)
    Motion motion = Motion::Spin;
    float period = 2.0f;  // seconds of one turn or swing
    bool always = false;  // quiet life that runs all the time (mill sails); otherwise the event animation
    std::shared_ptr<engine::Mesh> mesh;
};

class BuildingShape {
public:
    BuildingShape(ModelBuilder& body, Attachments& attachments) : b(body), out(attachments) {}

    ModelBuilder& b;
    Attachments& out;
    std::vector<MovingPart> moving;

    // Builds a moving part around its own pivot with `build` (which draws at the origin into `part`).
    void Moving(std::string name, glm::vec3 pivot, glm::vec3 axis, Motion motion, float period, bool always,
                const std::function<void(ModelBuilder& part)>& build);
};

using BuildingRecipe = void (*)(BuildingShape&);

// The recipes, one for each building the game knows.
void Academy(BuildingShape& s);
void Barracks(BuildingShape& s);
void Forge(BuildingShape& s);
void Villa(BuildingShape& s);
void Treasury(BuildingShape& s);
void Storehouse(BuildingShape& s);
void Altar(BuildingShape& s);
void Prison(BuildingShape& s);
void Gymnos(BuildingShape& s);
void Marketplace(BuildingShape& s);
void HallOfWar(BuildingShape& s);
void Hospital(BuildingShape& s);
void Embassy(BuildingShape& s);
void Watchtower(BuildingShape& s);
void Quarry(BuildingShape& s);
void Mine(BuildingShape& s);
void Farm(BuildingShape& s);
void LoggingCamp(BuildingShape& s);
void CityGate(BuildingShape& s);
void Stronghold(BuildingShape& s);
void Graveyard(BuildingShape& s);
// The plain house for a name the game does not know.
void PlainHouse(BuildingShape& s);

// A paved pad for a building, `width` x `depth`, its top at y = 0.15.
void BuildingPad(ModelBuilder& b, float width, float depth);

}  // namespace art
