#pragma once
// The gameplay scene's registry: object templates by id, the live objects and records found by id, the
// registered elements and the observers of hero and gear data. The features fill it: they register their
// templates, their look-ups (asked in a fixed order) and their start-up hooks.

#include <any>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/frame/base_manager.h"
#include "core/frame/callbacks.h"
#include "engine/base/handle.h"
#include "platform/image/image.h"

namespace engine {
class Object;
}

namespace core {

// An object template: its registry id and the function that builds a fresh copy under a parent.
struct Prefab {
    std::string id;
    std::function<engine::Object&(engine::Object& parent)> build;
};

// Where findObjectByID looks, in the order it looks.
enum class ObjectLookup : std::uint8_t {
    Prisons,
    Altars,
    PrisonCapturedHeroes,
    AltarCapturedHeroes,
    QuestCategories,
    DailyQuests,
    Heroes,
    Graveyards,
};
inline constexpr std::size_t kObjectLookups = 8;

class GameManager final : public BaseManager<GameManager> {
public:
    // What the features give the registry when it is made and when the scene starts it.
    struct Hooks {
        std::function<void()> initialiseVip;                 // when the object is created
        std::function<void(GameManager&)> handStaticTables;  // heroes, gear, quests, then the hero panels
        // Each look-up gives the object or record with the id (as a pointer of its own type), or empty.
        std::array<std::function<std::any(const std::string& id)>, kObjectLookups> lookups;
    };
    static Hooks& hooks();

    // The template ids.
    static constexpr std::string_view KEY_ALTAR_TIMER = "id_0";
    static constexpr std::string_view KEY_PRISON_TIMER = "id_1";
    static constexpr std::string_view KEY_ALTAR = "id_2";
    static constexpr std::string_view KEY_PRISON = "id_3";
    static constexpr std::string_view KEY_QUEST = "id_4";
    static constexpr std::string_view KEY_GRAVEYARD = "id_5";
    static constexpr std::string_view KEY_GRAVEYARD1 = "id_6";
    static constexpr std::string_view KEY_QUEST_CAT = "id_20";
    static constexpr std::string_view KEY_GEAR_ELEMENT = "GEAR_ELEMTENT_0";
    static constexpr std::string_view KEY_GEAR_ELEMENT1 = "GEAR_ELEMTENT_1";
    static constexpr std::string_view KEY_GEAR_ELEMENT2 = "GEAR_ELEMTENT_2";
    static constexpr std::string_view KEY_GEAR_SPEC_ELEMENT = "GEAR_SPEC_ELEMTENT_0";
    static constexpr std::string_view KEY_GEAR_FORGED_ELEMENT = "GEAR_FORGED_ELEMTENT_0";

    std::vector<Prefab> prefabs;
    engine::Handle<engine::Object> prefabSpawnnerObject;
    std::vector<engine::Handle<engine::Component>> allElements;
    std::vector<OnDoWork> dataNoftify;
    std::vector<std::any> forgedItems;

    void onInit() override;
    void Start() override;

    static GameManager* GetInstance() { return instance.TryGet(); }

    // The first template with exactly this id, or null.
    const Prefab* GetPrefabByID(std::string_view id) const;
    // A new copy under `prefabSpawnnerObject` (or `pparent`); null, and nothing made, when no template has the id.
    engine::Object* CreateObjectByID(std::string_view id);
    engine::Object* CreateObjectByID(std::string_view id, engine::Object& pparent);
    engine::Object* CreateObjectByID(const Prefab& val);

    // The live object or record with the id, from the first look-up that knows it; empty when none does.
    std::any findObjectByID(const std::string& id) const;

    // The registered elements whose own type is exactly T (not a type derived from it), in list order.
    template <class T>
    std::vector<T*> getElementsOfType() const {
        std::vector<T*> found;
        for (const auto& element : allElements) {
            engine::Component* component = element.TryGet();
            if (component != nullptr && typeid(*component) == typeid(T)) found.push_back(static_cast<T*>(component));
        }
        return found;
    }

    // Tells every observer, in the order they were added.
    void onNotifyUpdate(const std::any& data);

    // Pictures as Base64 text of their PNG or file bytes, and back.
    static std::string convertImageToBase64(const platform::Image& tex);
    static std::string convertImageToBase64(const std::filesystem::path& filePath);
    // A 1x1 picture when the text is not a picture (logged).
    static platform::Image ConvertBase64ToImage(std::string_view base64String);
};

}  // namespace core
