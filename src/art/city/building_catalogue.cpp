// The twenty-one buildings by the names the game knows them, built once per name and shared: every copy of a
// building shows the same meshes, so that all of them together cost one instanced draw.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "art/city/building_shape.h"
#include "art/city/city_assembly.h"
#include "art/city/city_models.h"
#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace art {
namespace {

// Turns a building's name into a scene object, running the recipe for its meshes only when no
// living copy can share them. Kind finds the recipe and checks a cache of weak pointers; on a
// miss, Build runs the recipe, finishes the meshes, measures the height and makes the event clip.
// BuildBuildingModel then gives each copy its own objects over the shared result. The body mesh
// pointer handed to the scene owns that result, so the cache entry expires once the last holder is
// gone.
struct CatalogueEntry {
    std::string_view name;
    BuildingRecipe recipe;
};

// The order matters: an entry's index sets its random seed, 101 for Academy, 102 for Barracks and
// so on to 121. Inserting a name in the middle reseeds all those after it, so add new ones at the
// end.
constexpr CatalogueEntry kCatalogue[] = {
    {"Academy", Academy},     {"Barracks", Barracks},       {"Forge", Forge},         {"Villa", Villa},
    {"Treasury", Treasury},   {"Storehouse", Storehouse},   {"Altar", Altar},         {"Prison", Prison},
    {"Gymnos", Gymnos},       {"Marketplace", Marketplace}, {"HallOfWar", HallOfWar}, {"Hospital", Hospital},
    {"Embassy", Embassy},     {"Watchtower", Watchtower},   {"Quarry", Quarry},       {"Mine", Mine},
    {"Farm", Farm},           {"LoggingCamp", LoggingCamp}, {"Wall", CityGate},       {"Stronghold", Stronghold},
    {"Graveyard", Graveyard},
};

// How far above the top of its roof (or its flag) a building's level badge floats.
constexpr float kBadgeGap = 0.4f;

// What one name builds into, kept while any copy of it stands.
struct BuiltKind {
    std::shared_ptr<engine::Mesh> body;
    Attachments attachments;
    // Already includes the badge gap, so it is the badge's level and not the roof's.
    float height = 0.0f;
    std::vector<MovingPart> moving;
    std::shared_ptr<const engine::AnimationClip> event;  // turns the moving parts that wait for an event
};

// The longest period among the event parts becomes the clip's length, and the others are fitted to
// it in whole turns, so that all of them end where they began. With periods of 3 and 1.4 seconds
// the clip lasts 3, and the second part makes round(2.14) = 2 turns of 1.5 seconds each. Periods
// must be above zero, as they are divisors. If every part runs all the time, the clip has no
// curves.
std::shared_ptr<const engine::AnimationClip> EventClip(const std::vector<MovingPart>& parts) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "event";
    for (const MovingPart& part : parts) {
        if (part.always) continue;
        clip->length = std::max(clip->length, part.period);
    }
    for (const MovingPart& part : parts) {
        if (part.always) continue;
        engine::AnimationCurve curve{part.name, engine::AnimatedProperty::Rotation, {}};
        const float turns = std::round(clip->length / part.period);
        switch (part.motion) {
            case Motion::Spin:
                // Angles are in degrees. Two turns give keys of 0, 360 and 720, a whole multiple
                // of 360 at the end.
                curve.keys = {{0.0f, glm::vec3(0.0f)},
                              {clip->length / 2, part.axis * (180.0f * turns)},
                              {clip->length, part.axis * (360.0f * turns)}};
                break;
            case Motion::Sway:
                // Four steps make one swing: centre, +25, centre, -25. The loop includes its upper
                // bound to add a closing key at the centre, so two swings in 3 seconds give nine
                // keys, 0.375 seconds apart.
                for (int i = 0; i <= int(turns) * 4; ++i) {
                    const float t = clip->length * float(i) / (turns * 4);
                    const float swing = i % 4 == 1 ? 25.0f : i % 4 == 3 ? -25.0f : 0.0f;
                    curve.keys.push_back({t, part.axis * swing});
                }
                break;
            case Motion::Bob:
                // Position keys are in the building's space, so they start from the pivot; bare
                // offsets would drop the part to the origin.
                curve.property = engine::AnimatedProperty::Position;
                curve.keys = {
                    {0.0f, part.pivot}, {clip->length / 2, part.pivot + part.axis * 0.3f}, {clip->length, part.pivot}};
                break;
        }
        clip->curves.push_back(std::move(curve));
    }
    return clip;
}

std::shared_ptr<const BuiltKind> Build(std::string_view name, BuildingRecipe recipe, std::uint32_t seed) {
    auto kind = std::make_shared<BuiltKind>();
    ModelBuilder body(seed);
    // The shape holds references to the body builder and to the kind's attachments, so the recipe
    // fills both directly; only the moving parts have to be taken out afterwards.
    BuildingShape shape(body, kind->attachments);
    recipe(shape);
    kind->body = body.Finish(std::string(name));
    kind->moving = std::move(shape.moving);
    float top = kind->body->LocalBounds().max.y;
    // Part meshes are modelled around their pivot, so its height is added first: a pivot at 3.5
    // with a mesh top of 0.8 reaches 4.3, making the height 4.7.
    for (const MovingPart& part : kind->moving) top = std::max(top, part.pivot.y + part.mesh->LocalBounds().max.y);
    kind->height = top + kBadgeGap;
    kind->event = EventClip(kind->moving);
    return kind;
}

std::shared_ptr<const BuiltKind> Kind(std::string_view name) {
    static std::map<std::string, std::weak_ptr<const BuiltKind>, std::less<>> cache;
    BuildingRecipe recipe = PlainHouse;
    std::uint32_t seed = 97;
    bool known = false;
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
        if (kCatalogue[i].name == name) {
            recipe = kCatalogue[i].recipe;
            seed = std::uint32_t(101 + i);
            known = true;
        }
    }
    // This comes before the cache lookup, so an unknown name is logged on every call, even when
    // the plain house is already built.
    if (!known) engine::LogError("city: no building is called '{}'; a plain house stands in for it", name);
    // Unknown names all share one key, and so one plain house, however they are spelled.
    const std::string key = known ? std::string(name) : std::string();
    auto found = cache.find(key);
    if (found != cache.end()) {
        // Locking takes a share of the kind at once, so it cannot expire before it is returned; an
        // expired entry falls through and is replaced below.
        if (std::shared_ptr<const BuiltKind> kind = found->second.lock()) return kind;
    }
    std::shared_ptr<const BuiltKind> kind = Build(known ? name : "house", recipe, seed);
    cache[key] = kind;
    return kind;
}

}  // namespace

void BuildingShape::Moving(std::string name, glm::vec3 pivot, glm::vec3 axis, Motion motion, float period, bool always,
                           const std::function<void(ModelBuilder& part)>& build) {
    // The seed follows the number of parts already added, 501 for the first and 502 for the
    // second, so reordering a recipe's moving parts changes their random details.
    ModelBuilder part(std::uint32_t(moving.size() + 501));
    build(part);
    moving.push_back({std::move(name), pivot, axis, motion, period, always, part.Finish("moving part")});
}

std::vector<std::string_view> BuildingNames() {
    std::vector<std::string_view> names;
    for (const CatalogueEntry& entry : kCatalogue) names.push_back(entry.name);
    return names;
}

BuildingModel BuildBuildingModel(engine::Object& parent, std::string_view building) {
    const std::shared_ptr<const BuiltKind> kind = Kind(building);
    engine::Object& object = parent.AddChild(std::string(building));
    // The body mesh keeps the whole kind alive, so the cache hands out the same meshes while a copy stands.
    engine::Object& body = ShowMesh(object, "Body", std::shared_ptr<engine::Mesh>(kind, kind->body.get()));
    (void)body;
    // The number comes from the name's length alone: Farm, Mine and Wall all pass 52, and copies
    // of one building pass the same value.
    AddFlagsAndSmoke(object, kind->attachments, std::uint32_t(building.size() * 13));
    BuildingModel model;
    model.object = object;
    model.height = kind->height;
    for (const MovingPart& part : kind->moving)
        model.moving.push_back(engine::Handle<engine::Object>(AddMovingPart(object, part)));
    // Buildings whose moving parts all run constantly, or that have none, get no animator here.
    if (!kind->event->curves.empty()) {
        // The event animation waits, switched off, until the game signals its event.
        auto& animator = object.AddComponent<engine::Animator>();
        animator.AddClip(kind->event);
        animator.Play("event");
        animator.SetEnabled(false);
    }
    return model;
}

}  // namespace art
