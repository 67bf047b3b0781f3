/*
 * Dresses the land round the plots by scattering random points and keeping those the terrain
 * allows. What is placed early is marked as occupied, and later scatters ask the terrain for free
 * ground, so the order of the calls decides what gives way to what. BuildScenery makes the
 * fountain and bridge at once and queues the rest as load steps, which share the terrain and two
 * mesh builders through shared pointers. The plots, roads and wall must be in the terrain before
 * it is called.
 */
#include "art/city/city_scenery.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/city/city_assembly.h"
#include "art/city/city_layout.h"
#include "art/model/building_parts.h"
#include "art/model/nature_parts.h"
#include "art/model/prop_parts.h"
#include "art/palette.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265358979f;

// BeyondRise is negative inside the town's edge and positive outside it, so this holds for points
// more than `margin` within.
bool InsideTown(glm::vec2 p, float margin, const Terrain& terrain) { return terrain.BeyondRise(p.x, p.y) < -margin; }

void Fountain(ModelBuilder& b, const Terrain& terrain) {
    const glm::vec2 at = city_layout::kFountain;
    b.Place({at.x, terrain.Height(at.x, at.y), at.y}, 0.0f, 1.0f, [&] {
        b.Cylinder({0, -0.1f, 0}, 3.5f, 3.5f, 0.2f, 16, Linear(colors::Footing));
        b.Cylinder({0, -0.1f, 0}, 3.2f, 3.2f, 0.24f, 16, Linear(colors::Stone));
        b.Cylinder({0, -0.1f, 0}, 2.3f, 2.3f, 0.26f, 16, Linear(colors::Path));
        b.At({0, 0.15f, 0}, 0.0f, 1.1f, [&] { art::Fountain(b); });
    });
}

void Bridge(ModelBuilder& b, const Terrain& terrain) {
    const glm::vec2 a = city_layout::kBridgeFrom, c = city_layout::kBridgeTo;
    const glm::vec2 middle = (a + c) * 0.5f;
    // Half a metre more at each end, so that the deck reaches past both bank points.
    const float length = glm::distance(a, c) + 1.0f;
    // The arguments are x before z because yaw is measured from +z; this turns the local z axis
    // along the bridge.
    const float yaw = std::atan2(c.x - a.x, c.y - a.y);
    const float deck = terrain.Lowland();
    b.Place({middle.x, deck, middle.y}, yaw, 1.0f, [&] {
        // The arch of the deck: 0.15 at both ends and 0.75 in the middle, where the sine is 1.
        const auto rise = [](float t) { return 0.15f + 0.6f * std::sin(t * kPi); };
        for (int i = 0; i <= 12; ++i) {
            const float t = float(i) / 12, z = (t - 0.5f) * length;
            // Thirteen planks stand a twelfth of the length apart but are only a thirteenth deep,
            // which leaves a narrow gap between them.
            b.Box({0, rise(t), z}, {1.9f, 0.14f, length / 13}, Linear(colors::Plank) * b.Random(1.0f, 1.25f));
            // Posts stand at planks 0, 3, 6, 9 and 12 only.
            if (i % 3 != 0) continue;
            for (const float side : {-1.0f, 1.0f}) {
                // The post starts a metre below the deck's base level and is made longer by the
                // arch, so its top stays 0.8 above the foot of its plank all along the bridge.
                b.Box({side * 0.95f, -1.0f, z}, {0.16f, rise(t) + 1.8f, 0.16f}, Linear(colors::Timber));
                if (i < 12) {
                    // The rail runs to the next post, three planks on: 3 / 12 = 0.25 of the
                    // length. The last post has no next one, hence the test above.
                    b.Beam({side * 0.95f, rise(t) + 0.65f, z},
                           {side * 0.95f, rise(t + 0.25f) + 0.65f, z + 0.25f * length}, 0.1f, Linear(colors::Timber));
                }
            }
        }
    });
}

void Mountains(ModelBuilder& b) {
    struct Peak {
        glm::vec2 at;
        float radius, height;
    };
    const Peak peaks[] = {{{-28, -50}, 9, 9}, {{-13, -58}, 10, 11}, {{5, -62}, 11, 10},
                          {{21, -57}, 9, 10}, {{34, -48}, 8, 8},    {{-38, -40}, 7, 7}};
    for (const Peak& peak : peaks) {
        // A main peak with two lower shoulders, grey rock lighter towards the top and a little snow on the tip.
        const glm::vec3 shoulders[] = {{0, 0, 0}, {-0.6f, 0, 0.25f}, {0.65f, 0, 0.1f}};
        for (int s = 0; s < 3; ++s) {
            const float scale = s == 0 ? 1.0f : b.Random(0.5f, 0.65f);
            // The shoulders' offsets are shares of the peak's radius, so they keep their place
            // beside it at any size. The half metre below zero buries the foot.
            const glm::vec3 at = glm::vec3(peak.at.x, -0.5f, peak.at.y) + shoulders[s] * peak.radius;
            b.Place(at, b.Random(0.0f, 6.0f), scale, [&] {
                constexpr int kCourses = 5;
                for (int i = 0; i < kCourses; ++i) {
                    const float t0 = float(i) / kCourses, t1 = float(i + 1) / kCourses;
                    const Color rock = Mix(Linear(colors::RockDark), Linear(colors::Rock), 0.3f + 0.7f * t0);
                    const Color color = s == 0 && i == kCourses - 1 ? Linear(colors::Snow) : rock;
                    // The radius shrinks evenly to 8 percent at the tip. Each course's foot is 0.1
                    // wider than the top of the course under it, which leaves a small ledge; for a
                    // radius of 10 the second course starts at 8.26 on a top of 8.16.
                    b.Cylinder({0, peak.height * t0, 0}, peak.radius * (1 - t0 * 0.92f) + 0.1f,
                               peak.radius * (1 - t1 * 0.92f), peak.height / kCourses, 6, color, nullptr, 0.1f);
                }
            });
        }
    }
}

// Plants one tree and marks its ground, so that later calls to Free keep off it. `broadleaves`
// goes up for broadleaves only, so pines do not disturb the count.
void Tree(ModelBuilder& b, Terrain& terrain, glm::vec2 at, float size, bool pine, int& broadleaves) {
    b.Place({at.x, terrain.Height(at.x, at.y), at.y}, b.Random(0.0f, 6.0f), size, [&] {
        if (pine) {
            Pine(b);
        } else {
            Broadleaf(b, ++broadleaves % 5 == 0);  // one broadleaf in five has turned
        }
    });
    terrain.Occupy(at, 1.1f * size);
}

// Every fifth broadleaf turns autumn: the count runs on through the clumps and the forest.
void WoodClumps(ModelBuilder& b, Terrain& terrain, int& broadleaves) {
    // Clumps of five to twenty trees on the open land between the fields, pines and broadleaves mixed.
    struct Clump {
        glm::vec2 center;
        float radius;
        int trees;
    };
    const Clump clumps[] = {{{-2.0f, 34.0f}, 3.0f, 8},   {{-15.0f, 24.5f}, 2.5f, 5},  {{-26.0f, 36.0f}, 5.0f, 14},
                            {{26.0f, 38.0f}, 5.0f, 12},  {{9.0f, 48.5f}, 4.0f, 10},   {{-5.0f, 47.0f}, 3.5f, 9},
                            {{18.0f, 24.0f}, 2.5f, 6},   {{-25.0f, 14.0f}, 4.0f, 12}, {{27.0f, 12.0f}, 4.0f, 12},
                            {{-12.0f, 50.0f}, 4.5f, 12}, {{26.0f, 50.0f}, 5.0f, 14},  {{0.5f, 53.0f}, 4.0f, 10}};
    for (const Clump& clump : clumps) {
        // Ten tries for each wanted tree: a clump of 8 gives up after 80, so one on crowded ground
        // ends up thinner instead of looping forever.
        for (int tries = 0, placed = 0; tries < clump.trees * 10 && placed < clump.trees; ++tries) {
            // The square root spreads the trees evenly over the disc. Without it half of them
            // would fall within half the radius, which is only a quarter of the area.
            const float angle = b.Random(0.0f, 2 * kPi), reach = std::sqrt(b.Random()) * clump.radius;
            const glm::vec2 at = clump.center + glm::vec2(std::sin(angle), std::cos(angle)) * reach;
            if (!terrain.Free(at, 0.3f)) continue;
            ++placed;
            // Trees shrink towards the rim: the second factor falls from 1.2 in the middle to 0.95
            // at the edge, which rounds the clump's outline.
            const float size = b.Random(0.8f, 1.2f) * (1.2f - 0.25f * reach / clump.radius);
            Tree(b, terrain, at, size, b.Random() < 0.45f, broadleaves);
        }
    }
}

// The forest round the town and up to the mountains, and a few trees inside the wall at its back.
void Forest(ModelBuilder& b, Terrain& terrain, int& broadleaves) {
    // A fixed number of throws, not of trees: how many stand depends on the noise and on the
    // ground still free.
    for (int i = 0; i < 7500; ++i) {
        const glm::vec2 at(b.Random(-50.0f, 50.0f), b.Random(-64.0f, 62.0f));
        const float beyond = terrain.BeyondRise(at.x, at.y);
        // The noise varies slowly over the ground, so neighbouring points mostly agree and the
        // trees gather in stands with clearings between them.
        const float n = ValueNoise(at.x * 0.13f + 5, at.y * 0.13f);
        // Woods start 5 outside the town's edge. Below z = 18 the low threshold makes them dense;
        // nearer the camera only the peaks of the noise pass, which keeps the fields open.
        const bool forest = beyond > 5.0f && (at.y < 18.0f ? n > 0.3f : n > 0.62f);
        // Town trees keep 2.4 inside the edge. Together with the line above, this leaves a
        // treeless strip on both sides of the wall, where the crags also stand.
        const bool townTree = beyond < -2.4f && n > (at.y < -10.0f ? 0.42f : 0.58f);
        if (!forest && !townTree) continue;
        if (!terrain.Free(at, townTree ? 0.6f : 0.4f)) continue;
        const float size = b.Random(0.85f, 1.25f) * (townTree ? 0.8f : 1.2f);
        const float pineShare = townTree ? 0.2f : at.y < -20.0f ? 0.85f : 0.5f;
        Tree(b, terrain, at, size, b.Random() < pineShare, broadleaves);
    }
}

// Rings the town's rise with rocks. It runs before the woods and marks each rock's ground, so the
// trees are planted round them.
void Crags(ModelBuilder& b, Terrain& terrain) {
    std::vector<glm::vec2> placed;
    // Ends at 90 crags or after 6000 throws, whichever comes first, since most throws miss the
    // narrow strip tested below.
    for (int i = 0; i < 6000 && placed.size() < 90; ++i) {
        const glm::vec2 at(b.Random(-30.0f, 30.0f), b.Random(-34.0f, 28.0f));
        const float beyond = terrain.BeyondRise(at.x, at.y);
        if (beyond < 2.1f || beyond > 3.3f) continue;
        if (ValueNoise(at.x * 0.3f, at.y * 0.3f) < 0.3f) continue;
        // Leaves a gap where a road climbs to the town, and keeps the crags out of the water and
        // off its edge.
        if (terrain.PathDistance(at.x, at.y) < 1.5f || terrain.PondDepth(at.x, at.y) > -1.0f) continue;
        // Crags are compared with each other here instead of through Free, at a spacing of 1.25
        // between middles. That is less than the sum of any two of their radii, 0.95 to 1.35 each,
        // so close neighbours merge into one rock face.
        if (std::any_of(placed.begin(), placed.end(), [&](glm::vec2 c) { return glm::distance(c, at) < 1.25f; }))
            continue;
        placed.push_back(at);
        const float radius = b.Random(0.95f, 1.35f);
        // Measured from the lowland up to the ground at this point, plus a bit more, so that the
        // crag stands out over the slope wherever on it it falls. Ground 2 above the lowland gives
        // a height of 2.55 to 2.95.
        const float height = terrain.Height(at.x, at.y) - terrain.Lowland() + b.Random(0.55f, 0.95f);
        b.Place({at.x, terrain.Lowland() - 0.1f, at.y}, b.Random(0.0f, 6.0f), 1.0f, [&] { Crag(b, radius, height); });
        terrain.Occupy(at, 1.2f);
    }
}

// A few flowers of one colour in the grass.
void FlowerPatch(ModelBuilder& b, glm::vec3 at) {
    const Hex shades[] = {colors::War, colors::Gilt, colors::Plaster, colors::Trade};
    // The draw stays below 4, so cutting off the fraction gives an index from 0 to 3; a full 4
    // would read past the array.
    const Color color = Linear(shades[std::size_t(b.Random(0.0f, 3.99f))]);
    for (int i = 0; i < 5; ++i) {
        const glm::vec3 p = at + glm::vec3(b.Random(-0.45f, 0.45f), 0.12f, b.Random(-0.45f, 0.45f));
        b.Blob(p, glm::vec3(0.09f), color, 0, 0.1f);
    }
}

// Scatters the small growth and the bank stones. Nothing here is marked as occupied, so these may
// overlap one another, and it has to run after the trees to keep clear of them.
void Bushes(ModelBuilder& b, Terrain& terrain) {
    // Grey stones along the river's banks.
    const auto& river = city_layout::kRiver;
    for (std::size_t i = 0; i + 1 < river.size(); ++i) {
        const glm::vec2 a = river[i], d = river[i + 1] - river[i];
        // A unit vector at right angles to the stretch, so that `side` times a distance is metres
        // from the middle of the river.
        const glm::vec2 across = glm::vec2(-d.y, d.x) / glm::length(d);
        // One stone for every two metres: a stretch of 9 gets 4, one shorter than 2 gets none.
        for (int k = 0; k < int(glm::length(d) * 0.5f); ++k) {
            const float side = b.Random() < 0.5f ? -1.0f : 1.0f;
            const glm::vec2 at = a + d * b.Random() + across * side * b.Random(2.4f, 3.2f);
            if (terrain.PathDistance(at.x, at.y) < 1.0f) continue;
            b.Place({at.x, terrain.Height(at.x, at.y) - 0.1f, at.y}, b.Random(0.0f, 6.0f), b.Random(0.25f, 0.5f),
                    [&] { Rocks(b); });
        }
    }
    for (int i = 0; i < 2500; ++i) {
        const glm::vec2 at(b.Random(-32.0f, 32.0f), b.Random(-40.0f, 52.0f));
        if (!terrain.Free(at, 0.1f)) continue;
        // One draw picks what grows here, so the thresholds add up. In town 3 percent are bushes,
        // 3 flowers and 6 tufts; outside 4 percent are bushes and 8 tufts. A draw of 0.05 gives
        // flowers in town and a tuft outside. From 0.12 up the spot stays bare.
        const float r = b.Random();
        const bool town = InsideTown(at, 0.5f, terrain);
        if (r < (town ? 0.03f : 0.04f)) {
            b.Place({at.x, terrain.Height(at.x, at.y), at.y}, b.Random(0.0f, 6.0f), b.Random(0.7f, 1.2f),
                    [&] { Bush(b); });
        } else if (town && r < 0.06f) {
            FlowerPatch(b, {at.x, terrain.Height(at.x, at.y), at.y});
        } else if (r < 0.12f) {
            b.Place({at.x, terrain.Height(at.x, at.y), at.y}, b.Random(-0.5f, 0.5f), 1.0f, [&] { GrassTuft(b); });
        }
    }
}

// Streaks of foam that drift down the river and back, once in four seconds.
void AddRipples(engine::Object& root, const Terrain& terrain) {
    ModelBuilder b(91);
    const auto& river = city_layout::kRiver;
    const Color foam = Mix(Linear(colors::Foam), Linear(colors::Shallow), 0.35f);
    for (std::size_t i = 0; i + 1 < river.size(); ++i) {
        const glm::vec2 a = river[i], d = river[i + 1] - river[i];
        const glm::vec2 across = glm::vec2(-d.y, d.x) / glm::length(d);
        const float yaw = std::atan2(d.x, d.y);
        const int count = int(glm::length(d) * 0.9f);
        for (int k = 0; k < count; ++k) {
            // Mostly along the banks, where the water breaks, and a few in the stream.
            const float side = b.Random() < 0.5f ? -1.0f : 1.0f;
            // Three in four lie 1.2 to 1.9 from the middle line, the others within 0.8 of it.
            const float off = b.Random() < 0.75f ? side * b.Random(1.2f, 1.9f) : b.Random(-0.8f, 0.8f);
            const glm::vec2 p = a + d * b.Random() + across * off;
            // Drops streaks that would lie on the bank or in water too shallow to show them.
            if (terrain.PondDepth(p.x, p.y) < 0.25f) continue;
            // Raised 0.03 so that the flat streak does not share a plane with the water. The yaw
            // lays its long axis along the flow, give or take a quarter of a radian.
            b.Place({p.x, terrain.WaterLevel() + 0.03f, p.y}, yaw + b.Random(-0.25f, 0.25f), 1.0f, [&] {
                const float length = b.Random(0.4f, 1.1f), width = b.Random(0.08f, 0.16f);
                // `width` is half the streak's breadth, as the corners lie that far to either
                // side; `length` is the whole length.
                const glm::vec3 lozenge[4] = {{0, 0, -length / 2}, {width, 0, 0}, {0, 0, length / 2}, {-width, 0, 0}};
                b.Face(lozenge, foam, {0, -1, 0}, 0.0f);
            });
        }
    }
    // The streaks get an object of their own because the clip moves them all together, while the
    // ground and water stay still.
    engine::Object& ripples = ShowMesh(root, "Ripples", b.Finish("ripples"));
    ripples.Require<engine::MeshRenderer>().castShadows = false;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "drift";
    clip->length = 4.0f;
    // The first and last keys are equal, so the clip can start again without a jump.
    clip->curves.push_back({"",
                            engine::AnimatedProperty::Position,
                            {{0.0f, {0, 0, 0}}, {2.0f, {-0.35f, 0.0f, 0.45f}}, {4.0f, {0, 0, 0}}}});
    auto& animator = ripples.AddComponent<engine::Animator>();
    animator.AddClip(std::move(clip));
    animator.Play("drift");
}

}  // namespace

void EmptyField(ModelBuilder& b) {
    const Color top = Linear(colors::EarthTop);
    // The slab's top lies at -0.3 + 0.42 = 0.12, which is where the furrows below start.
    b.Box({0, -0.3f, 0}, {4.6f, 0.42f, 4.6f}, Linear(colors::Earth), 0.96f, &top);
    for (int i = 0; i < 7; ++i) {
        // Seven furrows 0.65 apart, from -1.95 to 1.95, so the row is centred on the field.
        const float x = -1.95f + 0.65f * float(i);
        b.Box({x, 0.12f, 0}, {0.34f, 0.1f, 4.1f}, Linear(colors::Earth) * b.Random(0.92f, 1.05f), 0.8f);
    }
    // Only the back edge is fenced; +z is the front of a plot.
    Fence(b, {-2.3f, -2.3f}, {2.3f, -2.3f});
}

void BuildScenery(engine::Scene& scene, engine::Object& root, const std::shared_ptr<Terrain>& terrain) {
    ModelBuilder props(31);
    Fountain(props, *terrain);
    // Marked now and not in a load step, so that the first scatter already finds the square taken.
    terrain->Occupy(city_layout::kFountain, 3.6f);
    Bridge(props, *terrain);
    ShowMesh(root, "Square and Bridge", props.Finish("square and bridge"));

    // The rest in steps of the scene's loading, each a few tens of milliseconds at most: the woods first, since
    // the grass darkens under what they place, then the ground, then its paths and water.
    const engine::Handle<engine::Object> city(root);
    // Kept alive by the steps that hold it. The mountains, crags, trees and bushes all go into
    // this one builder, which the third step finishes, so a step that adds to it has to come
    // before that one.
    struct Land {
        ModelBuilder builder{41};
        int broadleaves = 0;
    };
    auto land = std::make_shared<Land>();
    scene.AddLoadStep([terrain, land](engine::Scene&) {
        Mountains(land->builder);
        Crags(land->builder, *terrain);
        WoodClumps(land->builder, *terrain, land->broadleaves);
    });
    scene.AddLoadStep([terrain, land](engine::Scene&) { Forest(land->builder, *terrain, land->broadleaves); });
    scene.AddLoadStep([city, terrain, land](engine::Scene&) {
        engine::Object* at = city.TryGet();
        if (at == nullptr) return;
        Bushes(land->builder, *terrain);
        ShowMesh(*at, "Woods", land->builder.Finish("woods"));
    });
    auto ground = std::make_shared<ModelBuilder>(1);
    scene.AddLoadStep(
        [terrain, ground](engine::Scene&) { terrain->BuildGround(*ground, {-52.0f, -68.0f}, {52.0f, 64.0f}); });
    // Adds the paths and water to the builder that the step before filled, then finishes it, so
    // they share one mesh with the ground.
    scene.AddLoadStep([city, terrain, ground](engine::Scene&) {
        engine::Object* at = city.TryGet();
        if (at == nullptr) return;
        terrain->BuildFarMeadow(*ground, {-112.0f, -68.0f}, {112.0f, 132.0f});
        terrain->BuildPaths(*ground);
        terrain->BuildWater(*ground);
        engine::Object& groundObject = ShowMesh(*at, "Ground", ground->Finish("ground"));
        groundObject.Require<engine::MeshRenderer>().castShadows = false;  // it only receives
        AddRipples(*at, *terrain);
    });
}

}  // namespace art
