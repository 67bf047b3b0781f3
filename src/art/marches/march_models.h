#pragma once
// The figures that travel along a march's line on the map: a small battalion under its banner for an army, a lone
// porter with his pack for troops or goods sent to a friend, a crow for a scout, and the barred wagon of a captured
// hero carried home. They are shaped in metres, stand on their origin and face +z, a person about 1.8 m tall; the
// line scales them to the map. Each is built once and shared, so every line of a kind draws as one instance.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Mesh;
class Object;
}  // namespace engine

namespace art {

enum class MarchFigure : std::uint8_t {
    Battalion,    // three soldiers running behind a standard-bearer
    SingleTroop,  // a porter trotting under a laden pack
    Crow,         // a black bird on the wing, low over the ground
    Prison,       // a small wagon of iron bars with a captive kneeling inside
};

const std::shared_ptr<engine::Mesh>& MarchFigureMesh(MarchFigure figure);
// A child of `parent` named `name` that shows the figure, in the material every army model shares.
engine::Object& ShowMarchFigure(engine::Object& parent, MarchFigure figure, const std::string& name);

}  // namespace art
