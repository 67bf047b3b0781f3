/*
 * Fills a scene with a walled town on a rise, its fields, woods and crags, the ground under them
 * and a camera. BuildVillage runs the steps in order over two shared objects: a Terrain, which
 * gives heights and records which spots are taken, and a VillageAssembler, which turns finished
 * meshes into scene objects and holds the flag and smoke points. The town and figures mark their
 * spots first, so the trees and bushes scattered afterwards can avoid them. Flags and smoke come
 * after the town because its builders supply their points. Random choices come from builders with
 * fixed seeds.
 */
#include "art/vista/village.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "art/model/building_parts.h"
#include "art/model/buildings.h"
#include "art/model/figure_parts.h"
#include "art/model/nature_parts.h"
#include "art/model/prop_life.h"
#include "art/model/prop_parts.h"
#include "art/model/sky_camera.h"
#include "art/model/terrain.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

using art::Hex;
using art::ModelBuilder;
namespace colors = art::colors;

constexpr float kPi = 3.14159265358979f;
constexpr glm::vec2 kTownCenter{0.0f, -3.0f};
constexpr glm::vec2 kWallRadii{15.0f, 12.5f};
constexpr float kGateAngle = 12.0f;  // degrees either side of the front

// Degrees run from the front (+z) towards +x, round an ellipse and not a circle. OnWall(0) is (0,
// 0, 9.5), since -3 + 12.5 = 9.5, and OnWall(90) is (15, 0, -3).
glm::vec3 OnWall(float degrees) {
    const float a = glm::radians(degrees);
    return {kTownCenter.x + kWallRadii.x * std::sin(a), 0.0f, kTownCenter.y + kWallRadii.y * std::cos(a)};
}

// Divides by the radii widened by the margin, which turns the ellipse test into a unit circle
// test. For (0, 11) with margin 2, 14 / 14.5 is below 1, so the point is inside; with margin 0, 14
// / 12.5 is above 1 and it is outside.
bool InsideTown(glm::vec2 p, float margin) {
    const glm::vec2 local = (p - kTownCenter) / (kWallRadii + margin);
    return glm::dot(local, local) < 1.0f;
}

// Puts what the builders make into the scene: one renderer per merged mesh, one material for all.
class VillageAssembler {
public:
    explicit VillageAssembler(engine::Scene& scene)
        : root_(scene.CreateRoot("Village")), material_(std::make_shared<engine::Material>()) {}

    engine::Object& Root() { return root_; }
    art::Attachments& Attachments() { return attachments_; }

    // Position, yaw (in radians) and scale are local to the parent, or to the village root when
    // none is given, so a cloth hung on a pole takes on the pole's turn and scale.
    engine::Object& Show(const std::string& name, const std::shared_ptr<engine::Mesh>& mesh, glm::vec3 at = {},
                         float yaw = 0.0f, float scale = 1.0f, engine::Object* parent = nullptr) {
        engine::Object& object = (parent ? *parent : root_).AddChild(name);
        object.SetLocalPosition(at);
        object.SetLocalRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
        object.SetLocalScale(glm::vec3(scale));
        object.AddComponent<engine::MeshRenderer>(mesh, material_);
        return object;
    }

    // Call this once the builders have filled the attachments: a flag point added later gets no
    // pole.
    void AddFlags() {
        auto cloth = art::FlagClothMesh();
        int index = 0;
        for (const art::FlagPoint& flag : attachments_.flags) {
            engine::Object& pole = root_.AddChild("Flag");
            pole.SetLocalPosition(flag.top);
            pole.SetLocalRotation(glm::angleAxis(flag.yaw, glm::vec3(0, 1, 0)));
            pole.SetLocalScale(glm::vec3(flag.scale));
            engine::Object& piece = Show("Cloth", cloth, {}, 0.0f, 1.0f, &pole);
            // The flags share one cloth mesh and one material, so each flag's colour has to go on
            // its own renderer's tint.
            piece.Require<engine::MeshRenderer>().tint = glm::vec4(art::Srgb(flag.color) * 1.1f, 1.0f);
            auto& animator = pole.AddComponent<engine::Animator>();
            animator.AddClip(art::FlagWaveClip());
            // Successive flags pass 0, 0.37, 0.74 and 1.11, then 1.48 wraps to 0.28, so neighbours
            // do not wave in step.
            animator.Play("wave", std::fmod(index++ * 0.37f, 1.2f));
        }
    }

    void AddSmoke() {
        std::uint32_t seed = 11;
        for (const glm::vec3& mouth : attachments_.smoke) {
            engine::Object& plume = root_.AddChild("Smoke");
            plume.SetLocalPosition(mouth);
            auto& particles = plume.AddComponent<engine::ParticleSystem>(art::ChimneySmoke(14), seed++);
            particles.Prewarm(3.0f);
        }
    }

private:
    engine::Object& root_;
    std::shared_ptr<engine::Material> material_;
    art::Attachments attachments_;
};

struct HousePlace {
    glm::vec2 at;
    float yaw;
    art::HouseStyle style;
};

void BuildTown(VillageAssembler& village, art::Terrain& terrain) {
    // The wall: towers round the town, walls between them and the gatehouse at the front.
    ModelBuilder walls(21);
    // The first and last entries must stay the two gate towers: the span from the last (348) back
    // to the first (12) becomes the gatehouse. The other towers stand 36 degrees apart, but for
    // the 48 degrees between 156 and 204 at the back.
    const float towerAngles[] = {kGateAngle, 48, 84, 120, 156, 204, 240, 276, 312, 360 - kGateAngle};
    const int count = int(std::size(towerAngles));
    for (int i = 0; i < count; ++i) {
        const glm::vec3 a = OnWall(towerAngles[i]);
        const glm::vec3 c = OnWall(towerAngles[(i + 1) % count]);
        if (i == count - 1) {
            art::Gatehouse(walls, village.Attachments(), a, c);
        } else {
            art::WallSegment(walls, a, c);
        }
        // Marks seven spots along the span, at t = 0 to 0.9. The far end is left to the next span,
        // which starts there; the modulo above closes the ring, so each tower is covered.
        for (float t = 0.0f; t < 1.0f; t += 0.15f)
            terrain.Occupy(glm::mix(glm::vec2(a.x, a.z), glm::vec2(c.x, c.z), t), 1.4f);
    }
    for (int i = 0; i < count; ++i) {
        const bool gate = i == 0 || i == count - 1;
        art::TowerStyle style;
        // Even indices and both gate towers get a roof. Index 9 is odd and has one only because it
        // is a gate tower, leaving 1, 3, 5 and 7 open.
        style.roof = gate || i % 2 == 0;
        style.flag = gate;
        style.flagColor = colors::War;
        style.roofHeight = 2.4f;
        walls.Place(OnWall(towerAngles[i]), 0.0f, 1.0f, [&] {
            art::Tower(walls, village.Attachments(), {0, -0.4f, 0}, gate ? 1.15f : 1.0f, gate ? 4.2f : 3.2f, style);
        });
    }
    village.Show("Town Wall", walls.Finish("town wall"));

    ModelBuilder keep(5);
    keep.Place({0, 0, -8.8f}, 0.0f, 0.95f, [&] { art::Keep(keep, village.Attachments()); });
    terrain.Occupy({0, -8.8f}, 5.5f);
    village.Show("Keep", keep.Finish("keep"));

    using art::HouseKind;
    const HousePlace houses[] = {
        {{-8.6f, -6.6f}, 0.55f, {HouseKind::TimberHip, colors::Royal, true}},
        {{-10.2f, -0.2f}, 0.75f, {HouseKind::StoneGable, colors::War, false}},
        {{-5.6f, 4.6f}, 0.45f, {HouseKind::TimberGable, colors::Trade, true}},
        {{-4.6f, -1.4f}, 0.35f, {HouseKind::Tall, colors::Slate, false, false}},
        {{8.6f, -6.6f}, -0.55f, {HouseKind::Tall, colors::Civic, false, true}},
        {{10.2f, -0.4f}, -0.75f, {HouseKind::StoneGable, colors::Slate, true}},
        {{4.9f, -1.6f}, -0.4f, {HouseKind::TimberGable, colors::War, false}},
    };
    ModelBuilder west(31), east(32);
    for (const HousePlace& house : houses) {
        // Houses are merged into one mesh for each side of the town. The east builder also takes
        // the square, the building site and the plot, so it can be finished only after those.
        ModelBuilder& b = house.at.x < 0 ? west : east;
        b.Place({house.at.x, 0, house.at.y}, house.yaw, 0.85f,
                [&] { art::House(b, village.Attachments(), house.style); });
        terrain.Occupy(house.at, 2.6f);
    }
    // The square: a fountain on paving where the paths meet.
    east.Place({0, 0, 2.2f}, 0.0f, 1.0f, [&] {
        // The three discs share a base at -0.1 and grow taller as they narrow, with tops at 0.1,
        // 0.14 and 0.16. Each inner one stands clear of the one round it, so they show as rings
        // and their tops never coincide.
        east.Cylinder({0, -0.1f, 0}, 3.3f, 3.3f, 0.2f, 16, art::Linear(colors::Footing));
        east.Cylinder({0, -0.1f, 0}, 3.0f, 3.0f, 0.24f, 16, art::Linear(colors::Stone));
        east.Cylinder({0, -0.1f, 0}, 2.2f, 2.2f, 0.26f, 16, art::Linear(colors::Path));
        east.At({0, 0.15f, 0}, 0.0f, 0.9f, [&] { art::Fountain(east); });
    });
    terrain.Occupy({0, 2.2f}, 3.2f);
    east.Place({5.4f, 0, 5.0f}, -0.4f, 0.85f, [&] { art::BuildingSite(east); });
    terrain.Occupy({5.4f, 5.0f}, 2.6f);
    east.Place({8.2f, 0, -11.0f + 0.0f}, -0.3f, 0.9f, [&] { art::Plot(east); });
    terrain.Occupy({8.2f, -11.0f}, 1.8f);
    village.Show("Houses West", west.Finish("houses west"));
    village.Show("Houses East", east.Finish("houses east"));
}

void AddPaths(art::Terrain& terrain) {
    // The main road starts at z = 46, the front edge of the ground that BuildVillage makes, and
    // runs through the gate and the square towards the keep. The next four paths start about 2.6
    // from the square's centre, inside its 3.3 paving, so no gap shows between them.
    terrain.AddPath(
        {{{0.5f, 46.0f}, {-0.5f, 30.0f}, {1.0f, 20.0f}, {0.0f, 12.0f}, {0.0f, 5.0f}, {0.0f, -3.6f}}, 2.3f, 2});
    terrain.AddPath({{{-2.6f, 2.6f}, {-5.0f, 2.2f}, {-8.2f, 1.8f}, {-9.5f, 0.8f}}, 1.2f, 1});
    terrain.AddPath({{{2.6f, 2.0f}, {5.0f, 1.2f}, {8.0f, 0.8f}, {9.4f, 0.2f}}, 1.2f, 1});
    terrain.AddPath({{{-2.2f, 0.8f}, {-5.0f, -2.4f}, {-7.4f, -5.2f}}, 1.2f, 1});
    terrain.AddPath({{{2.2f, 0.8f}, {5.5f, -3.5f}, {7.8f, -5.6f}}, 1.2f, 1});
    terrain.AddPath({{{0.6f, 20.0f}, {6.0f, 24.0f}, {14.0f, 27.0f}, {24.0f, 28.0f}}, 1.2f, 1});
}

void AddFigures(VillageAssembler& village, art::Terrain& terrain) {
    using art::SoldierType;
    const art::SoldierLook looks[] = {{SoldierType::Spearman, 2, colors::Royal},
                                      {SoldierType::Infantry, 1, colors::Royal},
                                      {SoldierType::Infantry, 3, colors::Royal},
                                      {SoldierType::Archer, 2, colors::Royal}};
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        ModelBuilder b(std::uint32_t(40 + i));
        art::Soldier(b, looks[i]);
        meshes.push_back(b.Finish("soldier"));
    }
    struct Stand {
        int look;
        glm::vec2 at;
        float yaw;
    };
    // `look` is an index into `looks` and so into `meshes`; reordering that list changes who
    // stands where. Places are set by hand and not tested against the terrain, so keep them off
    // walls and houses.
    const Stand stands[] = {{0, {-2.3f, 10.8f}, 0.0f}, {0, {2.3f, 10.8f}, 0.0f},  {1, {-0.5f, 15.0f}, kPi},
                            {1, {0.6f, 15.6f}, kPi},   {2, {0.0f, 16.8f}, kPi},   {1, {-0.6f, 18.0f}, kPi},
                            {3, {1.3f, 3.8f}, 0.8f},   {2, {-1.6f, 5.2f}, -0.4f}, {1, {0.6f, 18.6f}, kPi}};
    for (const Stand& stand : stands) {
        village.Show("Soldier", meshes[std::size_t(stand.look)],
                     {stand.at.x, terrain.Height(stand.at.x, stand.at.y), stand.at.y}, stand.yaw, 0.9f);
        terrain.Occupy(stand.at, 0.35f);
    }
}

void AddNature(VillageAssembler& village, art::Terrain& terrain) {
    // A few shapes of each tree, shown many times at their own sizes and turns: one draw call per shape.
    std::vector<std::shared_ptr<engine::Mesh>> pines, leafy, autumn;
    for (std::uint32_t i = 0; i < 3; ++i) {
        ModelBuilder p(100 + i), l(200 + i);
        art::Pine(p);
        art::Broadleaf(l, false);
        pines.push_back(p.Finish("pine"));
        leafy.push_back(l.Finish("broadleaf"));
    }
    for (std::uint32_t i = 0; i < 2; ++i) {
        ModelBuilder a(300 + i);
        art::Broadleaf(a, true);
        autumn.push_back(a.Finish("autumn broadleaf"));
    }
    // The fields are built last but claimed here, before the trees are scattered, or trees would
    // grow in them. These centres repeat those in `fields` below and must change with them.
    for (const glm::vec2 field : {glm::vec2(-9.5f, 24.0f), glm::vec2(-5.2f, 29.5f), glm::vec2(-11.0f, 31.0f)}) {
        terrain.Occupy(field, 3.0f);
    }
    // This builder serves only as a source of random numbers. An extra draw, or a change to an
    // early clump, shifts the trees that follow.
    ModelBuilder random(77);
    struct Clump {
        glm::vec2 center;
        float radius;
        int trees;
        float pineShare;
    };
    const Clump clumps[] = {
        {{-8, -24}, 6, 16, 0.8f}, {{6, -26}, 7, 20, 0.8f},   {{-22, -16}, 6, 14, 0.7f}, {{21, -14}, 5, 12, 0.7f},
        {{-20, 2}, 4, 9, 0.5f},   {{20, 4}, 3.5f, 7, 0.4f},  {{-16, 17}, 4, 10, 0.4f},  {{-15, 28}, 5, 12, 0.5f},
        {{15, 35}, 4, 8, 0.6f},   {{-2, -38}, 10, 20, 0.9f}, {{-24, -36}, 8, 18, 0.9f}, {{24, -34}, 8, 18, 0.9f},
        {{-6, 36}, 3, 5, 0.3f},   {{20, 11}, 3.5f, 8, 0.4f}, {{-15, 13}, 3, 6, 0.3f},   {{14, 31}, 3.5f, 8, 0.5f},
        {{-27, 16}, 5, 10, 0.6f}, {{27, 18}, 4, 8, 0.6f},    {{18, -48}, 10, 18, 0.9f}, {{-14, -52}, 10, 18, 0.9f}};
    int broadleaves = 0;
    for (const Clump& clump : clumps) {
        // Eight tries are allowed for each tree wanted, 128 for a clump of 16. A crowded clump
        // ends up with fewer trees instead of looping for ever.
        for (int tries = 0, placed = 0; tries < clump.trees * 8 && placed < clump.trees; ++tries) {
            // The square root spreads trees evenly over the disc: a draw of 0.25 gives half the
            // radius, and the disc inside that holds a quarter of the area. Without it they would
            // bunch at the centre.
            const float angle = random.Random(0.0f, 2 * kPi), reach = std::sqrt(random.Random()) * clump.radius;
            const glm::vec2 at = clump.center + glm::vec2(std::sin(angle) * reach * 1.2f, std::cos(angle) * reach);
            if (!terrain.Free(at, 0.2f) || InsideTown(at, 2.0f)) continue;
            ++placed;
            // The last factor falls from 1.15 at the clump's centre to 0.85 at its edge. With the
            // 1.25 applied below, scales run from about 0.85 to 1.73.
            const float size = random.Random(0.8f, 1.2f) * (1.15f - 0.3f * reach / clump.radius);
            std::shared_ptr<engine::Mesh> mesh;
            if (random.Random() < clump.pineShare) {
                // The cast drops the fraction, so an upper limit of 2.99 gives 0, 1 or 2 and never
                // passes the end of the three shapes. Change the limit along with the number of
                // shapes.
                mesh = pines[std::size_t(random.Random(0.0f, 2.99f))];
            } else {
                // The counter runs on across clumps, so the autumn trees are the 5th, 10th and so
                // on of the whole village.
                mesh = ++broadleaves % 5 == 0 ? autumn[std::size_t(random.Random(0.0f, 1.99f))]
                                              : leafy[std::size_t(random.Random(0.0f, 2.99f))];
            }
            village.Show("Tree", mesh, {at.x, terrain.Height(at.x, at.y), at.y}, random.Random(0.0f, 6.0f),
                         size * 1.25f);
            terrain.Occupy(at, 1.0f);
        }
    }
    ModelBuilder rocks(400), bushes(401);
    for (const glm::vec3 rock :
         {glm::vec3(15.5f, 15.5f, 0.8f), glm::vec3(4.8f, 22.5f, 0.6f), glm::vec3(16.0f, 23.0f, 0.5f),
          glm::vec3(-17.0f, -6.0f, 0.7f), glm::vec3(18.0f, -4.0f, 0.9f), glm::vec3(-9.0f, 24.0f, 0.6f),
          glm::vec3(-16.5f, 9.0f, 0.5f)}) {
        rocks.Place({rock.x, terrain.Height(rock.x, rock.y), rock.y}, rocks.Random(0.0f, 6.0f), rock.z,
                    [&] { art::Rocks(rocks); });
        terrain.Occupy({rock.x, rock.y}, rock.z * 1.2f);
    }
    // Grass-topped crags along the rise's slope, leaving the road to the gate clear.
    std::vector<glm::vec2> crags;
    // Stops at 60 crags or after 900 candidates, whichever comes first, as the tests below turn
    // many away.
    for (int i = 0; i < 900 && crags.size() < 60; ++i) {
        const float angle = rocks.Random(0.0f, 2 * kPi), beyond = rocks.Random(2.1f, 3.3f);
        const glm::vec2 direction(std::sin(angle), std::cos(angle));
        const glm::vec2 at = kTownCenter + direction * (kWallRadii + beyond);
        // Adding `beyond` to both radii does not give an even distance all round an ellipse, so
        // candidates whose BeyondRise differs from it by more than 0.8 are dropped.
        if (std::abs(terrain.BeyondRise(at.x, at.y) - beyond) > 0.8f) continue;
        // The gap is kept only on the front side, where z is above 0; behind the town crags may
        // stand at the same x.
        if (std::abs(at.x) < 3.6f && at.y > 0.0f) continue;
        if (art::ValueNoise(at.x * 0.3f, at.y * 0.3f) < 0.25f) continue;
        if (std::any_of(crags.begin(), crags.end(), [&](glm::vec2 c) { return glm::distance(c, at) < 1.25f; }))
            continue;
        crags.push_back(at);
        const float radius = rocks.Random(0.95f, 1.35f);
        // Reaches from the lowland up to the slope at this spot and then 0.55 to 0.95 more. Where
        // the slope is 1.0 above the lowland, a draw of 0.7 gives 1.7.
        const float height = terrain.Height(at.x, at.y) - terrain.Lowland() + rocks.Random(0.55f, 0.95f);
        rocks.Place({at.x, terrain.Lowland() - 0.1f, at.y}, rocks.Random(0.0f, 6.0f), 1.0f,
                    [&] { art::Crag(rocks, radius, height); });
        terrain.Occupy(at, 1.2f);
    }
    // These are 40 tries, not 40 bushes: a rejected spot is not drawn again. Bushes do not mark
    // their own spots, so two may overlap.
    for (int i = 0; i < 40; ++i) {
        const glm::vec2 at(bushes.Random(-26.0f, 26.0f), bushes.Random(-30.0f, 40.0f));
        if (!terrain.Free(at, 0.1f) || InsideTown(at, 1.5f)) continue;
        bushes.Place({at.x, terrain.Height(at.x, at.y), at.y}, bushes.Random(0.0f, 6.0f), bushes.Random(0.7f, 1.2f),
                     [&] { art::Bush(bushes); });
    }
    // Fields by the road below the gate.
    const glm::vec4 fields[] = {{-9.5f, 24.0f, 0.35f, 0}, {-5.2f, 29.5f, 0.35f, 0}, {-11.0f, 31.0f, 0.35f, 1}};
    for (const glm::vec4 field : fields) {
        bushes.Place({field.x, terrain.Height(field.x, field.y), field.y}, field.z, 1.0f, [&] {
            art::Field(bushes, 4.0f, 3.6f, field.w > 0.5f);
            if (field.w < 0.5f) art::Fence(bushes, {-2.3f, 2.2f}, {2.3f, 2.2f});
        });
    }
    village.Show("Rocks", rocks.Finish("rocks"));
    village.Show("Bushes", bushes.Finish("bushes"));
}

void AddCamera(engine::Scene& scene) {
    engine::Object& object = scene.CreateRoot("Village Camera");
    constexpr float kPitch = 42.0f, kDistance = 124.0f;
    const glm::vec3 target(0.0f, 0.0f, 0.5f);
    art::AddSkyCamera(object, {.pitch = kPitch, .target = target, .distance = kDistance});
}

}  // namespace

engine::SceneLight VillageLight() {
    engine::SceneLight light;
    // Fog starts past the 124 between the camera and its target, which leaves the town clear and
    // fades the land far behind. BuildVillage does not apply this light itself.
    light.fogNear = 180.0f;
    light.fogFar = 300.0f;
    return light;
}

void BuildVillage(engine::Scene& scene) {
    VillageAssembler village(scene);
    art::Terrain terrain;
    // The rise uses the wall's own centre and radii, so the two stay matched. It must be set
    // before anything asks the terrain for a height.
    terrain.SetRise(kTownCenter, kWallRadii);
    terrain.AddPond({{10.0f, 20.0f}, {6.0f, 4.2f}});
    AddPaths(terrain);
    BuildTown(village, terrain);
    AddFigures(village, terrain);
    AddNature(village, terrain);
    village.AddFlags();
    village.AddSmoke();

    ModelBuilder ground(1);
    // Ground, paths and water go into one mesh, so the shadow setting below covers all three.
    terrain.BuildGround(ground, {-42.0f, -84.0f}, {42.0f, 46.0f});
    terrain.BuildPaths(ground);
    terrain.BuildWater(ground);
    auto& groundObject = village.Show("Ground", ground.Finish("ground"));
    groundObject.Require<engine::MeshRenderer>().castShadows = false;  // it only receives
    AddCamera(scene);
}

}  // namespace art
