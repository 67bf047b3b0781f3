/*
 * Turns troop and hero ids into scene objects that show a model. An id picks a recipe, Cached runs
 * that recipe only if no living mesh has its key, and Show hangs the mesh under a new object named
 * for the id that was asked for. Unknown ids are logged and still get a figure, so both Build
 * functions can return a reference.
 */
#include "art/army/army_models.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "art/army/army_recipes.h"
#include "art/city/city_assembly.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace art {
namespace {

namespace r = army_recipes;

// The id views a string literal, so it stays valid for the whole run, as do the copies handed out
// by TroopModelIds.
struct TroopEntry {
    std::string_view id;
    void (*recipe)(ModelBuilder&);
};

// Ids are matched letter for letter, "calvary" and "seige" included. The order here is also the
// order TroopModelIds returns.
constexpr TroopEntry kTroops[] = {
    {"infantry_peasants", r::Spearman},      {"infantry_commoners", r::Footman},
    {"infantry_mercenaries", r::Halberdier}, {"infantry_knights", r::RoyalGuard},
    {"calvary_peasants", r::ScoutRider},     {"calvary_commoners", r::Horseman},
    {"calvary_mercenaries", r::Lancer},      {"calvary_knights", r::Paladin},
    {"ranged_peasants", r::Slinger},         {"ranged_commoners", r::Bowman},
    {"ranged_mercenaries", r::Crossbowman},  {"ranged_knights", r::LongbowMaster},
    {"seige_peasants", r::BatteringRam},     {"seige_commoners", r::Catapult},
    {"seige_mercenaries", r::Trebuchet},     {"seige_knights", r::SiegeTower},
    {"traps_peasants", r::SpikedPit},        {"traps_commoners", r::Caltrops},
    {"traps_mercenaries", r::RollingLogs},   {"traps_knights", r::BurningOil},
};

const TroopEntry* FindTroop(std::string_view id) {
    const auto* found =
        std::find_if(std::begin(kTroops), std::end(kTroops), [&](const TroopEntry& e) { return e.id == id; });
    return found == std::end(kTroops) ? nullptr : found;
}

// One mesh per kind and pose, kept while any copy shows it.
template <class Build>
std::shared_ptr<engine::Mesh> Cached(const std::string& key, Build&& build) {
    // Weak pointers let a mesh go with its last copy; the next request finds the entry expired and
    // builds it again. Being a static in a template, the map exists once per build lambda, so the
    // three callers below each have their own.
    static std::map<std::string, std::weak_ptr<engine::Mesh>, std::less<>> cache;
    std::shared_ptr<engine::Mesh> mesh = cache[key].lock();
    if (!mesh) {
        // The seed comes from the key, so rebuilding a mesh in the same run starts from the same
        // seed. Masking to 16 bits and adding 1 keeps it between 1 and 65536, never 0.
        ModelBuilder b(std::uint32_t(std::hash<std::string>{}(key) & 0xFFFF) + 1);
        b.Place({0, 0, 0}, 0.0f, 1.0f, [&] { build(b); });
        mesh = b.Finish(key);
        cache[key] = mesh;
    }
    return mesh;
}

engine::Object& Show(engine::Object& parent, std::string_view name, std::shared_ptr<engine::Mesh> mesh) {
    engine::Object& root = parent.AddChild(std::string(name));
    ShowMesh(root, "Model", std::move(mesh));
    return root;
}

}  // namespace

const std::vector<std::string_view>& TroopModelIds() {
    static const std::vector<std::string_view> ids = [] {
        std::vector<std::string_view> all;
        for (const TroopEntry& entry : kTroops) all.push_back(entry.id);
        return all;
    }();
    return ids;
}

bool HasTroopModel(std::string_view troopId) { return FindTroop(troopId) != nullptr; }

engine::Object& BuildTroopModel(engine::Object& parent, std::string_view troopId) {
    const TroopEntry* entry = FindTroop(troopId);
    if (entry == nullptr) {
        engine::Log("troop model: no model for \"{}\", showing a plain figure", troopId);
        // All unknown troops share this one key, whatever their ids, and so one mesh.
        return Show(parent, troopId, Cached("troop:plain", [](ModelBuilder& b) { r::PlainFigure(b); }));
    }
    // The lambda may capture by reference because Cached calls it, if at all, before returning.
    return Show(parent, troopId, Cached("troop:" + std::string(troopId), [&](ModelBuilder& b) { entry->recipe(b); }));
}

const std::vector<std::string_view>& HeroModelIds() {
    static const std::vector<std::string_view> ids{"hero_aldric", "hero_brenna", "hero_corwin", "hero_dagny"};
    return ids;
}

bool HasHeroModel(std::string_view heroId) {
    const auto& ids = HeroModelIds();
    return std::find(ids.begin(), ids.end(), heroId) != ids.end();
}

engine::Object& BuildHeroModel(engine::Object& parent, std::string_view heroId, HeroPose pose) {
    const bool known = HasHeroModel(heroId);
    if (!known) engine::Log("hero model: no model for \"{}\", showing a plain knight", heroId);
    const std::string_view shown = known ? heroId : std::string_view("hero_aldric");
    // The key uses the hero shown, not the one asked for: an unknown id in the Captured pose gives
    // "hero:hero_aldric:2" and shares the mesh of the real hero_aldric. The pose must stay in the
    // key, or the first pose built would serve for all three.
    const std::string key = "hero:" + std::string(shown) + ":" + std::to_string(int(pose));
    return Show(parent, heroId, Cached(key, [&](ModelBuilder& b) { r::Hero(b, shown, pose); }));
}

}  // namespace art
