/*
 * Keeps the gameplay scene's templates, elements and observers, and asks the features' hooks for
 * what it doesn't hold itself. A copy by id goes from GetPrefabByID to the template's own build
 * function, once a parent is known. A copy that can't be made is logged and gives null; a picture
 * that can't be read is logged and gives empty text or a 1x1 picture. The hooks belong to no
 * instance and have to be set before onInit or Start runs, since each passes over an empty one.
 */
#include "core/frame/game_manager.h"

#include <fstream>
#include <iterator>

#include "core/frame/base64.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "platform/image/image_codec.h"

namespace core {

GameManager::Hooks& GameManager::hooks() {
    static Hooks registered;
    return registered;
}

void GameManager::onInit() {
    // Only the lists filled during play are emptied; the templates and the parent for copies stay
    // as they were set.
    allElements.clear();
    dataNoftify.clear();
    forgedItems.clear();
    if (hooks().initialiseVip) hooks().initialiseVip();
}

void GameManager::Start() {
    if (hooks().handStaticTables) hooks().handStaticTables(*this);
}

const Prefab* GameManager::GetPrefabByID(std::string_view id) const {
    for (const Prefab& prefab : prefabs) {
        // The pointer leads into `prefabs`, so it may dangle once that list changes. With
        // duplicate ids, the later template is never reached.
        if (prefab.id == id) return &prefab;
    }
    return nullptr;
}

engine::Object* GameManager::CreateObjectByID(std::string_view id) {
    // The parent is a handle that may be empty, so it is looked up for each copy and tested before
    // the id.
    engine::Object* parent = prefabSpawnnerObject.TryGet();
    if (parent == nullptr) {
        engine::LogWarning("objects: no parent for a copy of '{}'", id);
        return nullptr;
    }
    return CreateObjectByID(id, *parent);
}

engine::Object* GameManager::CreateObjectByID(std::string_view id, engine::Object& pparent) {
    const Prefab* prefab = GetPrefabByID(id);
    if (prefab == nullptr || !prefab->build) {
        engine::LogWarning("objects: no template has the id '{}'", id);
        return nullptr;
    }
    return &prefab->build(pparent);
}

engine::Object* GameManager::CreateObjectByID(const Prefab& val) {
    engine::Object* parent = prefabSpawnnerObject.TryGet();
    if (parent == nullptr || !val.build) {
        engine::LogWarning("objects: the template '{}' can't be copied", val.id);
        return nullptr;
    }
    return &val.build(*parent);
}

std::any GameManager::findObjectByID(const std::string& id) const {
    for (const auto& lookup : hooks().lookups) {
        if (!lookup) continue;  // a list that does not exist yet is skipped
        std::any found = lookup(id);
        // Any value ends the search, even a null pointer wrapped in the std::any, so a look-up
        // that doesn't know the id has to return an empty one.
        if (found.has_value()) return found;
    }
    return {};
}

void GameManager::onNotifyUpdate(const std::any& data) {
    // Growing the list could invalidate the loop's iterators; with the copy, an observer added now
    // hears the next notice first.
    const std::vector<OnDoWork> observers = dataNoftify;  // an observer may add another while being told
    for (const OnDoWork& observer : observers) {
        if (observer) observer(data);
    }
}

std::string GameManager::convertImageToBase64(const platform::Image& tex) {
    return EncodeBase64(platform::EncodePng(tex));
}

std::string GameManager::convertImageToBase64(const std::filesystem::path& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    if (!file) {
        engine::LogWarning("objects: cannot read the picture {}", filePath.string());
        return {};
    }
    // The parentheses around the first argument keep this line from being read as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return EncodeBase64(bytes);
}

platform::Image GameManager::ConvertBase64ToImage(std::string_view base64String) {
    // Made first, so that both failures below have a valid picture to return.
    platform::Image picture(1, 1);
    const std::optional<std::vector<std::uint8_t>> bytes = DecodeBase64(base64String);
    if (!bytes) {
        engine::LogWarning("objects: a picture's text is not Base64");
        return picture;
    }
    std::string error;
    if (std::optional<platform::Image> decoded = platform::DecodeImage(*bytes, &error)) return std::move(*decoded);
    engine::LogWarning("objects: a picture could not be read ({})", error);
    return picture;
}

}  // namespace core
