/*
 * Looks up packed content by path, building a registered template under a parent or loading a
 * sound, and keeps no state of its own.
 */
#include "ui/navigation/object_generator.h"

#include <string>

#include "art/sounds/game_clips.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace ui {

engine::Object* ObjectGenerator::GenerateObject(std::string_view objectPath, engine::Object& parent) {
    const engine::Templates& templates = engine::Current().Templates();
    // Create returns a reference, which cannot say "none", so the path is checked first.
    if (!templates.Has(objectPath)) {
        engine::LogWarning("objects: nothing is packed at {}", objectPath);
        return nullptr;
    }
    return &templates.Create(objectPath, parent);
}

std::shared_ptr<const engine::AudioClip> ObjectGenerator::LoadAudio(std::string_view audioClip) {
    return art::LoadNamedClip("Audio/" + std::string(audioClip));
}

}  // namespace ui
