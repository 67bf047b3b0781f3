/*
 * Builds the marching figures out of simple solids and hands out one shared mesh for each kind.
 * ShowMarchFigure asks MarchFigureMesh for the mesh; the first request for a kind runs that
 * figure's function on a fresh ModelBuilder and stores the result in a static array, and later
 * requests only read it. The soldiers and the porter go through the common Figure helper, with a
 * lambda adding what they carry, while the crow and the wagon are put together directly from
 * shapes. The parts assume a figure facing +z, so loads, cloth and tail feathers go towards -z.
 */
#include "art/marches/march_models.h"

#include <array>
#include <cmath>

#include "art/city/city_assembly.h"
#include "art/model/figure_parts.h"
#include "art/palette.h"
#include "engine/render/mesh.h"

namespace art {
namespace {

// One colour for the whole army: it dyes the soldiers' look, the banner, the shields and the
// porter's bedroll, so they change together.
constexpr Hex kSide = colors::Royal;
constexpr Hex kIron = 0x3A3F48;
constexpr Hex kFeather = 0x1E1C24;

// Sets only the garb, the headwear and the side colour; the rest of the look keeps its defaults,
// which all the people here therefore share.
FigureLook Soldier(Garb garb, HeadWear head) {
    FigureLook look;
    look.garb = garb;
    look.head = head;
    look.side = kSide;
    return look;
}

// The standard-bearer: a pole in both hands, the army's banner at its top.
void StandardBearer(ModelBuilder& b) {
    // Starts from the running pose's own grip and then moves both hands to the pole.
    Grip grip = RestingGrip(Stance::Running);
    grip.right = {0.22f, 0.12f, 0.2f};
    grip.left = {-0.1f, 0.05f, 0.22f};
    Figure(b, Soldier(Garb::Mail, HeadWear::KettleHat), Stance::Running, grip, [&] {
        const Color timber = Linear(colors::Timber), banner = Linear(kSide), gilt = Linear(colors::Gilt);
        // The pole leans back a little as it rises, from z 0.24 to 0.1. At hand height, y 0.12, it
        // passes z 0.21, which is where the right hand was put, so the grip and these two points
        // have to be changed together.
        const glm::vec3 foot{0.2f, -0.5f, 0.24f}, top{0.2f, 2.3f, 0.1f};
        b.Beam(foot, top, 0.06f, timber);
        // The corners go round the cloth in order, with the free edge at negative z so that the
        // banner streams behind the runner.
        const std::array<glm::vec3, 4> cloth = {top + glm::vec3(0, -0.1f, 0), top + glm::vec3(0, -0.9f, 0),
                                                top + glm::vec3(0, -0.8f, -0.75f), top + glm::vec3(0, -0.05f, -0.7f)};
        // A face shows on the side turned away from the given point. The same cloth is drawn
        // twice, with the point first on one side and then on the other, or the banner would
        // vanish when seen from behind.
        b.Face(cloth, banner, top + glm::vec3(1, -0.5f, -0.35f));
        b.Face(cloth, banner, top + glm::vec3(-1, -0.5f, -0.35f));
        b.Blob(top + glm::vec3(0, 0.08f, 0), {0.08f, 0.08f, 0.08f}, gilt);
    });
}

// A soldier running with spear levelled and shield up.
void Spearman(ModelBuilder& b, Garb garb, HeadWear head) {
    Grip grip = RestingGrip(Stance::Running);
    // Only the right hand moves; the left keeps its resting place. Spear and shield read their
    // positions from `grip`, so they follow the hands if these change.
    grip.right = {0.28f, 0.1f, 0.1f};
    Figure(b, Soldier(garb, head), Stance::Running, grip, [&] {
        // The direction rises 0.35 for each 1 forward, so the spear points ahead and about 19
        // degrees upwards.
        Spear(b, grip.right, {0.0f, 0.35f, 1.0f}, 2.0f, false);
        RoundShield(b, grip.left, kSide, garb);
    });
}

void Battalion(ModelBuilder& b) {
    // The four stand in a loose diamond with the banner in front. The flank men are set at
    // slightly different depths and turned a little apart, and the garb varies, so the group does
    // not look like copies.
    b.Place({0.0f, 0.0f, 0.9f}, 0.0f, 1.0f, [&] { StandardBearer(b); });
    b.Place({-0.75f, 0.0f, -0.1f}, 0.05f, 1.0f, [&] { Spearman(b, Garb::Leather, HeadWear::Cap); });
    b.Place({0.75f, 0.0f, -0.2f}, -0.05f, 1.0f, [&] { Spearman(b, Garb::Mail, HeadWear::Helm); });
    b.Place({0.0f, 0.0f, -1.0f}, 0.0f, 1.0f, [&] { Spearman(b, Garb::Cloth, HeadWear::Hood); });
}

void Porter(ModelBuilder& b) {
    Figure(b, Soldier(Garb::Leather, HeadWear::Hood), Stance::Running, RestingGrip(Stance::Running), [&] {
        // A frame pack on the back, a bedroll on top and a sack hung from it.
        const Color timber = Linear(colors::Plank), sack = Linear(0xC9B48A), roll = Linear(kSide);
        // The pack lies at negative z, behind a porter who faces +z, and its frame poles run
        // between it and his back.
        b.Box({0.0f, 0.35f, -0.42f}, {0.44f, 0.62f, 0.26f}, sack, 0.9f);
        b.Beam({-0.24f, 0.2f, -0.3f}, {-0.24f, 1.1f, -0.34f}, 0.05f, timber);
        b.Beam({0.24f, 0.2f, -0.3f}, {0.24f, 1.1f, -0.34f}, 0.05f, timber);
        b.Cylinder({-0.3f, 1.02f, -0.42f}, 0.12f, 0.12f, 0.6f, 6, roll);
        b.Blob({0.3f, 0.45f, -0.48f}, {0.14f, 0.18f, 0.14f}, sack * 0.85f);
    });
}

// A bird's wing spread from the shoulder: a broad inner arm, then the long primaries fanning to the tip, each a
// flat feather with its top and underside.
void BirdWing(ModelBuilder& b, glm::vec3 shoulder, float side, float span, Color top, Color under) {
    // `side` is -1 or 1 and mirrors the wing. For a span of 1.3 the wrist is 0.585 out, 0.156 up
    // and 0.065 back from the shoulder.
    const glm::vec3 wrist = shoulder + glm::vec3(side * span * 0.45f, span * 0.12f, -span * 0.05f);
    const std::array<glm::vec3, 4> arm = {shoulder + glm::vec3(0, 0, 0.18f), wrist + glm::vec3(0, 0, 0.12f),
                                          wrist + glm::vec3(0, 0, -0.3f), shoulder + glm::vec3(0, 0, -0.35f)};
    // The point below the wing turns this face upwards and the point above turns the next one
    // downwards, which gives the two sides their own colours.
    b.Face(arm, top, shoulder + glm::vec3(0, -1, 0));
    b.Face(arm, under, shoulder + glm::vec3(0, 1, 0));
    // The first feather reaches the full span, 0.45 to the wrist plus 0.55 beyond. Each later one
    // is shorter, lower and swept farther back, so the tips open like a fan.
    for (int i = 0; i < 4; ++i) {
        const float fan = 0.15f + i * 0.12f;
        const glm::vec3 tip =
            wrist + glm::vec3(side * span * (0.55f - i * 0.05f), span * (0.02f - i * 0.03f), -span * fan);
        // A feather's root is 0.12 wide but the roots are only 0.1 apart, so neighbours overlap by
        // 0.02 and no gap opens at the wrist.
        const std::array<glm::vec3, 3> feather = {wrist + glm::vec3(0, 0, 0.1f - i * 0.1f),
                                                  wrist + glm::vec3(0, 0, -0.02f - i * 0.1f), tip};
        b.Face(feather, top, wrist + glm::vec3(0, -1, 0));
        b.Face(feather, under, wrist + glm::vec3(0, 1, 0));
    }
}

void Crow(ModelBuilder& b) {
    const Color feather = Linear(kFeather), sheen = Linear(0x3A3850), beak = Linear(0x2A2420);
    const Color eye = Linear(colors::Gilt);
    // The crow is modelled round its own body centre and then raised by 0.9, so its height over
    // the ground is set in this one place.
    b.At({0.0f, 0.9f, 0.0f}, 0.0f, 1.0f, [&] {
        b.Blob({0, 0, 0}, {0.26f, 0.22f, 0.5f}, feather, 1, 0.08f, &sheen);
        b.Blob({0, 0.12f, 0.5f}, {0.17f, 0.16f, 0.18f}, feather, 0, 0.05f, &sheen);
        // Beak and tail are flat, so like the banner they are drawn once for each side.
        const std::array<glm::vec3, 3> bill = {glm::vec3(-0.06f, 0.1f, 0.62f), glm::vec3(0.06f, 0.1f, 0.62f),
                                               glm::vec3(0.0f, 0.06f, 0.86f)};
        b.Face(bill, beak, {0, -1, 0.6f});
        b.Face(bill, beak, {0, 1, 0.6f});
        for (const float side : {-1.0f, 1.0f}) {
            b.Blob({side * 0.11f, 0.17f, 0.6f}, {0.03f, 0.03f, 0.03f}, eye);
            // The shoulder is at 0.18, inside the body's 0.26, so the wing's root is buried and
            // shows no seam.
            BirdWing(b, {side * 0.18f, 0.06f, 0.05f}, side, 1.3f, feather, sheen);
        }
        const std::array<glm::vec3, 4> tail = {glm::vec3(-0.1f, 0.02f, -0.4f), glm::vec3(0.1f, 0.02f, -0.4f),
                                               glm::vec3(0.22f, 0.0f, -0.85f), glm::vec3(-0.22f, 0.0f, -0.85f)};
        b.Face(tail, feather, {0, -1, -0.6f});
        b.Face(tail, feather, {0, 1, -0.6f});
    });
}

void PrisonWagon(ModelBuilder& b) {
    const Color plank = Linear(colors::Plank), timber = Linear(colors::Timber), iron = Linear(kIron);
    const Color gilt = Linear(colors::Gilt);
    // Here `side` and `axle` are the real offsets and not signs as in the figures above.
    for (const float side : {-0.55f, 0.55f}) {
        for (const float axle : {-0.45f, 0.45f}) {
            b.At(
                {side, 0.28f, axle}, 0.0f, 1.0f,
                [&] { b.Cylinder({0, -0.04f, 0}, 0.28f, 0.28f, 0.08f, 10, timber, nullptr, 0.02f); }, 0.0f, 1.5707963f);
        }
    }
    b.Box({0.0f, 0.35f, 0.0f}, {1.1f, 0.16f, 1.4f}, plank);
    const Color roof = iron * 0.8f;
    b.Box({0.0f, 1.45f, 0.0f}, {1.16f, 0.08f, 1.46f}, iron, 1.0f, &roof);
    for (int i = 0; i < 5; ++i) {
        const float along = -0.62f + i * 0.31f;
        // The bars run from 0.5, just inside the floor that ends at 0.51, up to 1.45, where the
        // roof begins. A change to the cage's height therefore touches the bars here, those at the
        // ends and the roof.
        for (const float side : {-0.52f, 0.52f}) b.Box({side, 0.5f, along}, {0.05f, 0.95f, 0.05f}, iron);
    }
    for (const float end : {-0.64f, 0.64f}) {
        for (int i = 0; i < 4; ++i) b.Box({-0.39f + i * 0.26f, 0.5f, end}, {0.05f, 0.95f, 0.05f}, iron);
    }
    // The captive, hunched inside, and the lock on the door.
    b.Blob({0.0f, 0.85f, 0.0f}, {0.22f, 0.32f, 0.22f}, Linear(0xA08C6A), 0, 0.1f);
    b.Blob({0.0f, 1.22f, 0.05f}, {0.12f, 0.13f, 0.12f}, Linear(0xE8B894), 0, 0.05f);
    b.Box({0.5f, 0.8f, -0.05f}, {0.1f, 0.14f, 0.1f}, gilt);
}

}  // namespace

const std::shared_ptr<engine::Mesh>& MarchFigureMesh(MarchFigure figure) {
    // The array lives until the program ends, so the reference handed out stays valid, and the
    // first request for a figure pays for building it.
    static std::array<std::shared_ptr<engine::Mesh>, 4> meshes;
    // The four figures have the values 0 to 3 and so a slot each. A fifth would wrap to slot 0 and
    // share it with the battalion, so a new figure needs a larger array as well as its own case
    // below.
    std::shared_ptr<engine::Mesh>& mesh = meshes[static_cast<std::size_t>(figure) % meshes.size()];
    if (mesh) return mesh;
    // The builder gets a fixed number for each figure, 41 for the battalion up to 44 for the
    // wagon, which does not depend on the order in which figures are first asked for.
    ModelBuilder b(41u + static_cast<std::uint32_t>(figure));
    switch (figure) {
        case MarchFigure::Battalion:
            b.Place({0, 0, 0}, 0.0f, 1.0f, [&] { Battalion(b); });
            mesh = b.Finish("march:battalion");
            break;
        case MarchFigure::SingleTroop:
            b.Place({0, 0, 0}, 0.0f, 1.0f, [&] { Porter(b); });
            mesh = b.Finish("march:single");
            break;
        case MarchFigure::Crow:
            Crow(b);
            mesh = b.Finish("march:crow");
            break;
        case MarchFigure::Prison:
            b.Place({0, 0, 0}, 0.0f, 1.0f, [&] { PrisonWagon(b); });
            mesh = b.Finish("march:prison");
            break;
    }
    return mesh;
}

engine::Object& ShowMarchFigure(engine::Object& parent, MarchFigure figure, const std::string& name) {
    // The object is new on each call but the mesh is shared, so a change to the mesh itself would
    // show in every march of that kind.
    return ShowMesh(parent, name, MarchFigureMesh(figure));
}

}  // namespace art
